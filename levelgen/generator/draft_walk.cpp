// The random walk that makes the solution, and its ways out when it is stuck.

#include "levelgen/generator/draft.h"

#include "levelgen/seeds/random_generator.h"

namespace Orvane::LevelGenerator {
namespace {

// Neighbouring pairs of cells: 6 * 11 across and 7 * 10 down make 136.
constexpr int LINKS = (Draft::WIDTH - 1) * Draft::HEIGHT + Draft::WIDTH * (Draft::HEIGHT - 1);
/// Iterations on one cell before the walk looks for another way out. The one that arrived there counts.
constexpr int PATIENCE = 5;

// A leap is a jump or a teleport. It is made in the middle half of the solution, and well away from its start.
constexpr int LEAP_TRIES = 3;
constexpr int LEAP_MOVES_LEFT = 3;
constexpr int LEAP_DISTANCE = 3;
constexpr double LEAP_EARLIEST = 0.25;
constexpr double LEAP_LATEST = 0.75;

bool Contains(const Edges& edges, const Edge& edge) {
    return std::ranges::find(edges, edge) != edges.end();
}

bool AreClose(const Cell& a, const Cell& b) {
    const Int2 apart = a.Position - b.Position;
    // Squared lengths are compared: two columns and two rows apart gives 8, which is close, while
    // three columns in one row gives 9, which is not.
    return apart.x * apart.x + apart.y * apart.y < LEAP_DISTANCE * LEAP_DISTANCE;
}

int MovesOf(int pathFill) {
    // Keeps the conversion defined. No walk comes anywhere near this long.
    constexpr int ABSURD_FILL = 1'000'000;
    const auto percent = static_cast<float>(std::clamp(pathFill, -ABSURD_FILL, ABSURD_FILL));
    // The result is cut to a whole number: a fill of 30 gives 40.8 and so 40 moves. With a fill of
    // 0 or less the walk ends at once, on its start.
    return static_cast<int>(percent / 100.0f * static_cast<float>(LINKS));
}

} // namespace

class Draft::Walk {
public:
    explicit Walk(Draft& draft) : m_Draft(draft), m_Parameters(draft.Recipe.Parameters), m_Path(draft.Path) {}

    bool Run() {
        for (std::int64_t iteration = 0; Remaining() > 0; ++iteration) {
            if (iteration > m_Parameters.IterationsCap) {
                return false;
            }
            const Edge step = DrawStep();
            // The chance is drawn only for a step that the rules allow. Swapping the two tests
            // would shift every later draw.
            if (MayTake(step) && m_Chance > RandomGenerator::GetFloat()) {
                Take(step);
            }
            // Taking a step resets the count before this adds one, so four more iterations follow
            // on the new cell. A way out found in FallBack resets it afterwards, and gets five.
            if (++m_Stuck >= PATIENCE) {
                FallBack(step);
            }
        }
        return true;
    }

private:
    Cell& Tip() const { return *m_Path.back().To; }
    int Length() const { return static_cast<int>(m_Path.size()); }
    // The first edge only marks the start and is no move, so 40 moves need 41 edges.
    int Remaining() const { return m_Draft.TotalMoves - (Length() - 1); }

    /// Drawing the same way again lowers the chance, whether or not the step is then taken.
    Edge DrawStep() {
        const Directions& ways = Tip().NavDirections;
        const Direction direction = ways[RandomGenerator::GetInt(0, static_cast<int>(ways.size()))];
        const float loss = 1.0f - m_Draft.Recipe.Difficulty.StraightLineProbability;
        // With a probability of 0.9, repeated draws of the last direction get chances of 0.9, 0.8
        // and so on. Drawing any other way restores 1, even if that step is refused.
        m_Chance = direction == m_Path.back().Direction ? m_Chance - loss : 1.0f;
        return {&Tip(), m_Draft.Adjacent(Tip(), direction), direction};
    }

    bool MayTake(const Edge& step) const {
        const Cell& next = *step.To;
        const Edge back = step.Reversed();
        // A step may not turn straight back, enter the start, reuse a link in either direction, or
        // touch an end of a jump or teleport. The last move must also reach a cell not yet passed,
        // so that the end is visited once.
        return m_Path.back().Direction != back.Direction && next.Type != NodeType::Start &&
               !Contains(m_Draft.ExhaustedEdges, step) && !Contains(m_Path, step) && !Contains(m_Path, back) &&
               (Remaining() != 1 || m_Draft.CountInPath(next) == 0) && CountInEdges(m_Draft.HTCEdges, next) == 0 &&
               CountInEdges(m_Draft.TeleporterEdges, next) == 0;
    }

    void Take(const Edge& step) {
        Extend(step);
        if (Remaining() == 0) {
            SetNodeType(*step.To, NodeType::End);
            m_Draft.Reserve(*step.To);
        }
    }

    void Extend(const Edge& edge) {
        m_Path.push_back(edge);
        m_Stuck = 0;
    }

