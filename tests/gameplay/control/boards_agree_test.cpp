// The board on screen and the headless board, played side by side: every stored level's solution step by step, with
// wrong moves among its steps, must leave the two saying the same of the line, the cells, the end cell and the moves.

#include "flow/data/persistent_data.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/rules/board.h"
#include "tests/player/board_test.h"

namespace {

/// Replays the same wrong moves on every run.
constexpr int SEED = 23;
/// One step in so many is followed by a wrong move, on average.
constexpr int WRONG_MOVE_EVERY = 3;
/// Longer than any spark takes to reach the end cell.
constexpr double SPARK_TIME = 3;

/// What a board says of the game at one moment.
struct Account {
    Cells Line;
    /// Where the line can go next.
    Cells Moves;
    /// The objectives that guard the end cell, and the collectibles behind the line's tip, that are satisfied. On
    /// screen, one at the tip waits for the head to reach its centre.
    Cells Satisfied;
    bool Open = false;
    bool Won = false;

    bool operator==(const Account&) const = default;
};

void PrintTo(const Account& account, std::ostream* out) {
    *out << "line " << testing::PrintToString(account.Line) << ", moves " << testing::PrintToString(account.Moves)
         << ", satisfied " << testing::PrintToString(account.Satisfied) << (account.Open ? ", open" : ", locked")
         << (account.Won ? ", won" : "");
}

Cells Sorted(Cells cells) {
    std::ranges::sort(cells, {}, [](Int2 cell) { return std::pair(cell.x, cell.y); });
    return cells;
}

class BoardsAgreeTest : public BoardTest, public testing::WithParamInterface<std::string> {
protected:
    static const NodeList& Nodes() { return GridManager::Instance()->NodeGrid->Nodes(); }
    static bool Counts(const CellState& state, Int2 cell, Int2 tip) {
        return state.GuardsEnd() || (state.IsCollectible() && cell != tip);
    }

    static Account OnScreen() {
        Account account{
            .Line = BoardPlayer::Line(), .Open = EndCell().IsUnlocked(), .Won = Gameplay().IsLevelComplete()};
        const Int2 tip = Gameplay().LineEnd()->Position();
        for (const INode* node : Nodes()) {
            if (Gameplay().CanMoveTo(*node)) {
                account.Moves.push_back(node->Position());
            }
            const CellState& state = dynamic_cast<const Node&>(*node).State();
            if (Counts(state, node->Position(), tip) && node->IsWellConnected()) {
                account.Satisfied.push_back(node->Position());
            }
        }
        account.Moves = Sorted(account.Moves);
        account.Satisfied = Sorted(account.Satisfied);
        return account;
    }

    static Account Headless(const ::Board& board) {
        Account account{.Line = board.Line(),
                        .Moves = Sorted(board.Moves()),
                        .Open = board.At(EndCell().Position()).IsUnlocked,
                        .Won = board.IsWon()};
        for (const INode* node : Nodes()) {
            if (Counts(board.At(node->Position()), node->Position(), board.Tip()) &&
                board.IsSatisfied(node->Position())) {
                account.Satisfied.push_back(node->Position());
            }
        }
        account.Satisfied = Sorted(account.Satisfied);
        return account;
    }

    /// The board on screen opens its end cell only once the last spark has flown there.
    void Compare(const ::Board& board, std::string_view after) {
        if (board.At(EndCell().Position()).IsUnlocked) {
            (void)WaitUntil([] { return EndCell().IsUnlocked(); }, SPARK_TIME);
        }
        EXPECT_EQ(OnScreen(), Headless(board)) << m_Level << ", after " << after;
    }

    void Lift() {
        if (std::exchange(m_Down, false)) {
            Board.Release();
        }
    }

    /// Holds the line at its end, unless the finger holds it already.
    void Hold(Int2 tip) {
        if (!m_Down) {
            Board.Press(tip);
            m_Down = true;
        }
    }

