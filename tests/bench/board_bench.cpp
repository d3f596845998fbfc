// The board's budget: on a full 7 x 11 board, a frame of dragging takes at most 0.5 ms before rasterising and 40 draw
// calls, and a level loads in at most 16 ms.

#include "flow/data/persistent_data.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/mood/mood_controller.h"
#include "tests/bench/frames.h"
#include "tests/player/drawn_board.h"
#include "tools/levels/level_source.h"

namespace {

/// Five cells there and five back at the pace of a fast drag.
constexpr int SWEEP_FRAMES = 16;

/// In the mood and the scenery of a shipped level.
GameplayData FullLevel() {
    GameplayData level = ParseLevel(DrawnBoard::FULL_BOARD);
    level.EnvironmentData = PersistentData::PackagesData()->Packages.front().LastLevel()->EnvironmentData;
    return level;
}

/// With nearly the whole line drawn, the finger runs to and fro along the top row, lighting and losing its cells.
void BoardDragged(benchmark::State& state) {
    Stage stage;
    DrawnBoard board(stage);
    board.Show(FullLevel());
    const Cells solution = board.Solution();
    board.PlaySolution(solution.size() - 1);

    const Vec2 tip = board.ScreenPoint(solution.end()[-2]);
    const Vec2 corner = board.ScreenPoint(solution.end()[-7]);
    stage.Press(tip);
    MeasureBatchedFrames(state, stage, [&, frame = 0]() mutable {
        const float phase = static_cast<float>(++frame % SWEEP_FRAMES) / SWEEP_FRAMES;
        Input::QueueMove(Mix(corner, tip, std::abs(1 - 2 * phase)));
    });
}
BENCHMARK(BoardDragged);

/// Frames in which everything on screen is repainted, as in the first two seconds of a level.
void MoodBlended(benchmark::State& state) {
    Stage stage;
    DrawnBoard board(stage);
    board.Show(FullLevel());
    stage.Wait(MoodController::BLEND_TIME + 1);
    const Mood step{.Options = MoodController::CurrentMood().Options};
    MeasureBatchedFrames(state, stage, [&] { MoodController::OnMoodChanged.Raise(step); });
}
BENCHMARK(MoodBlended);

/// Replaces one such level by another, and runs the frame in which that happens.
void LevelLoaded(benchmark::State& state) {
    Stage stage;
    DrawnBoard board(stage);
    const GameplayData level = FullLevel();
    board.Show(level);
    MeasureBatchedFrames(state, stage, [&] { board.Show(level); });
}
BENCHMARK(LevelLoaded);

} // namespace
