/*
 * Takes a live event through the menus: its popup, the links that open it, its pictures, and its
 * section on the infinite tab. The fetch of the configuration is held back, so a test can first
 * describe the event with Announce and put the pictures or the player's progress in place.
 * StartEvent then lets the answer through and waits for the event to be ready. After that the
 * tests switch tabs, follow links or let time pass, and read the widgets and the event's record.
 */
#include "flow/game/game_manager.h"
#include "flow/progress/level_packs_model.h"
#include "flow/screens/tabs.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/popups/live_event_begin_popup.h"
#include "menus/shell/menu_bottom_bar.h"
#include "platform/device/deep_links.h"
#include "platform/network/curl_http.h"
#include "platform/network/remote_config.h"
#include "services/deep_links/deep_link_controller.h"
#include "story/live_events/live_event_controller.h"
#include "story/live_events/live_event_image_downloader.h"
#include "tests/menus/live_event_setup.h"
#include "tests/menus/menu_test.h"
#include "tests/support/loopback_server.h"

using namespace LiveEventSetup;
using namespace std::chrono_literals;

namespace {

/// Holds the answer to the start's fetch back until the test has set the event up.
struct HeldRemoteConfig : Platform::RemoteConfig {
    void FetchAndActivate(Done done) override { Held = std::move(done); }
    // The qualified call goes to the base class. An unqualified one would reach the override
    // above, which would merely store the callback again. The callback is moved out, so one fetch
    // can be released once.
    void Release() { RemoteConfig::FetchAndActivate(std::move(Held)); }
    Done Held;
};

class LiveEventMenusTest : public MenuTest {
protected:
    /// The configuration comes, and the event starts with what the test has set.
    void StartEvent() {
        Fetch.Release();
        ASSERT_TRUE(WaitUntil(&InfiniteScreen::IsLiveEventControllerInitialized));
        Wait(0.5);
    }
    // Completes packs "t" and "0", after which the popup shows its unlocked panel and not the
    // locked one.
    static void LeaveTutorial() {
        for (const char* pack : {"t", "0"}) {
            for (const GameplayData& level : PersistentData::PackagesData()->Package(pack)->Levels) {
                LevelPacksModel::Instance()->SetLevelCompleted(pack, level.LevelNumber, 0, 0);
            }
        }
    }
    // Puts small blank images where the downloader keeps its files, so that the popup finds its
    // pictures without a network.
    static void StorePictures() {
        const LiveEventImageDownloader& images = *LiveEventImageDownloader::Instance();
        for (const auto& path :
             {images.BackgroundImageLocalPath(), images.TopIconLocalPath(), images.BottomIconLocalPath()}) {
            Platform::Files::Current().Replace(path, Bitmap::Blank({8, 4}).EncodePng());
        }
    }
    static void FollowLink() { Platform::DeepLinks::Current().Activate("orvane://open?target=live_events"); }

    static LiveEventBeginPopUp* Popup() { return Scenes::Find<LiveEventBeginPopUp>(); }
    static InfiniteScreen& Tab() { return InfiniteScreenController::Instance()->InfiniteScreen(); }
    static bool Shows(const Ref<Object>& object) { return object->ActiveInHierarchy(); }
    static bool InputOn() { return InputManager::Instance()->RegisterInput; }
    /// The picture is decoded on another thread, and fades in when it has come.
    bool ShowsPicture() {
        return WaitForThreads([] { return Shows(Popup()->BackgroundImage->Owner()); }) &&
               WaitUntil([] { return Popup()->BackgroundImage->Color.a == 1; });
    }

    // Installed while the fixture is constructed, which is before a test opens the menu, so the
    // fetch at the start already lands here.
    HeldRemoteConfig& Fetch = Platform::RemoteConfig::Install<HeldRemoteConfig>();
};

TEST_F(LiveEventMenusTest, TheBeginPopupWaitsForATabOtherThanInfiniteAndComesOncePerEvent) {
    OpenMenu();
    LeaveTutorial();
    Announce(5);
    StorePictures();
    TapAndSettle("Infinite Tab");
    // The event starts while the infinite tab is open, so the popup has to wait for another tab.
    StartEvent();
    EXPECT_FALSE(Popup());

    TapAndSettle("Scrapbook Tab");
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Record().ShownEventPopUp);
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(Popup()->EventTitle->text(), TITLE);
    EXPECT_EQ(Popup()->EventDuration->text(), "23 hours");
    EXPECT_TRUE(ShowsPicture());
    EXPECT_TRUE(Shows(Popup()->unlockedPanel));
    EXPECT_FALSE(Shows(Popup()->lockedPanel));