    /// `refused` is the step that was drawn last.
    void FallBack(const Edge& refused) {
        // At most one way out is tried per call. When a leap is allowed but finds no landing, the
        // path and the stuck count stay as they are, so the next iteration comes back here with a
        // newly drawn step.
        if (MayRetrace(refused)) {
            m_Draft.DoubleLineEdges.push_back(refused);
            Extend(refused);
        } else if (MayLeap(refused, NodeType::HTCTerminal, m_Draft.HTCEdges, m_Parameters.HTCEdgeCap)) {
            TryLeap(NodeType::HTCTerminal, m_Draft.HTCEdges, m_Parameters.HTCEdgeCap);
        } else if (MayLeap(refused, NodeType::Wifi, m_Draft.TeleporterEdges, m_Parameters.TeleporterEdgeCap)) {
            TryLeap(NodeType::Wifi, m_Draft.TeleporterEdges, m_Parameters.TeleporterEdgeCap);
        } else if (Length() > 1) {
            BackTrack();
        }
    }

    bool HasUsedEdgeForDoubleLine(const Edge& edge) const {
        return Contains(m_Draft.DoubleLineEdges, edge) || Contains(m_Draft.DoubleLineEdges, edge.Reversed());
    }

    bool MayRetrace(const Edge& refused) const {
        // The refused step must run back along a link already walked, and each link can be
        // retraced once.
        return refused.To->Type != NodeType::Start && Contains(m_Path, refused.Reversed()) &&
               !HasUsedEdgeForDoubleLine(refused) &&
               std::ssize(m_Draft.DoubleLineEdges) < m_Parameters.DoubleLineEdgeCap &&
               m_Parameters.Uses(NodeType::DoubleLine);
    }

    bool MayLeap(const Edge& refused, NodeType mechanic, const Edges& made, int cap) const {
        const bool midway =
            m_Draft.TotalMoves * LEAP_EARLIEST < Length() && Length() < m_Draft.TotalMoves * LEAP_LATEST;
        // With 40 moves, Length() must lie between 11 and 29. A refused step that reverses a
        // walked link rules out both leaps and leads to BackTrack. The tip must not have been
        // passed before.
        return midway && refused.To->Type != NodeType::Start && !Contains(m_Path, refused.Reversed()) &&
               m_Parameters.Uses(mechanic) && std::ssize(made) < cap && Remaining() >= LEAP_MOVES_LEFT &&
               m_Draft.CountInPath(Tip()) == 0;
    }

    /// The targets are drawn even where every one is bound to be refused.
    void TryLeap(NodeType mechanic, Edges& made, int cap) {
        for (int tries = 0; tries < LEAP_TRIES; ++tries) {
            const Edge leap{&Tip(), m_Draft.FindNodePlacement(), Direction::None};
            if (leap.To && MayLand(leap, mechanic, cap) && !Contains(made, leap)) {
                // The reservation keeps later leaps off this target. It must use the stored leap,
                // as Extend moves the tip.
                m_Draft.Reserve(*leap.To);
                made.push_back(leap);
                Extend(leap);
                return;
            }
        }
    }

    bool MayLand(const Edge& leap, NodeType mechanic, int cap) const {
        const Cell& start = *m_Path.front().To;
        const Cell& from = *leap.From;
        const Cell& target = *leap.To;
        const bool inLine = from.Position.x == target.Position.x || from.Position.y == target.Position.y;
        // A jump may not land in its own row or column; a teleport may. The two ends must lie
        // apart only where the cap is 1, but both must always be well away from the start.
        return !(mechanic == NodeType::HTCTerminal && inLine) && m_Draft.CountInPath(target) == 0 &&
               !(cap == 1 && AreClose(from, target)) && !AreClose(from, start) && !AreClose(target, start);
    }

    /// What the edge reserved stays reserved.
    void BackTrack() {
        // A copy is needed, as popping destroys the element. FallBack calls this only with more
        // than one edge, so the start edge, which Tip relies on, is never removed.
        const Edge last = m_Path.back();
        m_Path.pop_back();
        m_Draft.ExhaustedEdges.push_back(last);
        for (Edges* special : {&m_Draft.DoubleLineEdges, &m_Draft.HTCEdges, &m_Draft.TeleporterEdges}) {
            if (std::erase(*special, last) > 0) {
                break;
            }
        }
        m_Stuck = 0;
    }

    Draft& m_Draft;
    const GeneratorParameters& m_Parameters;
    Edges& m_Path;
    float m_Chance = 1;
    int m_Stuck = 0;
};

bool Draft::GeneratePath() {
    // The pointer can be followed unchecked only because Attempt has just emptied the
    // reservations, so a free cell exists.
    Cell& start = *FindNodePlacement();
    Reserve(start);
    SetNodeType(start, NodeType::Start);
    Path.push_back({.To = &start});
    // This has to be set before the walk runs, as Remaining counts down from it.
    TotalMoves = MovesOf(Recipe.Difficulty.PathFillAmount);
    return Walk(*this).Run();
}

} // namespace Orvane::LevelGenerator
