#include "tools/seeds/seed_search.h"

#include "levelgen/validator/playability.h"

using namespace Orvane::LevelGenerator;

namespace {

constexpr int CANDIDATES = 6;
/// The levels that every player sees are worth a longer look.
constexpr int EARLY_LEVELS = 200;
constexpr int EARLY_CANDIDATES = 40;
/// After this many attempts a level settles for the candidates that it has, and after the second it gives up.
constexpr int ENOUGH_ATTEMPTS = 4'000;
constexpr int MOST_ATTEMPTS = 1'000'000;
/// No mechanic stays away for much longer than this many levels.
constexpr int LONGEST_ABSENCE = 20;

// What a board scores for each of these.
constexpr int LOOP_POINTS = 1;
constexpr int OFF_CENTRE_POINTS = -2;
/// A mechanic scores a point for each level since it was last seen, up to this many.
constexpr int MOST_MECHANIC_POINTS = 12;

bool IsOpen(const GridData& board, Int2 cell) {
    return board.Contains(cell) && board.GetNodeData(cell.x, cell.y).Type != NodeType::Disabled;
}

/// A board is a puzzle as far as it has loops, where the player must choose a way; and it should sit mid-screen.
int ShapeScore(const GridData& board) {
    const Int2 last(board.GridWidth - 1, board.GridHeight - 1);
    Int2 low = last;
    Int2 high(0, 0);
    int loops = 1;
    for (const NodeData& data : board.NodeData) {
        if (const Int2 cell(data.Position[0], data.Position[1]); IsOpen(board, cell)) {
            loops += IsOpen(board, cell + Offset(Direction::Right)) + IsOpen(board, cell + Offset(Direction::Up)) - 1;
            low = glm::min(low, cell);
            high = glm::max(high, cell);
        }
    }
    const Int2 offCentre = glm::abs(low + high - last);
    return loops * LOOP_POINTS + (offCentre.x + offCentre.y) * OFF_CENTRE_POINTS;
}

int VarietyScore(const GridData& board, const ListHistory& history) {
    int score = 0;
    for (const ListHistory::Mechanic& mechanic : ListHistory::MECHANICS) {
        if (CountCells(board, mechanic.Type) > 0) {
            score += std::min(history.LevelsSince(mechanic.Type).value_or(0), MOST_MECHANIC_POINTS);
        }
    }
    return score;
}

struct Candidate {
    int Seed = 0;
    GridData Board;
    int Score = 0;
};

} // namespace

int SeedSearch::Next() {
    const int level = m_History.NextLevel();
    const int wanted = level < EARLY_LEVELS ? EARLY_CANDIDATES : CANDIDATES;
    const std::optional<NodeType> due = DueMechanic();
    Draft draft(m_List.RecipeOf(level));

    std::vector<Candidate> found;
    for (int attempts = 0; found.empty() || (std::ssize(found) < wanted && attempts < ENOUGH_ATTEMPTS); ++attempts) {
        if (attempts == MOST_ATTEMPTS) {
            throw std::runtime_error(
                fmt::format("found no seed for level {0}{1}", level, due ? " with a " + ToString(*due) : ""));
        }
        if (const auto made = TrySeed(draft, ++m_LastSeed); made && Suits(made->GridData, due)) {
            const GridData& board = made->GridData;
            found.push_back({m_LastSeed, board, ShapeScore(board) + VarietyScore(board, m_History)});
        }
    }
    const Candidate& best = *std::ranges::max_element(found, {}, &Candidate::Score);
    m_History.Add(best.Board);
    return best.Seed;
}

std::optional<NodeType> SeedSearch::DueMechanic() const {
    for (const auto& [type, firstLevel] : ListHistory::MECHANICS) {
        const bool introduced = m_History.NextLevel() >= firstLevel;
        if (introduced && m_History.LevelsSince(type).value_or(LONGEST_ABSENCE) >= LONGEST_ABSENCE) {
            return type;
        }
    }
    return std::nullopt;
}

bool SeedSearch::Suits(const GridData& board, std::optional<NodeType> due) const {
    const auto isTooEarly = [&](const ListHistory::Mechanic& mechanic) {
        return m_History.NextLevel() < mechanic.FirstLevel && CountCells(board, mechanic.Type) > 0;
    };
    return (!due || CountCells(board, *due) > 0) && std::ranges::none_of(ListHistory::MECHANICS, isTooEarly) &&
           !m_History.Has(board);
}