    TapAndSettle("Play Now");
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Orvane::Tab::TabContainer::Instance()->CurrentTabType(), TabType::Infinite);
    // This tab could show the popup, but the event is already recorded as shown.
    TapAndSettle("Story Tab");
    EXPECT_FALSE(Popup());
}

TEST_F(LiveEventMenusTest, InTheTutorialOnlyALinkOpensThePopupAndThenOnAnyTab) {
    OpenMenu();
    Announce(5);
    StorePictures();
    StartEvent();
    // The tutorial is not finished here, so the event by itself brings up no popup.
    TapAndSettle("Infinite Tab");
    EXPECT_FALSE(Popup());

    // The link reaches the game while the player looks at the tab.
    FollowLink();
    Wait(0.5);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Shows(Popup()->lockedPanel)) << "infinite mode is not open yet";
    EXPECT_FALSE(Shows(Popup()->unlockedPanel));
    // Opening the popup uses the link up. A target left standing would open it again on a later
    // tab.
    EXPECT_EQ(Orvane::DeepLink::DeepLinkController::Instance()->Target, Orvane::DeepLink::DeepLinkTarget::None);
    // The same link again finds the popup open, and does not bring it back once it is put away.
    FollowLink();
    Back();
    Wait(1);
    TapAndSettle("Story Tab");
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(InputOn());

    // Over a level it waits for the menu.
    GameManager::Instance()->LoadGameplay({"t", 1});
    Wait(1);
    FollowLink();
    Wait(0.5);
    EXPECT_FALSE(Popup());
    // The target is kept while a level is on, so that the menu can still act on it later.
    EXPECT_EQ(Orvane::DeepLink::DeepLinkController::Instance()->Target, Orvane::DeepLink::DeepLinkTarget::LiveEvents);
}

// The link that opened the game came before the configuration, while the first tab was already up.
TEST_F(LiveEventMenusTest, ALinkThatOpenedTheGameOpensThePopupOnceTheEventIsKnown) {
    OpenMenu();
    Announce(5);
    // With the event marked as shown, only the link can be the reason for the popup.
    Record().ShownEventPopUp = true;
    FollowLink();
    StartEvent();
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Orvane::DeepLink::DeepLinkController::Instance()->Target, Orvane::DeepLink::DeepLinkTarget::None);
}

TEST_F(LiveEventMenusTest, WithoutItsPictureThePopupOpensBareAndFetchesThePictureForNextTime) {
    // The pictures travel over real HTTP here, from a server on this machine.
    Platform::Http::Install<Platform::CurlHttp>();
    LoopbackServer server;
    const auto serve = [&](int status) {
        const std::string png = Bitmap::Blank({30, 20}).EncodePng();
        LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
        config.BackgroundImageDownloadURL = server.Serve("/background.png", png, status);
        config.TopIconDownloadURL = server.Serve("/top.png", png, status);
        config.BottomIconDownloadURL = server.Serve("/bottom.png", png, status);
    };
    // The addresses must be in the configuration before the menu opens, as the first attempt to
    // download comes with the event's start.
    serve(404);
    OpenMenu();
    Announce(3);
    StartEvent();
    // The request shows that the download was tried and met the 404, so the popup below has no
    // picture to show.
    ASSERT_TRUE(WaitForNetwork(*this, [&] { return server.Requests("/bottom.png") == 1; }));

    serve(200);
    // The tutorial is unfinished in this test, so each of the two popups needs a link of its own.
    FollowLink();
    TapAndSettle("Scrapbook Tab");
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Shows(Popup()->BackgroundImage->Owner()));
    // The popup that opened bare has set off a new download, and this waits until the pictures are
    // stored.
    ASSERT_TRUE(WaitForNetwork(*this, [] { return LiveEventImageDownloader::Instance()->IsExists(); }));
    Back();
    Wait(1);

    FollowLink();
    TapAndSettle("Story Tab");
    ASSERT_TRUE(Popup());
    ASSERT_TRUE(ShowsPicture());
    // The size is that of the served image, which tells it from the 8 by 4 blanks that
    // StorePictures writes.
    EXPECT_EQ(Popup()->BackgroundImage->Sprite.Size(), Vec2(30, 20));
}

