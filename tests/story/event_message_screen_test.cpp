/*
 * Exercises the screen that shows a live event's message, from its layouts and buttons through the
 * close and reward popups to the pictures it keeps. The first fixture starts the game, announces
 * an event of eight excerpts and initializes the model; two more build on it, one with rewards and
 * one with folders on the disk. Tests write the save record directly, show the screen, then let
 * game time pass with Wait or Step, because the screen's changes are spread over frames.
 */
#include "flow/game/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "menus/popups/live_event_popups.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/shell/menu_bottom_bar.h"
#include "menus/shell/menu_controller.h"
#include "platform/platform.h"
#include "story/live_events/event_message_ui.h"
#include "story/live_events/live_event_controller.h"
#include "story/live_events/live_event_image_downloader.h"
#include "story/live_events/whisper_controller.h"
#include "tests/story/live_event_test.h"

namespace {

constexpr std::string_view TITLE = "Lantern Walk";
constexpr int EXCERPTS = 8;

class EventMessageTest : public LiveEventTest {
protected:
    EventMessageTest() {
        Start();
        // The event's start takes in the remote configuration, which would replace the one announced here.
        EXPECT_TRUE(WaitUntil([] { return LiveEventController::Instance()->Initialized; }));
        Announce(std::string(TITLE), EXCERPTS);
        ClockAt(START);
        // Has to follow the announcement, because the record takes its title from the event
        // configured at that moment.
        LiveEventController::Instance()->Model->Initialize();
    }

    static EventMessageUIController& Screen() { return *EventMessageUIController::Instance(); }
    static EventMessageUIView& View() { return *Screen().View; }
    static bool Seen(const Object& object) { return object.ActiveInHierarchy(); }
    static bool Seen(const Component& control) { return Seen(control.Owner()); }

    // Puts the list straight into the record, past the model, so HasCompleted stays as it was. The
    // screen still turns to its complete layout once the eight indices are there.
    static void Collect(std::vector<int> excerpts) { Record().ExcerptsCollected = std::move(excerpts); }
    static void CollectAll() { Collect({0, 1, 2, 3, 4, 5, 6, 7}); }

    void Open(bool fromMenu) {
        Screen().Show(fromMenu, {});
        Wait(0.5);
    }

    // Gives the lines in the order they stand on the screen. An index here is a row, which differs
    // from the excerpt's index when the language lacks an earlier excerpt.
    static std::vector<EventMessageExcerpt*> Lines() {
        std::vector<EventMessageExcerpt*> lines;
        for (Object* line : View().ExcerptsParent->Children()) {
            lines.push_back(line->Get<EventMessageExcerpt>());
        }
        return lines;
    }
    // Both conditions count: a bar that is still sliding away is active too, but the words under
    // it already have some alpha.
    static bool Covered(const EventMessageExcerpt& line) {
        return Seen(*line.censorParent) && line.Label->color().a == 0;
    }

