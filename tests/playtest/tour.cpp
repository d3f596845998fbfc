#include "tests/playtest/steps.h"

namespace {

constexpr double LOOK_TIME = 1.5;

void Visit(Playtest& test, std::string_view button, std::string_view picture) {
    test.TapOn(button);
    test->Wait(LOOK_TIME);
    test.Shot(picture);
    test.Tally("screens seen");
}

void GoBack(Playtest& test) {
    test->Back();
    test->Wait(LOOK_TIME);
}

void TourTheMenu(Playtest& test) {
    Visit(test, "Scrapbook Tab", "scrapbook");
    Visit(test, "Infinite Tab", "infinite-locked");
    Visit(test, "Achievements Page", "achievements");
    GoBack(test);
    Visit(test, "Leaderboard Page", "leaderboard");
    GoBack(test);
    Visit(test, "Story Tab", "story-card");
    GoBack(test);
    test.Shot("quit");
    test.TapOn("Cancel");
}

void PlayTour(Playtest& test) {
    test.Start();
    PassConsent(test);
    for (int level = 1; level <= 4; ++level) {
        Win(test, {"t", level});
    }
    ReachBoard(test, {"0", 1});
    Visit(test, "Story Log", "story-log");
    GoBack(test);
    Visit(test, "Settings", "settings");
    Visit(test, "Music Switch", "music-off");
    GoBack(test);
    Visit(test, "Home", "menu");
    TourTheMenu(test);
}

const Scenario TOUR("tour", "Visits the menu's screens and popups, for --shots", PlayTour);

} // namespace