TEST_F(LiveEventMenusTest, TheTabShowsTheEventWhileItRunsAndASynopsisOnceItsMessageWasRead) {
    OpenMenu();
    StartEvent();
    const struct {
        const char* Case;
        int Excerpts, Found;
        bool Completed;
        const char* Count;
        bool Section, Synopsis;
    } cases[] = {
        {"running", 5, 2, false, "2 / 5", true, false},
        {"completed and read", 5, 5, true, "5 / 5", false, true},
        {"no excerpts", 0, 0, false, "0 / 0", false, false},
    };
    for (const auto& [name, excerpts, found, completed, count, section, synopsis] : cases) {
        Announce(excerpts, found);
        Record().HasCompleted = Record().ShownCompleteMessage = completed;
        // Going to another tab and back makes the infinite tab draw itself anew for each case.
        TapAndSettle("Scrapbook Tab");
        TapAndSettle("Infinite Tab");
        EXPECT_EQ(Tab().WhispersCollectCount->Content, count) << name;
        EXPECT_EQ(Shows(Tab().LiveEventSection), section) << name;
        EXPECT_EQ(Shows(Tab().Synopsis->Owner()), synopsis) << name;
        const float fill = Tab().EventProgress->Fill->Owner().SizeDelta().x;
        // With no excerpts the progress is 0 / 0, which in floating point is not a number. A width
        // computed from it would fail here.
        EXPECT_TRUE(std::isfinite(fill) && fill >= 0) << name;
    }
    EXPECT_EQ(Tab().EventProgress->Fill->Owner().SizeDelta().x, 0);
}

TEST_F(LiveEventMenusTest, ReadingTheCompleteMessageRedrawsTheTabOnceAndStopsTheCountdown) {
    OpenMenu();
    Announce(5, 4);
    StartEvent();
    TapAndSettle("Infinite Tab");
    EXPECT_EQ(Tab().EventDuration->text(), "23 hours");

    // Excerpts are numbered from zero, so 4 is the fifth and completes the four announced above.
    Record().ExcerptsCollected.push_back(4);
    Record().HasCompleted = Record().ShownCompleteMessage = true;
    // No tab is switched in this time, so the tab has to notice the change by itself.
    Wait(2.5);
    EXPECT_FALSE(Shows(Tab().LiveEventSection));
    EXPECT_TRUE(Shows(Tab().Synopsis->Owner()));
    EXPECT_EQ(Tab().WhispersCollectCount->Content, "5 / 5");

    // A marker in place of the count: any further redraw would write "5 / 5" over it.
    Tab().WhispersCollectCount->Content = "untouched";
    Wait(3);
    EXPECT_EQ(Tab().WhispersCollectCount->Content, "untouched");
}

TEST_F(LiveEventMenusTest, TheSectionGoesWhenTheEventRunsOutUnderIt) {
    OpenMenu();
    // Three seconds must outlast the start and the tap, so that the section is seen before it
    // goes. The wait of four below passes the end.
    Announce(5, 2, 3s);
    StartEvent();
    TapAndSettle("Infinite Tab");
    ASSERT_TRUE(Shows(Tab().LiveEventSection));
    Wait(4);
    EXPECT_FALSE(Shows(Tab().LiveEventSection));
    // The complete message was never read, so the synopsis does not take the section's place.
    EXPECT_FALSE(Shows(Tab().Synopsis->Owner()));
}

TEST_F(LiveEventMenusTest, TheFirstPlayOpensTheIntroductionAndPuttingItAwayGivesTheMenuBack) {
    OpenMenu();
    LeaveTutorial();
    Announce(5);
    StartEvent();
    TapAndSettle("Infinite Tab");
    Wait(2);

    TapAndSettle("Play Infinite");
    EXPECT_TRUE(Record().HasShownIntroScreen);
    // The first tap opens the introduction in place of a level, and the menu beneath it is shut
    // off until the introduction is dismissed.
    EXPECT_FALSE(Tab().InfiniteLevelButton->LevelLoaded);
    EXPECT_FALSE(Tab().CanvasGroup->Interactable);
    EXPECT_FALSE(MenuBottomBar::Instance()->IsShown);

    TapAndSettle("Dismiss");
    Wait(1);
    EXPECT_TRUE(Tab().CanvasGroup->Interactable);
    EXPECT_TRUE(MenuBottomBar::Instance()->IsShown);

    // The introduction is now on record as shown, so the same button goes straight to a level.
    TapAndSettle("Play Infinite");
    Wait(2);
    EXPECT_TRUE(LevelManager::Instance()->CurrentLevelIDT.IsInfinite());
}

} // namespace
