#include "flow/screens/screens_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/level/level_manager.h"
#include "story/dialogue/dialogue_controller.h"
#include "tests/player/level_test.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view SHORT_LEVEL = R"(
    board  0   1   2   3
        0  S   -   .   E
    solution R3)";

class InGameUITest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    void SetUp() override {
        LevelTest::SetUp();
        GameManager::OnLoadLevelSelector.Add([this](const std::string& pack) { Routes.push_back("map " + pack); });
        GameManager::OnStoryFinished.Add([this](const std::string& pack) { Routes.push_back("finished " + pack); });
    }

    static InGameUI& Hud() { return *InGameUI::Instance(); }
    static LevelID Loaded() { return LevelManager::Instance()->CurrentLevelIDT; }

    /// The HUD's buttons that a press would reach.
    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const Button* button : Hud().Owner().GetAllInChildren<Button>()) {
            const auto hits = EventSystem::RaycastAll(EventSystem::ScreenRect(button->Owner()).Centre());
            if (!hits.empty() && hits.front().Target->IsWithin(button->Owner()) && button->IsInteractable()) {
                names.push_back(button->Owner().Name);
            }
        }
        return names;
    }

    std::vector<std::string> Routes;
};

TEST_F(InGameUITest, TheTutorialShowsOnlySettingsAndMovesOnByItself) {
    Play({"t", 4});
    EXPECT_THAT(Pressable(), ElementsAre("Settings"));
    Player.Solve();
    EXPECT_THAT(Pressable(), ElementsAre());
    Wait(1);
    EXPECT_EQ(Loaded(), (LevelID{"t", 4}));
    Wait(1.2);
    EXPECT_EQ(Loaded(), (LevelID{"0", 1}));
    EXPECT_EQ(Hud().LevelText->Content, "01 - 01");
}

TEST_F(InGameUITest, AShowingThatOvertakesAHidingLeavesEveryControlWorking) {
    PlayDrawn(SHORT_LEVEL);
    Hud().HideUI();
    Back();
    Hud().ShowUI();
    Wait(1);
    EXPECT_THAT(Pressable(), ElementsAre("Home", "Settings", "Story Log", "Overload", "Compass"));
    EXPECT_THAT(Routes, ElementsAre()) << "a hidden HUD leaves the back key alone";

    Hud().HideUI();
    Wait(1);
    EXPECT_THAT(Pressable(), ElementsAre());
}

TEST_F(InGameUITest, InfiniteModeSwapsTheStoryLogForTheLeaderboardAndCountsFromOne) {
    PlayDrawn(SHORT_LEVEL);
    Hud().LoadLevel("Infinite_1", 3);
    Hud().LoadNextLevel();
    Hud().ShowUI();
    Wait(2);
    EXPECT_EQ(InGameUI::CurrentLevelID(), (LevelID{"Infinite_1", 4}));
    EXPECT_EQ(Hud().LevelText->Content, "05");
    EXPECT_THAT(Pressable(), ElementsAre("Home", "Settings", "Leaderboard", "Overload", "Compass"));
}

TEST_F(InGameUITest, HomeAndTheBackKeyLeaveTheLevelOnce) {
    PlayDrawn(SHORT_LEVEL);
    Player.PlaySolution(3);
    Tap(Hud().HomeBtn->Owner());
    Back();
    EXPECT_THAT(Routes, ElementsAre("map 0"));
    EXPECT_TRUE(Player.Line().empty());

    Wait(2);
    Play({"t", 1});
    Player.Solve();
    Back();
    Wait(3);
    EXPECT_THAT(Routes, ElementsAre("map 0", "map t"));
    EXPECT_EQ(Loaded(), (LevelID{"t", 1})) << "a player who has left is not pulled into the next level";
}

TEST_F(InGameUITest, TheWaysOutOfAResultScreenFinishTheStoryOnlyAfterItsLastLevel) {
    PlayDrawn(SHORT_LEVEL);
    Hud().LoadNextLevel();
    Hud().OnEndLevelHomePressed();
    EXPECT_THAT(Routes, ElementsAre("finished 0", "finished 0"));

    Routes.clear();
    std::vector<bool> repeating;
    GameManager::OnLoadGameplay.Add([&] { repeating.push_back(GameManager::Instance()->IsRepeatingLevel); });
    Hud().LoadLevel("0", 1);
    Hud().OnResetPressed();
    Hud().LoadNextLevel();
    EXPECT_EQ(Loaded(), (LevelID{"0", 2}));
    EXPECT_THAT(repeating, ElementsAre(false, true, false));
    Hud().OnEndLevelHomePressed();
    EXPECT_EQ(InGameUI::CurrentLevelID(), (LevelID{"0", 3}));
    EXPECT_THAT(Routes, ElementsAre("map 0"));
}

class LevelNavigatorTest : public InGameUITest {
protected:
    LevelNavigatorTest() : InGameUITest(DeveloperOptions()) {}

    static HostOptions DeveloperOptions() {
        HostOptions options = DefaultOptions();
        options.Developer = true;
        return options;
    }

    void Hold(std::string_view button, double seconds) {
        Press(EventSystem::ScreenRect(Named(button)).Centre());
        Wait(seconds);
        Release();
        Player.WaitForBoard();
        Wait(1);
    }
};

TEST_F(LevelNavigatorTest, ALongerPressStepsFurtherButNeverOffTheFirstLevel) {
    Play({"t", 1});
    Hold("Next Level", 0.55);
    EXPECT_EQ(Loaded(), (LevelID{"t", 4}));
    Hold("Previous Level", 0.3);
    EXPECT_EQ(Loaded(), (LevelID{"t", 3}));
    Hold("Previous Level", 1);
    EXPECT_EQ(InGameUI::CurrentLevelID(), (LevelID{"t", 1}));
}

TEST_F(LevelNavigatorTest, TheWinKeyWinsOnlyABoardThatIsInPlay) {
    std::vector<std::string> won;
    GameManager::OnLevelComplete.Add(
        [&](const LevelEndData& end) { won.push_back(fmt::format("{0}-{1}", end.LevelID.Pack, end.LevelID.Number)); });
    Play({"0", 1});
    Tap(Hud().HomeBtn->Owner());
    Wait(2);
    PressKey(Key::F);
    Wait(1);
    EXPECT_THAT(won, ElementsAre()) << "the road map";

    GameManager::Instance()->LoadGameplay({"0", 2}, true);
    ASSERT_TRUE(WaitUntil([] { return DialogueController::Instance()->IsPlaying(); }));
    PressKey(Key::F);
    Wait(1);
    EXPECT_THAT(won, ElementsAre()) << "a dialogue";

    Player.WaitForBoard();
    PressKey(Key::F);
    PressKey(Key::F);
    Wait(1);
    EXPECT_THAT(won, ElementsAre("0-2")) << "once, however often it is pressed";
}

} // namespace
