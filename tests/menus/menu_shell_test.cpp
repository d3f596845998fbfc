/*
 * Drives the menu's shell through taps and the back key, and checks that the selected bar button,
 * the shown tab and any open page or popup stay in step. The selection and the tab are read
 * separately, since a page can hold the selection while a tab lies beneath it. Two tests install
 * their own game services before the game starts, to make signing in fail or answer late.
 */
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "flow/screens/tabs.h"
#include "menus/popups/popups.h"
#include "menus/shell/menu_bottom_bar.h"
#include "menus/shell/menu_controller.h"
#include "platform/game_services/folder_game_services.h"
#include "services/social/social_service.h"
#include "tests/menus/menu_test.h"
#include "tests/player/board_player.h"

using Platform::GameServices;
using PorthavenGames::Social::SocialService;
using BarButton = MenuBottomBarButtonType;

namespace {

class MenuShellTest : public MenuTest {
protected:
    void BackAndSettle() {
        Back();
        Wait(1.5);
    }
    static BarButton Selected() { return MenuBottomBar::Instance()->CurrentButton->ButtonType; }
    static TabType ShownTab() { return Orvane::Tab::TabContainer::Instance()->CurrentTabType(); }
};

TEST_F(MenuShellTest, TheBarIsLockedWhileATabComesAndTheBackKeyLeadsOut) {
    OpenMenu();
    Tap(Named("Scrapbook Tab"));
    // This tap and the back key after it come while the first tab is still moving in, and both
    // must be ignored. If the tap were obeyed the infinite tab would show; if the back key were,
    // the level selector would.
    Tap(Named("Infinite Tab"));
    BackAndSettle();
    EXPECT_EQ(ShownTab(), TabType::Collectibles);
    EXPECT_EQ(Selected(), BarButton::Collectibles);

    BackAndSettle();
    EXPECT_EQ(ShownTab(), TabType::LevelSelector);
    BackAndSettle();
    EXPECT_TRUE(Scenes::Find<QuitPopup>());
    BackAndSettle();
    EXPECT_FALSE(Scenes::Find<QuitPopup>());
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(MenuShellTest, ShowingTheTabOnScreenWhileAPageHoldsTheSelectionLeavesTheBarFree) {
    OpenMenu();
    for (const char* page : {"Leaderboard Page", "Menu Settings"}) {
        SCOPED_TRACE(page);
        TapAndSettle(page);
        // As the live event's message does, from whatever is on screen.
        MenuController::Instance()->ShowTab(TabType::LevelSelector, false);
        // The tab asked for is already the one beneath the page, so only the selection has to
        // move. The input check below catches a bar that waits for a tab change that never comes.
        EXPECT_EQ(Selected(), BarButton::LevelSelector);
        BackAndSettle();
        Wait(1);
        EXPECT_TRUE(MenuBottomBar::Instance()->InputEnabled);
        TapAndSettle("Scrapbook Tab");
        EXPECT_EQ(ShownTab(), TabType::Collectibles);
        TapAndSettle("Story Tab");
    }
}

TEST_F(MenuShellTest, SelectingATypeThatHasNoButtonLeavesTheSelectionAlone) {
    OpenMenu();
    MenuBottomBar& bar = *MenuBottomBar::Instance();
    // Removing the button leaves the bar with a type it cannot find; the selection must then stay
    // on the level selector, with input still enabled.
    Named("Leaderboard Page").DestroyNow();
    EXPECT_NO_THROW(bar.SelectButton(BarButton::Leaderboard));
    EXPECT_EQ(Selected(), BarButton::LevelSelector);
    EXPECT_TRUE(bar.InputEnabled);
}

TEST_F(MenuShellTest, ASwitchFlipsOnceHoweverOftenTheSettingsWereOpened) {
    OpenMenu();
    // Music starts on, so one flip per opening gives off, on, off. A switch that gained another
    // listener at each opening would flip twice the second time and end up off where on is
    // expected.
    for (const bool on : {false, true, false}) {
        TapAndSettle("Menu Settings");
        TapAndSettle("Music Switch");
        EXPECT_EQ(PlayerSave::Instance()->MusicEnabled(), on);
        BackAndSettle();
        EXPECT_FALSE(Scenes::FindObject("Music Switch"));
    }
    EXPECT_TRUE(PlayerSave::Instance()->SoundsEnabled());
    EXPECT_FALSE(Scenes::Find<QuitPopup>());
}

TEST_F(MenuShellTest, TheBoardStaysOutOfReachUnderTheSettingsWhenAPageOverThemCloses) {
    Start();
    BoardPlayer player(*this);
    player.WaitForBoard();
    TapAndSettle("Settings");
    TapAndSettle("Settings Leaderboard");
    BackAndSettle();
    // With the leaderboard closed but the settings still open, a stroke over the first two cells
    // must not become a line of two. The same two cells do after the settings close.
    player.Draw({BoardPlayer::Solution()[0], BoardPlayer::Solution()[1]});
    EXPECT_LT(BoardPlayer::Line().size(), 2u);

    BackAndSettle();
    player.PlaySolution(2);
    EXPECT_EQ(BoardPlayer::Line().size(), 2u);
}

TEST_F(MenuShellTest, AServicePageHoldsTheSelectionUntilItIsClosedAndShowsTheBestScore) {
    OpenMenu();
    // The better score is reported first, so a page that showed the latest one would read 7
    // instead of 12.
    for (const int score : {12, 7}) {
        SocialService::Instance()->ReportScore(score, "Stars Gathered");
    }
    TapAndSettle("Infinite Tab");
    TapAndSettle("Leaderboard Page");
    EXPECT_EQ(Selected(), BarButton::Leaderboard);
    EXPECT_EQ(Named("Stars Gathered").Find("Score")->Get<Text>()->Content, "12");

    TapAndSettle("Close Page");
    EXPECT_EQ(Selected(), BarButton::Infinite);
    TapAndSettle("Story Tab");
    EXPECT_EQ(ShownTab(), TabType::LevelSelector);
}

TEST_F(MenuShellTest, APageAskedForWhileSignedOutOpensOnlyIfSigningInSucceeds) {
    struct Unreliable : Platform::FolderGameServices {
        // The flag is read at the moment of the call, so the test can turn failure into success
        // through the reference it keeps.
        void SignIn() override { Works ? FolderGameServices::SignIn() : OnSignInFailed.Raise(); }
        bool Works = false;
    };
    auto& services = GameServices::Install<Unreliable>();
    OpenMenu();
    TapAndSettle("Leaderboard Page");
    EXPECT_TRUE(Scenes::Find<InfoPopUp>()) << "the device is offline";
    EXPECT_EQ(Selected(), BarButton::LevelSelector);
    BackAndSettle();

    services.Works = true;
    TapAndSettle("Achievements Page");
    // The second page is the achievements. The leaderboard refused earlier must not open as well
    // once signing in works.
    EXPECT_TRUE(Scenes::FindObject("First Light"));
    EXPECT_FALSE(Scenes::FindObject("Stars Gathered"));
}

TEST_F(MenuShellTest, APageThatOpensAfterASlowSignInClosesOverTheTabChosenMeanwhile) {
    struct Slow : Platform::FolderGameServices {
        // The request is only noted here; it succeeds when the test calls Answer, which leaves
        // time to change tabs in between.
        void SignIn() override { Asked = true; }
        void Answer() { FolderGameServices::SignIn(); }
        bool Asked = false;
    };
    auto& services = GameServices::Install<Slow>();
    OpenMenu();
    TapAndSettle("Achievements Page");
    ASSERT_TRUE(services.Asked);
    EXPECT_EQ(Selected(), BarButton::LevelSelector);
    BackAndSettle(); // past the notice that the device is offline
    TapAndSettle("Scrapbook Tab");
    ASSERT_EQ(ShownTab(), TabType::Collectibles);

    services.Answer();
    Wait(1.5);
    ASSERT_TRUE(Scenes::FindObject("First Light"));
    TapAndSettle("Close Page");
    // Closing must return to the tab chosen during the wait, not to the level selector that was
    // selected when the page was asked for.
    EXPECT_EQ(ShownTab(), TabType::Collectibles);
    EXPECT_EQ(Selected(), BarButton::Collectibles);
    BackAndSettle();
    EXPECT_EQ(ShownTab(), TabType::LevelSelector) << "the back key leads from the scrapbook to the map";
}

} // namespace
