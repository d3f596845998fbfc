/*
 * Plays real levels in the full game and follows whispers from their spawn to their catch, escape
 * or removal. The fixture starts the game, announces an event with three excerpts and tunes the
 * spawning so that chance plays no part. Tests load a level, wait for a whisper, then tap it or
 * let it go. The controller, its model and the saved record are shared by the whole game, so a
 * test reads its results from them. A derived fixture does the same with the developer's keys.
 */
#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "gameplay/cells/inode.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/hud/in_game_ui.h"
#include "services/social/social_services_container.h"
#include "story/live_events/excerpt_controller.h"
#include "story/live_events/whisper_controller.h"
#include "story/live_events/whisper_view.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"

using Orvane::AchievmentsData;
using Orvane::Save::LiveEventSaveData;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

namespace {

constexpr std::string_view TITLE = "Lantern Walk";

/// On a board of infinite mode, in an event that runs all month, where every level of the day but its first is sure
/// to bring a whisper, a second or two in.
class WhisperControllerTest : public GameTest {
protected:
    // The game has to be running with a board before the tuning and the controller can be reached.
    // The level it opens with already counts as one of the day's.
    explicit WhisperControllerTest(HostOptions options = DefaultOptions()) : GameTest(std::move(options)) {
        Start();
        Player.WaitForBoard();
        LiveEventConfigs& event = *PersistentData::LiveEventConfigs();
        event.LocalizedEventTitles = {{"en", std::string(TITLE)}};
        for (const char* line : {"The lamps remember.", "Follow the light uphill.", "Not for me."}) {
            event.LocalizedExcerpts.push_back({{{"en", line}}});
        }
        event.EventStartDate = "2030-06-01 00:00:00";
        event.EventFinishDate = "2030-06-30 00:00:00";
        WhisperControllerConfigs& tuning = *PersistentData::WhisperControllerConfigs();
        tuning.waitTime = {1, 1};
        tuning.cooldownBeforeSpawningWhisper = 1;
        tuning.maxWhispersPerLevel = 2;
        // The chance on the day's first level is one minus this value, here 0, and on later ones
        // it grows from this value, here capped at 1.
        tuning.whisperSpawnProbability = 1;
        Whispers().OnCollected.Add([this] { ++Collected; });
    }

    void PlayInfinite(int level = 4) {
        GameManager::Instance()->LoadGameplay({"Infinite_1", level});
        Player.WaitForBoard();
    }

    /// Waits for the next whisper to wake, and returns it.
    WhisperView& NextWhisper() {
        // A function that returns a value cannot use ASSERT, so a missing whisper is reported with
        // EXPECT.
        EXPECT_TRUE(WaitUntil([] { return Flying(); }, 4)) << "no whisper came";
        return *Whispers().View();
    }
    /// Waits for it to come in from the side, where a finger can reach it.
    WhisperView& WhisperInReach() {
        WhisperView& whisper = NextWhisper();
        // Half the crossing is the limit, which leaves the other half for the test to tap in.
        EXPECT_TRUE(WaitUntil([&] { return OnScreen(whisper.Owner()); }, Whispers().OnScreenDuration / 2));
        return whisper;
    }

    static bool Flying() {
        // The view may not exist before the first whisper, and it stays behind hidden after one
        // has gone, so all three conditions are needed.
        const WhisperView* view = Whispers().View();
        return Model().WhisperSpawned && view && !view->Hidden;
    }
    static bool OnScreen(const Object& object) {
        // The centre decides: a whisper whose edge shows while its centre is still outside does
        // not count.
        const Vec2 centre = EventSystem::ScreenRect(object).Centre();
        return Rect{{0, 0}, Screen::Size()}.Contains(centre);
    }

    static WhisperController& Whispers() { return *WhisperController::Instance(); }
    static Orvane::LiveEvents::WhisperModel& Model() { return *Whispers().Model; }
    static LiveEventSaveData& Record() { return PlayerSave::Instance()->LiveEventSaveData(); }
    static ExcerptView& Box() { return *ExcerptController::Instance()->View; }

