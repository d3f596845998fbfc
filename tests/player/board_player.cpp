/*
 * Turns grid cells into presses and drags on the stage, and checks what the game made of them.
 * PlaySolution carries most of it: it waits for the board, cuts the line back to where it agrees
 * with the solution, turns the arms ahead, then presses on the line's end and steps on cell by
 * cell. Each step is compared with the controller's line end, so a failure names the cell where
 * play first went wrong. The line and the solution are read from the game afresh, not remembered
 * between calls.
 */
#include "tests/player/board_player.h"

#include "gameplay/cells/cell_templates.h"
#include "gameplay/cells/plain_cells.h"
#include "gameplay/content/gameplay_data.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/control/movement_controller.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/line/line_controller.h"
#include "tests/player/dialogue_reader.h"

namespace {

constexpr int TURNS_ROUND = 4;
constexpr double SETTLE_TIME = MovementController::GLIDE_TIME + 2 * Stage::FRAME;

[[noreturn]] void Fail(std::string_view what, Int2 cell) {
    const LevelID& level = LevelManager::Instance()->CurrentLevelIDT;
    throw std::runtime_error(
        fmt::format("level {} {}, cell ({}, {}): {}", level.Pack, level.Number, cell.x, cell.y, what));
}

// Needs a grid with at least one node. A point that lies off a centre still gives a cell.
Int2 CellNearest(Vec2 point) {
    const auto distance = [point](const INode* node) { return glm::distance(node->Centre(), point); };
    return (*std::ranges::min_element(GridManager::Instance()->NodeGrid->Nodes(), {}, distance))->Position();
}

/// Whether a cell that turns lies right for a line that comes from one neighbour and goes on to another.
bool LiesRight(const INode& node, Int2 before, Int2 after) {
    const Direction exit = DirectionBetween(node.Position(), after);
    // A blocker is judged by its exit alone; other cells must also take the line in from the side
    // of `before`.
    if (node.Type() == NodeType::Blocker) {
        return Holds(node.PointingDirections(), exit);
    }
    return node.CanConnectFromDirection(DirectionBetween(node.Position(), before)) && node.CanConnectToDirection(exit);
}

} // namespace

INode& BoardPlayer::Cell(Int2 cell) {
    INode* node = GridManager::Instance()->Node(cell.x, cell.y);
    if (!node) {
        Fail("off the board", cell);
    }
    return *node;
}

Vec2 BoardPlayer::ScreenPoint(Int2 cell) {
    return GameplayController::Instance()->Camera->WorldToScreen(Cell(cell).Centre());
}

Cells BoardPlayer::Solution() {
    Cells cells;
    for (const Path& step : LevelManager::Instance()->CurrentLevel->GameplayData.GuideData.Solution) {
        cells.push_back(step.Position());
    }
    return cells;
}

Cells BoardPlayer::Line() {
    const LineController& drawing = *LineController::Instance();
    std::vector<Ref<ConnectionLine>> segments = drawing.PreviousLines;
    if (drawing.CurrentLine) {
        segments.push_back(drawing.CurrentLine);
    }
    Cells cells;
    for (const ConnectionLine* segment : segments) {
        // A joined segment begins on the cell where the one before it ended. Skipping that point
        // keeps the cell from being counted twice: A B and a joined B C give A B C.
        for (int i = segment->Joined ? 1 : 0; i < segment->NumberOfConnections; ++i) {
            cells.push_back(CellNearest(segment->GetPosition(i)));
        }
    }
    return cells;
}

bool BoardPlayer::IsBoardShown() {
    const GameplayController* gameplay = GameplayController::Existing();
    return gameplay && gameplay->IsBoardInPlay() && gameplay->GameplayAnimator->IsFinished();
}

void BoardPlayer::WaitForBoard(double timeout) {
    ReadDialogue(m_Stage);
    std::optional<Vec2> lastSeen;
    // The first look cannot succeed, as `lastSeen` is still empty. The start cell has to be found
    // where the look before saw it, which a board still sliding in does not give.
    const auto atRest = [&] {
        const INode* start = IsBoardShown() ? GridManager::Instance()->StartNode() : nullptr;
        // A screen that goes after the level has come, such as the event's introduction, still takes the presses.
        return start && std::exchange(lastSeen, start->Centre()) == start->Centre() &&
               !GameplayController::IsButtonAt(GameplayController::Instance()->Camera->WorldToScreen(start->Centre()));
    };
    if (!m_Stage.WaitUntil(atRest, timeout)) {
        throw std::runtime_error("no board came up to be played");
    }
}