    template <class T>
    static T* Current() {
        // Null when no popup is open, so tests can compare it with nullptr. InPopUp has no such
        // check and needs an open popup.
        return PopUpsManager::CurrentPopUp ? PopUpsManager::CurrentPopUp->Owner().Get<T>() : nullptr;
    }
    /// A control of the popup opened last.
    static Object& InPopUp(std::string_view name) { return *PopUpsManager::CurrentPopUp->Owner().Find(name); }
};

TEST_F(EventMessageTest, EachLayoutShowsItsOwnControls) {
    struct Controls {
        bool Save, Share, Play, Dismiss, Proceed, TapToProceed, TapToClose, Description;
        // The flags in the table and in seen are positional, so both have to follow the order of
        // the members above. The introduction, for example, expects Play, Dismiss, TapToClose and
        // Description.
        bool operator==(const Controls&) const = default;
    };
    const struct {
        std::string_view Case;
        bool FromMenu;
        bool Complete;
        bool ShownComplete;
        std::string_view Title;
        Controls Expected;
    } cases[] = {
        {"introduction", true, false, false, "Lost Message", {false, false, true, true, false, false, true, true}},
        {"after a whisper",
         false,
         false,
         false,
         "Lost Message",
         {false, false, false, false, true, true, false, false}},
        {"complete at last", false, true, false, TITLE, {true, true, false, false, true, true, false, false}},
        {"complete again", false, true, true, TITLE, {false, false, false, false, true, true, false, false}},
        {"complete, from the menu", true, true, true, TITLE, {false, false, true, true, false, false, true, true}},
    };
    for (const auto& [name, fromMenu, complete, shownComplete, title, expected] : cases) {
        // An unfinished case has the three excerpts 0, 4 and 6, which leaves 8 - 3 = 5 lines
        // covered.
        complete ? CollectAll() : Collect({0, 4, 6});
        // Written anew for each case, because showing a complete message sets it.
        Record().ShownCompleteMessage = shownComplete;
        Open(fromMenu);
        const EventMessageUIView& view = View();
        const Controls seen{Seen(*view.SaveButton),
                            Seen(*view.ShareButton),
                            Seen(*view.playButton),
                            Seen(*view.btnDismissPopupButton),
                            Seen(*view.btnProceedPopupButton),
                            Seen(*view.tapToProceed),
                            Seen(*view.tapToClose),
                            Seen(*view.descriptionText)};
        EXPECT_TRUE(seen == expected) << name;
        EXPECT_EQ(view.Title->text(), title) << name;
        EXPECT_EQ(std::ranges::count_if(Lines(), [](auto* line) { return Covered(*line); }), complete ? 0 : 5) << name;
        EXPECT_EQ(Seen(*view.TopIconImage), complete) << name;
        Screen().Hide();
        Wait(0.5);
        EXPECT_FALSE(Seen(view)) << name;
    }
}

TEST_F(EventMessageTest, TheMenuGetsItsBarBackWhenTheIntroductionCloses) {
    const MenuBottomBar& bar = *MenuController::Instance()->MenuBottomBar;
    Collect({0});
    LiveEventController::Instance()->OnShowMessageButtonClicked();
    Wait(0.5);
    EXPECT_TRUE(Record().HasShownIntroScreen);
    EXPECT_FALSE(bar.IsShown);
    Tap(View().btnDismissPopupButton->Owner());
    Wait(0.5);
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_TRUE(bar.IsShown);
}

TEST_F(EventMessageTest, ItsPlayButtonStartsAnInfiniteLevelFromAnyTab) {
    // On the road map the infinite tab, and the play button that the message presses for the player, are hidden.
    GameManager::Instance()->LoadLevelSelector({"0", 1});
    Wait(2);
    LiveEventController::Instance()->OnShowMessageButtonClicked();
    Wait(0.5);
    Tap(View().playButton->Owner());
    LevelID loaded;
    // Listening begins after the tap, so the test relies on the level being loaded in a later
    // frame. The wait polls loaded, which changes when the event fires.
    const auto listening = LevelManager::LevelLoaded.Add([&](const LevelID& level) { loaded = level; });
    EXPECT_TRUE(WaitUntil([&] { return loaded.IsInfinite(); }));
    EXPECT_FALSE(Logged.Has("was not started"));
}

// Tells three kinds of line apart: 6 was found in the level just played, 4 was found earlier and 5
// is still missing. What sets 6 apart from 4 is lastWhisperCollectedIndexInLevel, written before
// Show.
TEST_F(EventMessageTest, TheLineFoundInThisLevelSlidesItsBarAway) {
    Collect({0, 4, 6});
    WhisperController::Instance()->Model->lastWhisperCollectedIndexInLevel = 6;
    Screen().Show(false, {});
    // One frame builds the lines but does not yet move the bar, so its width is still exactly 1.
    Step();
    const EventMessageExcerpt& found = *Lines()[6];
    EXPECT_TRUE(Seen(*found.censorParent));
    EXPECT_EQ(found.censorParent->Scale().x, 1);
    EXPECT_GT(found.Label->color().a, 0);
    Wait(1.2);
    EXPECT_EQ(found.censorParent->Scale().x, 0);
    // The lines found before show their words, with no bar.
    EXPECT_FALSE(Seen(*Lines()[4]->censorParent));
    EXPECT_TRUE(Covered(*Lines()[5]));
}

// Excerpts are saved by their index in the whole configured list, while a language shows just the
// ones it has. With index 1 in French alone, the collected index 2 stands in row 1 of the English
// screen, and 8 - 1 - 1 = 6 are left to find.
TEST_F(EventMessageTest, AnExcerptIsKnownByItsPlaceInTheWholeListWhateverTheLanguageLacks) {
    std::vector<LocalizedExcerpt>& excerpts = PersistentData::LiveEventConfigs()->LocalizedExcerpts;
    const LocalizedExcerpt english = excerpts[1];
    excerpts[1] = {{{"fr", "seulement en français"}}};
    Collect({2});
    Orvane::LiveEvents::LiveEventModel& model = *LiveEventController::Instance()->Model;
    EXPECT_THAT(model.ExcerptsToBeCollected(), testing::ElementsAre(0, 3, 4, 5, 6, 7));
    EXPECT_EQ(model.CollectedCount(), 1);

    Open(false);
    ASSERT_EQ(Lines().size(), EXCERPTS - 1);
    EXPECT_EQ(Lines()[1]->Label->text(), fmt::format("{0} line 2", TITLE));
    EXPECT_FALSE(Covered(*Lines()[1]));
    EXPECT_TRUE(Covered(*Lines()[0]));
    EXPECT_TRUE(Covered(*Lines()[2]));
    Screen().Hide();
    Wait(1);

    // In a language that has every excerpt, as on another device, the same one is uncovered.
    excerpts[1] = english;
    Open(false);
    ASSERT_EQ(Lines().size(), EXCERPTS);
    // Row 1 is now index 1, which was never collected, and index 2 has moved down to row 2.
    EXPECT_TRUE(Covered(*Lines()[1]));
    EXPECT_FALSE(Covered(*Lines()[2]));
    Screen().Hide();
    Wait(1);

    excerpts[1] = {{{"fr", "seulement en français"}}};
    model.CollectAll();
    // Index 1 stays out, because the current language has no text for it, and the event still
    // counts as completed.
    EXPECT_THAT(Record().ExcerptsCollected, testing::ElementsAre(0, 2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(Record().HasCompleted);
}

TEST_F(EventMessageTest, TheCompleteMessageCelebratesOnlyTheFirstTime) {
    // Only the screen's sounds come from its player.
    const auto sounding = [] {
        return std::ranges::any_of(View().SoundPlayer->Owner().GetAll<AudioSource>(), &AudioSource::IsPlaying);
    };
    CollectAll();
    // The top ornament has come; the bottom one has not.
    const Platform::Path top = LiveEventImageDownloader::Instance()->TopIconLocalPath();
    // Placed where the downloader keeps it, so the screen finds it without a download. The size
    // matters below: 640 x 180 is shown at 0.7 of its size, which gives 448 x 126.
    Platform::Files::Current().Replace(top, Bitmap::Blank({640, 180}).EncodePng());
    Screen().Show(false, {});
    Step();
    EXPECT_TRUE(sounding());
    EXPECT_TRUE(Record().ShownCompleteMessage);
    Wait(0.5);
    EXPECT_TRUE(Seen(*View().SaveButton) && Seen(*View().ShareButton));
    EXPECT_EQ(View().TopIconImage->Color.a, 1);
    EXPECT_EQ(View().TopIconImage->Owner().Size(), Vec2(448, 126));
    EXPECT_EQ(View().BottomIconImage->Color.a, 0);

    Screen().Hide();
    // The sound has to die away first, or the check after the second opening could hear the first
    // one.
    ASSERT_TRUE(WaitUntil([&] { return !sounding(); }));
    Screen().Show(false, {});
    Step();
    EXPECT_FALSE(sounding());
    EXPECT_FALSE(Seen(*View().SaveButton));
}

// Covers both outcomes of the proceed button. Before the picture is kept, it brings up the close
// popup over a screen that stays; once isScreenshotSavedOrShare is set, it hides the screen and
// goes on to the reward.
TEST_F(EventMessageTest, ClosingACompleteMessageAsksToKeepItUnlessItWasKept) {
    CollectAll();
    Open(false);
    Tap(View().btnProceedPopupButton->Owner());
    Wait(0.5);
    EXPECT_NE(Current<LiveEventClosePopUp>(), nullptr);
    EXPECT_TRUE(Screen().IsShown()) << "the popup hides the screen itself";
    Back();
    Wait(1);

    Tap(View().SaveButton->Owner());
    Wait(1);
    EXPECT_TRUE(View().CloseButton->isScreenshotSavedOrShare);
    Tap(View().btnProceedPopupButton->Owner());
    Wait(0.5);
    EXPECT_NE(Current<LiveEventRewardPopUp>(), nullptr);
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(View().CloseButton->isScreenshotSavedOrShare);
}

TEST_F(EventMessageTest, SavingFromTheClosePopupKeepsThePictureThenHidesThenRewards) {
    CollectAll();
    Open(false);
    Tap(View().btnProceedPopupButton->Owner());
    Wait(1);
    Tap(InPopUp("Save"));
    const Platform::Path picture = Platform::Gallery::Current().Root / "Orvane/Lantern Walk.jpg";

    // The waits add up from the tap on Save: controls still there at 0.2 s, gone at 0.3 s, file
    // written with the screen still up at 1.4 s, screen hidden at 1.6 s, reward popup present at
    // 2.1 s. A changed delay shifts the checks after it.
    Wait(0.2);
    EXPECT_TRUE(Seen(*View().SaveButton)) << "nothing is taken before 0.25 s";
    Wait(0.1);
    EXPECT_FALSE(Seen(*View().SaveButton)) << "the controls leave the picture";
    Wait(1.1);
    EXPECT_TRUE(Platform::Files::Current().Exists(picture));
    EXPECT_TRUE(Screen().IsShown());
    Wait(0.2);
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_EQ(Current<LiveEventRewardPopUp>(), nullptr);
    Wait(0.5);
    EXPECT_NE(Current<LiveEventRewardPopUp>(), nullptr);
}

class EventRewardTest : public EventMessageTest {
protected:
    // Unequal rewards of 2 and 5 make a mix-up of the two types visible, and an inventory of 1 for
    // each type gives known totals. ShownCompleteMessage is set to leave out the first-time
    // celebration.
    EventRewardTest() {
        PersistentData::LiveEventConfigs()->PowerUpRewards = {{PowerUpType::Overload, 2}, {PowerUpType::Compass, 5}};
        CollectAll();
        Record().ShownCompleteMessage = true;
        for (const PowerUpType type : POWER_UP_TYPES) {
            PowerUps().SetNumberOfPowerUpInventory(type, 1);
        }
    }

    static PowerUpsController& PowerUps() { return *PowerUpsController::Instance(); }
    static std::pair<int, int> Inventories() {
        return {PowerUps().GetPowerUpInventory(PowerUpType::Overload),
                PowerUps().GetPowerUpInventory(PowerUpType::Compass)};
    }

    void OpenReward() {
        PopUpsManager::ShowPopUp(PopUpType::EventReward);
        Wait(1);
    }
};

TEST_F(EventRewardTest, PaysEachRewardOnceWhicheverWayItCloses) {
    const struct {
        std::string_view Way;
        std::function<void(EventRewardTest&)> Close;
    } ways[] = {
        {"collect", [](EventRewardTest& test) { test.Tap(InPopUp("Collect")); }},
        {"dismiss", [](EventRewardTest& test) { test.Tap(InPopUp("Dismiss")); }},
        {"back", [](EventRewardTest& test) { test.Back(); }},
    };
    for (const auto& [way, close] : ways) {
        // Cleared for each way, since the first payment sets it and the popup would then pay
        // nothing. The inventories are read again because they grow: 1 and 1, then 3 and 6, then 5
        // and 11.
        Record().RewardsGranted = false;
        const auto [overload, compass] = Inventories();
        OpenReward();
        close(*this);
        Wait(1);
        EXPECT_EQ(Inventories(), std::pair(overload + 2, compass + 5)) << way;
        EXPECT_TRUE(Record().RewardsGranted) << way;
        EXPECT_FALSE(PopUpsManager::CurrentPopUp) << way << ": the popup is gone";

        OpenReward();
        Back();
        Wait(1);
        EXPECT_EQ(Inventories(), std::pair(overload + 2, compass + 5)) << way << ": not again for the same event";
    }
}

TEST_F(EventRewardTest, AMessageReadAgainAfterItsRewardGoesOnWithoutPopups) {
    Record().RewardsGranted = true;
    Open(false);
    Tap(View().btnProceedPopupButton->Owner());
    Wait(1);
    EXPECT_FALSE(PopUpsManager::CurrentPopUp);
    EXPECT_FALSE(Screen().IsShown());
}

// A type missing from the configuration counts as 0: Overload goes from 1 to 1 + 2 = 3 and Compass
// keeps its 1.
TEST_F(EventRewardTest, ARewardThatTheConfigurationLacksIsNone) {
    PersistentData::LiveEventConfigs()->PowerUpRewards = {{PowerUpType::Overload, 2}};
    EXPECT_EQ(LiveEventRewardPopUp::Reward(PowerUpType::Compass), 0);
    OpenReward();
    EXPECT_EQ(Current<LiveEventRewardPopUp>()->CompassCounter->Content, "0");
    Tap(InPopUp("Collect"));
    Wait(1);
    EXPECT_EQ(Inventories(), std::pair(3, 1));
}

TEST_F(EventRewardTest, CountsFromOutsideAreBoundedWhereTheyAreRead) {
    // The extreme counts are accepted here and bounded on reading: -1000000 becomes 0 and
    // 2147483647 becomes MAX_POWER_UPS.
    ASSERT_TRUE(PersistentData::LiveEventConfigs()->ApplyJson(
        R"({"PowerUpRewards": [{"PowerUpType": 0, "Count": -1000000}, {"PowerUpType": 1, "Count": 2147483647}]})"));
    Orvane::Save::PlayerSave::Instance()->PowerUpsSave() = Json::Read<Orvane::Save::PowerUpsSaveData>(
        R"({"PowerUpsData": [{"PowerUpType": 0, "Inventory": 2147483647}, {"PowerUpType": 1, "Inventory": 1}]})");
    OpenReward();
    EXPECT_EQ(Current<LiveEventRewardPopUp>()->OverloadCounter->Content, "0");
    EXPECT_EQ(Current<LiveEventRewardPopUp>()->CompassCounter->Content, std::to_string(MAX_POWER_UPS));
    Tap(InPopUp("Collect"));
    Wait(1);
    // Overload had 2147483647 and gains 0, Compass had 1 and gains MAX_POWER_UPS, so both end at
    // the limit. With unbounded counts, 1 + 2147483647 would overflow an int.
    EXPECT_EQ(Inventories(), std::pair(MAX_POWER_UPS, MAX_POWER_UPS));
}

/// On the disk, so that every file written can be found.
class EventPictureTest : public EventMessageTest {
protected:
    // Scratch is a member, so it exists by the time this body runs. The folders are redirected
    // before Open, so what the screen writes lands under Scratch.
    EventPictureTest() {
        Platform::Files::Install<Platform::DiskFiles>();
        Platform::Folders::Current().Data = Scratch.Path / "data";
        Platform::Folders::Current().Cloud = Scratch.Path / "cloud";
        Platform::Gallery::Current().Root = Scratch.Path / "pictures";
        Platform::Settings::Install(Platform::TextTable{{"play_store_url", "https://play.example/orvane"}});
        CollectAll();
        Open(false);
    }

    void Keep(bool share) {
        share ? Screen().SaveAndShareScreenshot() : Screen().SaveScreenshot();
        Wait(0.5);
    }

    /// Every picture written under the test's folder, relative to the album.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Scratch.Path)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (name.ends_with(".jpg") || name.ends_with(".png"))) {
                // The search covers the whole test folder, so a picture outside the album is found
                // too. One in the data folder would be listed as ../../data/x.png, with a parent
                // path that the tests notice.
                found.push_back(entry.path().lexically_relative(Scratch.Path / "pictures/Orvane").string());
            }
        }
        return found;
    }

