// Every screen of the game as the player comes to it: the real scenes on the shipped content, reached by pointer from
// a start. Each screen's budget is at most 0.5 ms a frame before rasterising and 40 draw calls, and no frame of the
// change that brings it up, a level load among them, may take over 16 ms. The benchmark's time is a frame at rest
// on the screen; the counters give the most draw calls there and the slowest frame of the change.

#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "gameplay/content/packages_data.h"
#include "tests/bench/frames.h"
#include "tests/player/board_player.h"
#include "tests/player/dialogue_reader.h"
#include "tests/playtest/live_event_steps.h"
#include "tests/playtest/steps.h"
#include "tests/support/loopback_server.h"

namespace {

/// A screen's frames at rest: five seconds of them.
constexpr int RESTING_FRAMES = 300;
/// For a page to slide in, a result to count up, or a popup to open.
constexpr double CHANGE_TIME = 3;

/// The story's level whose board is measured: a full one, after a dialogue, with a photograph's piece to reveal.
constexpr int STORY_LEVEL = 6;
const LevelID STORY_BOARD{"0", STORY_LEVEL};
constexpr int LAST_STORY_LEVEL = 10;
constexpr double STORY_END_TIME = 14;

/// With ORVANE_BENCH_SHOTS naming a folder, the picture of each screen measured is saved there.
std::filesystem::path ShotsFolder() {
    const char* folder = std::getenv("ORVANE_BENCH_SHOTS");
    return folder ? folder : "";
}

struct Run {
    Playtest Test{{.ShotsFolder = ShotsFolder()}};
    std::optional<LoopbackServer> Server;
};

using Step = std::function<void(Run&)>;

/// What is on screen before, and the player's action that brings up the screen that is measured.
struct Visit {
    Step Reach;
    Step Open;
};

/// The save of a player who has won the tutorial and, with every firefly, the levels of the first chapter before this
/// one, and has revealed nothing of the photographs.
void StoreStoryUpTo(int nextLevel) {
    StoreFirstStoryWon(0, false, [nextLevel](Orvane::Save::CloudSaveData& save) {
        for (const GameplayData& level : PersistentData::PackagesData()->Package("0")->Levels) {
            auto& record = save.LevelPackagesSave.GetPack("0").GetLevel(level.LevelNumber);
            record.IsCompleted = level.LevelNumber < nextLevel;
            record.FirefliesCollected =
                record.IsCompleted
                    ? static_cast<int>(std::ranges::count(level.GridData.NodeData, NodeType::Firefly, &NodeData::Type))
                    : 0;
        }
    });
}

void StartAtMenu(Run& run, const Action& prepare) {
    run.Test.Start(prepare);
    PassConsent(run.Test);
    run.Test.WaitFor("the menu", [] { return Playtest::FindPressable("Leaderboard Page"); });
    run.Test->Wait(CHANGE_TIME);
}

void StartAtStory(Run& run, int level) {
    StartAtMenu(run, [level] { StoreStoryUpTo(level); });
}

void StartAtStory(Run& run) {
    StartAtStory(run, STORY_LEVEL);
}

void StartAtInfinite(Run& run) {
    StartAtMenu(run, [] { StoreFirstStoryWon(3, false); });
    run.Test.TapOn("Infinite Tab");
    run.Test->Wait(CHANGE_TIME);
}

void OpenStoryLevel(Run& run, int level = STORY_LEVEL) {
    run.Test.TapOn(fmt::format("Level {0}", level));
    run.Test.WaitFor("the dialogue", [] { return Playtest::Shows("Tap to continue"); });
}

void AtStoryBoard(Run& run, int level = STORY_LEVEL) {
    StartAtStory(run, level);
    OpenStoryLevel(run, level);
    ReachBoard(run.Test, {"0", level});
}

void AtStoryResults(Run& run, int level = STORY_LEVEL) {
    AtStoryBoard(run, level);
    Win(run.Test, {"0", level});
    run.Test.WaitFor("the results", [] { return Playtest::FindPressable("Proceed"); });
    run.Test->Wait(CHANGE_TIME);
}

LevelID NextInfiniteLevel() {
    return {std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number};
}

void AtInfiniteBoard(Run& run) {
    StartAtInfinite(run);
    run.Test.TapOn("Play Infinite");
    ReachBoard(run.Test, NextInfiniteLevel());
}

void AtEventBegin(Run& run) {
    ExampleEvent::StartOneExcerptShort(run.Test, run.Server.emplace());
}

void AtEventTab(Run& run) {
    AtEventBegin(run);
    run.Test.TapOn("Play Now");
    run.Test->Wait(CHANGE_TIME);
}

Step TapOn(std::string_view name) {
    return [name](Run& run) { run.Test.TapOn(name); };
}

const std::vector<std::pair<std::string, Visit>> VISITS = {
    {"Consent", {[](Run&) {}, [](Run& run) { run.Test.Start(); }}},
    {"FirstDialogue", {[](Run& run) { run.Test.Start(); }, [](Run& run) { PassConsent(run.Test); }}},
    {"FirstBoard",
     {[](Run& run) {
          run.Test.Start();
          PassConsent(run.Test);
          run.Test.WaitFor("the dialogue", [] { return Playtest::Shows("Tap to continue"); });
      },
      [](Run& run) {
          ReachBoard(run.Test, {"t", 1});
      }}},
    {"RoadMap", {[](Run&) {}, [](Run& run) { StartAtStory(run); }}},
    {"StoryCard", {[](Run& run) { StartAtStory(run); }, TapOn("Close Road Map")}},
    {"Scrapbook", {[](Run& run) { StartAtStory(run); }, TapOn("Scrapbook Tab")}},
    {"Achievements", {[](Run& run) { StartAtStory(run); }, TapOn("Achievements Page")}},
    {"Leaderboard", {[](Run& run) { StartAtStory(run); }, TapOn("Leaderboard Page")}},
    {"QuitPopup", {[](Run& run) { StartAtStory(run); }, [](Run& run) { run.Test->Back(); }}},
    {"InfiniteTab", {[](Run& run) { StartAtMenu(run, [] { StoreFirstStoryWon(3, false); }); }, TapOn("Infinite Tab")}},
    {"Dialogue", {[](Run& run) { StartAtStory(run); }, [](Run& run) { OpenStoryLevel(run); }}},
    {"StoryLog", {[](Run& run) { AtStoryBoard(run); }, TapOn("Story Log")}},
    {"Board",
     {[](Run& run) {
          StartAtStory(run);
          OpenStoryLevel(run);
      },
      [](Run& run) { ReachBoard(run.Test, STORY_BOARD); }}},
    {"Settings", {[](Run& run) { AtStoryBoard(run); }, TapOn("Settings")}},
    {"StoryResults", {[](Run& run) { AtStoryBoard(run); }, [](Run& run) { Win(run.Test, STORY_BOARD); }}},
    {"Polaroid", {[](Run& run) { AtStoryResults(run); }, TapOn("Reveal")}},
    {"NextLevel", {[](Run& run) { AtStoryResults(run); }, TapOn("Proceed")}},
    // The chapter's closing card, and then the offer of infinite mode.
    {"StoryEnd",
     {[](Run& run) { AtStoryResults(run, LAST_STORY_LEVEL); },
      [](Run& run) {
          run.Test.TapOn("Proceed");
          run.Test->Wait(STORY_END_TIME);
      }}},
    {"InfiniteBoard", {StartAtInfinite, TapOn("Play Infinite")}},
    {"InfiniteResults", {AtInfiniteBoard, [](Run& run) { Win(run.Test, NextInfiniteLevel()); }}},
    {"EventBegin", {[](Run&) {}, AtEventBegin}},
    {"EventTab", {AtEventBegin, TapOn("Play Now")}},
    {"EventMessage", {AtEventTab, TapOn("Play Infinite")}},
};

void ScreenShown(benchmark::State& state, const std::string& name, const Visit& visit) {
    try {
        Run run;
        std::optional<FrameWatch> watch(std::in_place);
        visit.Reach(run);
        watch->Reset();
        visit.Open(run);
        run.Test->Wait(CHANGE_TIME);
        watch->Report(state, "change");
        watch.reset();
        run.Test.Shot(name);
        run.Test.CheckLog();
        run.Test->Logged.Clear();
        MeasureBatchedFrames(state, run.Test.Game());
        run.Test.Quit();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

const bool REGISTERED = [] {
    for (const auto& [name, visit] : VISITS) {
        benchmark::RegisterBenchmark(("Screen/" + name).c_str(), ScreenShown, name, visit)
            ->Iterations(RESTING_FRAMES)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
