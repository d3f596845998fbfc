// A long sitting in infinite mode: one run, level after level, with a look at the menu now and then. What the game
// holds at the menu must stay level, however many levels came before.

#include "engine/core/census.h"
#include "flow/progress/infinite_level_model.h"
#include "tests/player/board_player.h"
#include "tests/playtest/steps.h"

#include <fstream>
#include <unistd.h>

namespace {

constexpr int DEFAULT_LEVELS = 40;
/// Between two looks at the menu.
constexpr int LEVELS_BETWEEN = 20;
/// The first look comes after a few levels, once every screen has been built and every cache has its common entries.
constexpr int SETTLING_LEVELS = 10;
/// Of the objects, components and routines at the first look, the share that later looks may add.
constexpr double SLACK = 0.02;

/// What the last level built stays behind the menu, and is as large as that level: it is left out of the counts.
constexpr std::string_view LEVEL_PARTS[] = {"/Board/Grid", "/Board/Line", "/Backdrop/Background/Environment"};

struct Holdings {
    std::size_t Objects = 0;
    std::size_t Components = 0;
    std::size_t Routines = 0;
    /// Handlers, services, queues and whatever else a Ref can point at, but objects and components.
    std::size_t OtherTracked = 0;
    std::size_t ResidentKiB = 0;
};

std::size_t ObjectsBelow(const Object& parent) {
    std::size_t count = 1;
    for (const Object* child : parent.Children()) {
        count += ObjectsBelow(*child);
    }
    return count;
}

/// The same, without the parts of the last level.
void CountBelow(const Object& object, Holdings& holdings) {
    const std::string path = object.Path();
    if (std::ranges::any_of(LEVEL_PARTS, [&](std::string_view part) { return path.ends_with(part); })) {
        return;
    }
    ++holdings.Objects;
    holdings.Components += object.GetAll<Component>().size();
    for (const Object* child : object.Children()) {
        CountBelow(*child, holdings);
    }
}

std::size_t ResidentKiB() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

Holdings Measure() {
    Holdings holdings{.Routines = Census::Routines(), .ResidentKiB = ResidentKiB()};
    std::size_t objects = 0;
    std::size_t components = 0;
    for (const Object* root : Scenes::Roots()) {
        CountBelow(*root, holdings);
        objects += ObjectsBelow(*root);
        components += root->GetAllInChildren<Component>(Search::All).size();
    }
    holdings.OtherTracked = Census::Tracked() - objects - components;
    return holdings;
}

void WinNextLevel(Playtest& test) {
    const LevelID level{std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number};
    ReachBoard(test, level);
    BoardPlayer(test.Game()).Solve();
    test.Tally("levels won");
    test.WaitFor("the star tally", [] { return Playtest::FindPressable("Proceed"); });
}

void Expect(Playtest& test, std::size_t now, std::size_t first, std::string_view what) {
    test.Expect(static_cast<double>(now) <= static_cast<double>(first) * (1 + SLACK),
                fmt::format("the {0} to stay level, where they rose from {1} to {2}", what, first, now));
}

void PlayOnAndOn(Playtest& test) {
    test.Start([] { StoreFirstStoryWon(0, true); });
    PassConsent(test);
    test.TapOn("Play Infinite");
    std::optional<Holdings> first;
    for (int won = 1, count = test.Options.Count.value_or(DEFAULT_LEVELS); won <= count; ++won) {
        WinNextLevel(test);
        if (won < SETTLING_LEVELS || (won - SETTLING_LEVELS) % LEVELS_BETWEEN != 0) {
            test.TapOn("Proceed");
            continue;
        }
        test.TapOn("Result Home");
        test.WaitFor("the menu", [] { return Playtest::FindPressable("Play Infinite"); });
        test->Wait(2);
        // The test's own record of the log would otherwise grow with every level.
        test.CheckLog();
        test->Logged.Clear();
        const Holdings now = Measure();
        fmt::print("after {0} levels: {1} objects, {2} components, {3} routines, {4} other tracked, {5} KiB resident\n",
                   won, now.Objects, now.Components, now.Routines, now.OtherTracked, now.ResidentKiB);
        if (!first) {
            first = now;
        }
        Expect(test, now.Objects, first->Objects, "objects");
        Expect(test, now.Components, first->Components, "components");
        Expect(test, now.Routines, first->Routines, "routines");
        Expect(test, now.OtherTracked, first->OtherTracked, "other tracked things");
        test.TapOn("Play Infinite");
    }
}

const Scenario ENDURANCE("endurance",
                         "Wins --count infinite levels in one sitting; what the game holds at the menu must stay level",
                         PlayOnAndOn);

} // namespace