    TempFolder Scratch;
};

// The saved picture is a JPEG and the shared one a PNG with a prefix, so neither overwrites the
// other. Sharing also fills the clipboard, with the store address from the fixture's settings.
TEST_F(EventPictureTest, SavesAndSharesUnderTheEventsName) {
    Keep(false);
    Keep(true);
    EXPECT_THAT(Pictures(), testing::UnorderedElementsAre("Lantern Walk.jpg", "orvane_Lantern Walk.png"));
    const std::optional<std::string> saved =
        Platform::Files::Current().Read(Scratch.Path / "pictures/Orvane/Lantern Walk.jpg");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(Bitmap::Decode(*saved));
    EXPECT_EQ(Platform::Clipboard::Current().Text,
              LocalizationManager::GetMessage("SHARE_TEXT") + "\nPlay Store: https://play.example/orvane");
    EXPECT_TRUE(Seen(*View().SaveButton)) << "the controls come back";
    EXPECT_TRUE(Seen(*View().Notice));
}

TEST_F(EventPictureTest, AHostileTitleWritesOnlyInsideTheAlbum) {
    const std::string titles[] = {"../../x", "a/b\\c", "bell\x07line\nend", std::string(300, '.')};
    for (const std::string& title : titles) {
        // The file names come from the title in the record. Four titles with two pictures apiece
        // must give eight files; two titles reduced to the same name would leave fewer.
        Record().Title = title;
        Keep(false);
        Keep(true);
    }
    const std::vector<std::string> pictures = Pictures();
    EXPECT_EQ(pictures.size(), 8U);
    for (const std::string& picture : pictures) {
        EXPECT_EQ(std::filesystem::path(picture).parent_path(), "") << picture;
        // A leading dot would hide the file on Unix-like systems; the title of 300 dots tries
        // this.
        EXPECT_FALSE(picture.starts_with(".")) << picture;
    }
}

} // namespace