void BoardPlayer::DragThrough(const Cells& cells) {
    for (const Int2 cell : cells) {
        // Time goes by distance, so the pointer keeps one pace: at 0.08 seconds a cell, a stretch
        // of three cells takes 0.24.
        const float cellsAway = glm::distance(Input::PointerPosition(), ScreenPoint(cell)) / CELL_PITCH;
        m_Stage.MoveTo(ScreenPoint(cell), SecondsPerCell * cellsAway);
    }
}

void BoardPlayer::Release() {
    m_Stage.Release();
    m_Stage.Wait(SETTLE_TIME);
}

void BoardPlayer::Tap(Int2 cell) {
    Press(cell);
    Release();
}

void BoardPlayer::Draw(const Cells& cells) {
    Press(cells.front());
    DragThrough({cells.begin() + 1, cells.end()});
    Release();
}

void BoardPlayer::Solve() {
    PlaySolution();
    if (!GameplayController::Instance()->IsLevelComplete()) {
        Fail("the solution does not win", Solution().back());
    }
}

void BoardPlayer::PlaySolution(std::size_t cells) {
    WaitForBoard();
    const Cells solution = Solution();
    const std::size_t count = std::min(cells, solution.size());
    if (count == 0) {
        Fail("there is no solution to play", {0, 0});
    }
    // Only the part to be played is passed, so a line that already runs beyond `count` is cut as
    // well.
    CutBackToSolution({solution.begin(), solution.begin() + static_cast<std::ptrdiff_t>(count)});
    TurnArms(solution, count);

    // With no line yet, the press lands on the first cell. With three cells already drawn, it
    // lands on solution[2] and the steps go on from index 3.
    const std::size_t drawn = std::max<std::size_t>(Line().size(), 1);
    Press(solution[drawn - 1]);
    for (std::size_t i = drawn; i < count; ++i) {
        StepTo(solution[i - 1], solution[i]);
    }
    Release();
}

void BoardPlayer::CutBackToSolution(const Cells& solution) {
    const Cells line = Line();
    auto astray = std::ranges::mismatch(line, solution).in1;
    // An arm that the line has entered cannot be turned, and a tap cuts back only to the last visit of a cell.
    const auto cannotStopOn = [&](Int2 cell) {
        const auto* node = dynamic_cast<const Node*>(&Cell(cell));
        return node->State().Rotatable || std::find(astray, line.end(), cell) != line.end();
    };
    // For line A B C X and solution A B C D, `astray` is at X and the tap goes to C, or to B when
    // C is an arm. The loop runs even if nothing is astray: a line that ends on an arm is cut back
    // before it, so that TurnArms can still turn it.
    while (astray - line.begin() > 1 && cannotStopOn(astray[-1])) {
        --astray;
    }
    if (astray != line.end()) {
        Tap(astray[-1]);
        if (Line() != Cells(line.begin(), astray)) {
            Fail("a tap does not cut the line back", astray[-1]);
        }
    }
}

void BoardPlayer::TurnArms(const Cells& solution, std::size_t count) {
    for (std::size_t i = 1; i < count && i + 1 < solution.size(); ++i) {
        const auto& node = dynamic_cast<const Node&>(Cell(solution[i]));
        // In A B C B the second B is found at index 1, not 3, so the arm stays as its first visit
        // needs it.
        const bool firstVisit = std::ranges::find(solution, solution[i]) - solution.begin() == std::ptrdiff_t(i);
        if (!node.State().Rotatable || node.IsConnected() || node.IsOverloaded() || !firstVisit) {
            continue;
        }
        for (int turns = 0; !LiesRight(node, solution[i - 1], solution[i + 1]); ++turns) {
            if (turns == TURNS_ROUND) {
                Fail("no turn makes the cell fit", solution[i]);
            }
            Tap(solution[i]);
        }
    }
}

void BoardPlayer::StepTo(Int2 from, Int2 to) {
    const INode& source = Cell(from);
    const INode& target = Cell(to);
    if (const auto* end = dynamic_cast<const End*>(&target)) {
        if (!m_Stage.WaitUntil([end] { return end->IsUnlocked(); })) {
            Fail("the end cell stays locked", to);
        }
    }

    // Within a group the line goes on by lifting the finger and pressing on the target; a drag
    // serves for every other step.
    if (source.Type() == NodeType::Wifi && source.GetOffesetGroupID() == target.GetOffesetGroupID()) {
        Release();
        Press(to);
    } else {
        DragThrough({to});
    }
    if (GameplayController::Instance()->LineEnd() != &target) {
        Fail("the line does not follow the finger here", to);
    }
}