    BoardPlayer Player{*this};
    int Collected = 0;
};

TEST_F(WhisperControllerTest, StoryLevelsCountTowardsTheChanceButBringNone) {
    // Read after the fixture's opening level, so the checks below count from there.
    const int before = Record().DayLevelCount;
    GameManager::Instance()->LoadGameplay({"0", 2});
    Player.WaitForBoard();
    EXPECT_EQ(Record().DayLevelCount, before + 1);
    EXPECT_FALSE(Whispers().IsSpawnPending());
    // The absence of a pending spawn is confirmed by waiting longer than a whisper would take to
    // come.
    Wait(4);
    EXPECT_FALSE(Model().WhisperSpawned);

    PlayInfinite();
    EXPECT_EQ(Record().DayLevelCount, before + 2);
    NextWhisper();
}

TEST_F(WhisperControllerTest, AWhisperThatGetsAwayIsFollowedByAnotherUpToTheLevelsMaximum) {
    PlayInfinite();
    WhisperView& whisper = NextWhisper();
    Wait(Whispers().OnScreenDuration / 2);
    EXPECT_TRUE(OnScreen(whisper.Owner())) << "half way across";
    // The extra tenth of a second carries the wait just past the end of the crossing.
    Wait(Whispers().OnScreenDuration / 2 + 0.1);
    EXPECT_FALSE(Model().WhisperSpawned);
    EXPECT_TRUE(whisper.Hidden);
    EXPECT_TRUE(Whispers().IsSpawnPending());

    // Comparing addresses shows that the second whisper reuses the first one's object.
    EXPECT_EQ(&NextWhisper(), &whisper) << "the figure is kept";
    EXPECT_EQ(Model().SpawnCount, 2);
    // Long enough for the second to leave and a third to appear, were the maximum of two not
    // reached.
    Wait(Whispers().OnScreenDuration + 3);
    EXPECT_FALSE(Model().WhisperSpawned);
    EXPECT_FALSE(Whispers().IsSpawnPending());
    EXPECT_EQ(Collected, 0);
}

TEST_F(WhisperControllerTest, ItsSparksAreShedFromAPointThatCurlsAboutIt) {
    PlayInfinite();
    const Object& shedding = *NextWhisper().Owner().Find("Shedding");
    float farthest = 0;
    std::set<std::pair<int, int>> visited;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const Vec2 at = shedding.LocalPosition();
        farthest = std::max(farthest, glm::length(at));
        // Positions are cut to whole units, so a tremble within one unit adds nothing to the set.
        // More than twenty entries mean that the point really travels.
        visited.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    EXPECT_GT(farthest, 10);
    EXPECT_GT(visited.size(), 20u);
}

TEST_F(WhisperControllerTest, ATapSendsTheWhisperToTheBoxWhichShowsAnExcerptNotYetFound) {
    Record().Title = TITLE;
    // With 0 and 2 found, only excerpt 1 of the three is left, which makes the choice certain.
    Record().ExcerptsCollected = {0, 2};
    PlayInfinite(7);
    WhisperView& whisper = WhisperInReach();
    Tap(whisper.Owner());
    EXPECT_EQ(Collected, 1);
    EXPECT_EQ(PlayerSave::Instance()->TotalWhisperCollected(), 1);
    EXPECT_EQ(Record().LastWhisperCollectedOnLevel, 7);
    EXPECT_THAT(
        SocialServicesContainer::Instance()->LocalAchievementData(),
        Contains(AllOf(Field(&AchievmentsData::name, "Good Listener"), Field(&AchievmentsData::percentCompleted, 2.0))))
        << "one of the fifty whispers";
    EXPECT_EQ(Model().LastWhisperCollectedIndexInLevel(), -1) << "until it reaches the box";

    Wait(WhisperController::FLY_TO_BOX_TIME + ExcerptView::FADE_TIME + 0.1);
    EXPECT_EQ(Model().LastWhisperCollectedIndexInLevel(), 1);
    // The new index is added at the end, so the order is that of finding, not of the message.
    EXPECT_THAT(Record().ExcerptsCollected, ElementsAre(0, 2, 1));
    EXPECT_EQ(Box().ExcerptText->text(), "Follow the light uphill.");
    EXPECT_FLOAT_EQ(Box().CanvasGroup->Alpha, 1);
    EXPECT_LT(glm::distance(EventSystem::ScreenRect(whisper.Owner()).Centre(),
                            EventSystem::ScreenRect(*Box().RectTransform).Centre()),
              1.0f)
        << "the whisper went into the box";
    EXPECT_TRUE(whisper.Hidden);

    // The box goes by itself, and no other whisper comes to this level.
    Wait(Box().Duration + ExcerptView::FADE_TIME);
    EXPECT_FLOAT_EQ(Box().CanvasGroup->Alpha, 0);
    // The level's maximum is two and one whisper has come, so it is the catch that keeps a second
    // away.
    Wait(3);
    EXPECT_FALSE(Model().WhisperSpawned);
    EXPECT_EQ(Collected, 1);
}

TEST_F(WhisperControllerTest, ATapOnTheBoxPutsItAway) {
    PlayInfinite();
    Tap(WhisperInReach().Owner());
    Wait(WhisperController::FLY_TO_BOX_TIME + ExcerptView::FADE_TIME + 0.1);
    ASSERT_FLOAT_EQ(Box().CanvasGroup->Alpha, 1);
    // On a tall board the box lies over the top row: the tap there is the box's alone.
    const Int2 start = BoardPlayer::Solution().front();
    Object& box = *Box().RectTransform;
    // The box is moved over the cell where the solution starts, so one tap falls on both.
    box.SetPosition(EventSystem::ScreenToWorld(box, BoardPlayer::ScreenPoint(start)));
    Tap(box);
    Wait(ExcerptView::FADE_TIME + 0.05);
    EXPECT_FLOAT_EQ(Box().CanvasGroup->Alpha, 0);
    EXPECT_EQ(GameplayController::Instance()->LineEnd(), nullptr) << "the line did not start under the box";

    // Once it has gone, the cell beneath answers again.
    Player.Tap(start);
    // Shows that this cell can start a line, so the null above was the box's doing.
    EXPECT_EQ(GameplayController::Instance()->LineEnd(), &BoardPlayer::Cell(start));
}

TEST_F(WhisperControllerTest, GoingHomeTakesTheWhisperAwayAndCallsOffTheNext) {
    PlayInfinite();
    WhisperView& whisper = NextWhisper();
    InGameUI::Instance()->OnHomePressed();
    // Checked without a step in between: the whisper is gone as soon as the press returns.
    EXPECT_FALSE(Model().WhisperSpawned);
    EXPECT_TRUE(whisper.Hidden);
    EXPECT_FALSE(Whispers().IsSpawnPending());
    Wait(Whispers().OnScreenDuration + 3);
    EXPECT_FALSE(Model().WhisperSpawned);
}

TEST_F(WhisperControllerTest, ALevelThatReplacesAnotherInMidFlightTakesItsWhisperAway) {
    PlayInfinite();
    WhisperView& whisper = NextWhisper();
    // The board is not waited for, so the checks below see the state right after the load call.
    GameManager::Instance()->LoadGameplay({"Infinite_1", 5});
    EXPECT_TRUE(whisper.Hidden);
    // A hidden whisper must not take taps meant for the new board.
    EXPECT_FALSE(whisper.TouchTarget->Enabled());
    NextWhisper();
}

// Options must be passed up through the constructor, because the base starts the game in its own.
class WhisperKeysTest : public WhisperControllerTest {
protected:
    WhisperKeysTest() : WhisperControllerTest(Developer()) {}

    // Static, since it is called before the base object exists.
    static HostOptions Developer() {
        HostOptions options = DefaultOptions();
        options.Developer = true;
        return options;
    }
    void Press(std::string_view key) { Tap(Named(key)); }
};

TEST_F(WhisperKeysTest, TheDevelopersKeysBringAWhisperAndFillTheMessage) {
    // A maximum of zero stops whispers from coming by themselves, so the one that appears later is
    // the key's.
    PersistentData::WhisperControllerConfigs()->maxWhispersPerLevel = 0;
    PlayInfinite();
    Wait(3);
    ASSERT_FALSE(Model().WhisperSpawned);
    Press("Whisper Now");
    NextWhisper();

    Press("All But One Excerpt");
    EXPECT_EQ(Model().ExcerptsToBeCollected().size(), 1U);
    Press("Whole Message");
    EXPECT_TRUE(Record().HasCompleted);
    // The total equals the three excerpts that the fixture announced.
    EXPECT_EQ(Record().TotalWhispersCollected, 3);
}

} // namespace