    /// Makes a move that the board has made, as a player would on screen.
    void Extend(const ::Board& before, Int2 to) {
        const CellState& from = before.At(before.Tip());
        if (from.Type() == NodeType::Wifi && MayLeap(from, before.At(to))) {
            Lift();
            Board.Press(to);
            m_Down = true;
            return;
        }
        Hold(before.Tip());
        Board.DragThrough({to});
        if (before.At(to).Type() == NodeType::Wifi) {
            // The line lets go of the finger there.
            Lift();
        }
    }

    /// Takes back the move that the board is about to take back: by dragging back along a step, or else by a cut.
    void TakeBack(const ::Board& before) {
        const Int2 tip = before.Tip();
        const Int2 previous = before.Line()[before.Line().size() - 2];
        const bool alongStep = glm::abs(tip - previous) == Int2(1, 0) || glm::abs(tip - previous) == Int2(0, 1);
        if (alongStep && before.At(tip).Type() != NodeType::HTCTerminal) {
            Hold(tip);
            Board.DragThrough({previous});
        } else {
            Lift();
            Board.Press(previous);
            m_Down = true;
        }
    }

    /// Pushes the line against a neighbour that does not let it in, and back.
    void PushAt(Int2 tip, Int2 to) {
        Hold(tip);
        Board.DragThrough({to, tip});
    }

    void TapToTurn(Int2 cell, int taps) {
        if (taps > 0) {
            Lift();
        }
        for (int tap = 0; tap < taps; ++tap) {
            Board.Tap(cell);
        }
    }

    /// A step to a neighbour other than the solution's next cell, then back to where the line was.
    void TryWrongMove(::Board& board, RandomStream& chance, Int2 next) {
        const Direction side = SIDES.at(chance.Range(0, static_cast<int>(SIDES.size())));
        const Int2 tip = board.Tip();
        const Int2 to = tip + Offset(side);
        const std::size_t length = board.Line().size();
        if (!board.Contains(to) || to == next || board.At(to).Kind == NodeType::End) {
            return;
        }
        if (length > 1 && to == board.Line()[length - 2]) {
            TakeBack(board);
            board.StepBack();
            Compare(board, "a step back");
            Extend(board, tip);
            ASSERT_TRUE(board.MoveTo(tip));
            Compare(board, "the step again");
            return;
        }
        ::Board trial = board;
        if (trial.Step(side)) {
            Extend(board, to);
            board = trial;
            Compare(board, "a wrong step");
            TakeBack(board);
            board.StepBack();
            Compare(board, "taking the wrong step back");
        } else if (!board.CanMoveTo(to)) {
            PushAt(tip, to);
            Compare(board, "a refused step");
        }
    }

    void Play(const GameplayData& level, RandomStream& chance) {
        const std::vector<Path>& solution = level.GuideData.Solution;
        Board.Show(level);
        Board.WaitForBoard();
        ::Board board(level.GridData);
        m_Down = false;
        Hold(board.Tip());
        Compare(board, "the start");
        for (std::size_t step = 1; step < solution.size() && !HasFailure(); ++step) {
            const Int2 next = solution[step].Position();
            const ::Board before = board;
            TapToTurn(next, TurnToSuit(board, solution, step));
            ASSERT_TRUE(board.MoveTo(next)) << m_Level << ", step " << step;
            Extend(before, next);
            Compare(board, fmt::format("step {0}", step));
            if (step + 1 < solution.size() && chance.Range(0, WRONG_MOVE_EVERY) == 0) {
                TryWrongMove(board, chance, solution[step + 1].Position());
            }
        }
        EXPECT_TRUE(board.IsWon()) << m_Level;
        Lift();
    }

    std::string m_Level;
    bool m_Down = false;
};

TEST_P(BoardsAgreeTest, OnEveryStoredLevelStepByStepAndOnWrongMoves) {
    const Package* pack = PersistentData::PackagesData()->Package(GetParam());
    ASSERT_TRUE(pack);
    RandomStream chance(SEED);
    for (const GameplayData& level : pack->Levels) {
        m_Level = fmt::format("level {0} {1}", pack->ID, level.LevelNumber);
        Play(level, chance);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, BoardsAgreeTest, testing::Values("t", "0", "1", "2"));

} // namespace
