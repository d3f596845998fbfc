/*
 * Tests when the rating popup may be shown and what its answers leave behind. The schedule is
 * probed by setting the current level and asking the popup, without showing it. The answers are
 * given by tapping real buttons, while the fixture counts how often the popup closes.
 */
#include "flow/config/configs.h"
#include "flow/progress/level_packs_model.h"
#include "gameplay/level/level_manager.h"
#include "platform/platform.h"
#include "services/rating/rating_screen.h"
#include "tests/player/level_test.h"

namespace {

class RatingTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The popup is reached through its instance, which must exist before it can be subscribed
        // to, so the base set-up runs first.
        Popup().OnClosed.Add([this] { ++Closes; });
    }

    static RatingScreen& Popup() { return *RatingScreen::Instance(); }

    static std::vector<int> LevelsAskedAt(RatingData schedule) {
        PersistentData::RatingConfigs()->RatingData = schedule;
        PersistentData::CurrentLevel = {"Infinite_1", 1};
        std::vector<int> levels;
        for (int level = 1; level <= 14; ++level) {
            LevelManager::Instance()->CurrentLevelIDT = {"Infinite", level};
            if (Popup().CanShow()) {
                levels.push_back(level);
            }
        }
        return levels;
    }

    /// Presses twice, as an eager player does.
    void Answer(std::string_view button) {
        Popup().Show(true, true);
        Wait(1);
        const Object& pressed = Named(button);
        Tap(pressed);
        Tap(pressed);
        Wait(1);
    }

    int Closes = 0;
};

TEST_F(RatingTest, ItFollowsTheScheduleHoweverOftenItIsPutOff) {
    using testing::ElementsAre;
    using enum RatingMode;
    EXPECT_THAT(LevelsAskedAt({Disabled, 3, 5}), ElementsAre());
    EXPECT_THAT(LevelsAskedAt({Enabled, 3, 0}), ElementsAre(3));
    // Extreme values must not break the arithmetic: 1 - INT_MIN already overflows an int. The
    // expected result is that all 14 levels ask.
    EXPECT_THAT(LevelsAskedAt({Enabled, INT_MIN, -1}), testing::SizeIs(14));

    Answer("Maybe Later");
    Popup().Show(true, true);
    Back();
    Back();
    EXPECT_EQ(Closes, 2);
    // From level 3 in steps of 5 gives 3, 8 and 13; the next, 18, lies past the range tried. A
    // step of 0, above, asks once.
    EXPECT_THAT(LevelsAskedAt({Enabled, 3, 5}), ElementsAre(3, 8, 13));
}

TEST_F(RatingTest, NoThanksTurnsItOffForGood) {
    Answer("No Thanks");
    Answer("Maybe Later");
    // The second answer adds no close, because the popup is already turned off.
    EXPECT_EQ(Closes, 1);
    EXPECT_TRUE(LevelsAskedAt({RatingMode::Enabled, 1, 1}).empty());
}

TEST_F(RatingTest, AStoryLevelCountsOnFromTheLevelsCompletedBeforeItsPack) {
    for (const int level : {1, 2}) {
        LevelPacksModel::Instance()->SetLevelCompleted("t", level, 0, 0);
    }
    PersistentData::CurrentLevel = LevelManager::Instance()->CurrentLevelIDT = {"0", 3};
    // Two levels completed in "t" plus level 3 of pack "0" make 5.
    EXPECT_EQ(Popup().CurrentLevelNumber(), 5);
}

TEST_F(RatingTest, ARatingIsKeptOnlyOnceTheStoreHasOpened) {
    Answer("Star 2");
    EXPECT_TRUE(Logged.Has("[InAppRating]: Flow Operation Error: StoreNotFound"));
    // A file address is refused like a missing one: the popup closes, but no rating is stored and
    // it stays enabled.
    Platform::Settings::Install(Platform::TextTable{{"store_url", "file:///bin/sh"}});
    Answer("Star 3");
    EXPECT_EQ(Closes, 2);
    EXPECT_TRUE(RatingScreen::Enabled());
    EXPECT_EQ(RatingScreen::Rating(), -1);

    Platform::Settings::Install(Platform::TextTable{{"store_url", "https://store.example/orvane"}});
    Answer("Star 4");
    EXPECT_THAT(Platform::Browser::Current().Opened, testing::ElementsAre("https://store.example/orvane"));
    EXPECT_FALSE(RatingScreen::Enabled());
    EXPECT_EQ(RatingScreen::Rating(), 4);
}

} // namespace
