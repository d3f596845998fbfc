/*
 * Plays through the level selector: turning story cards, opening a road map, scrolling it and
 * starting levels. The fixture starts the game, reads the opening dialogue and completes pack "t".
 * Each test then wins what it needs, opens the selector on a level and works it with taps and
 * drags. The last test instead stores a finished save before the game starts, because it needs a
 * map that appears before any level was played.
 */
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/save/save_service.h"
#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/mood_controller.h"
#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/level_selector_controller.h"
#include "menus/selector/road_map.h"
#include "menus/selector/story_board.h"
#include "tests/player/dialogue_reader.h"
#include "tests/player/game_test.h"

namespace {

class LevelSelectorTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Wait(2);
        ReadDialogue(*this);
        Win("t", Packs().NumLevels("t"));
    }

    static LevelPacksModel& Packs() { return *LevelPacksModel::Instance(); }
    static LevelSelectorController& Selector() { return *LevelSelectorController::Instance(); }
    // Takes fractions of the screen, so (0.5, 0.5) is its centre at any resolution.
    static Vec2 At(float x, float y) { return Screen::Size() * Vec2(x, y); }

    static void Win(const std::string& pack, int levels) {
        // Levels count from one: Win("0", 3) completes levels 1, 2 and 3, and a count of zero
        // completes none.
        for (int level = 1; level <= levels; ++level) {
            Packs().SetLevelCompleted(pack, level, 0, 2);
        }
    }
    void Open(const LevelID& level) {
        GameManager::Instance()->LoadLevelSelector(level);
        Wait(4);
    }
    void TapAndWait(Vec2 point) {
        Tap(point);
        Wait(2);
    }
};

TEST_F(LevelSelectorTest, PagesOpensAMapAndStartsOnlyALevelThatIsReached) {
    Win("0", 1);
    Open({"0", 2});
    // Closes the map that Open brought up, leaving the story cards to be paged.
    Back();
    Wait(2);
    EXPECT_EQ(Scenes::Find<RoadMap>(), nullptr);

    Drag(At(0.8f, 0.5f), At(0.3f, 0.5f), 0.2);
    Wait(2);
    EXPECT_EQ(Selector().CurrentStoryID, "1");
    TapAndWait(At(0.5f, 0.5f));
    EXPECT_EQ(Scenes::Find<RoadMap>(), nullptr) << "a locked story has no map";

    // A tap near the left edge turns back one story, as the drag to the left turned forward.
    TapAndWait(At(0.05f, 0.5f));
    EXPECT_EQ(Selector().CurrentStoryID, "0");
    TapAndWait(At(0.5f, 0.5f));
    // Only level 1 is won, so level 2 is the one to play and level 3 is out of reach. The tap must
    // leave the selector open.
    Tap(Named("Level 3"));
    Wait(2);
    ASSERT_TRUE(Selector().LevelSelectorOpened());
    Tap(Named("Level 1"));
    Wait(4);
    EXPECT_FALSE(Selector().LevelSelectorOpened());
    EXPECT_EQ(*PersistentData::CurrentLevel, (LevelID{"0", 1}));
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(LevelSelectorTest, AMapFollowsTheFingerAndADragStartsNoLevel) {
    Open({"t", 1});
    Object& content = *Scenes::Find<RoadMapScroll>()->Content;
    // Makes the map long enough to leave room for the drag and for the glide after it.
    content.SetSizeDelta({0, 6000});
    const Object& point = Named("Level 3");
    const Vec2 from = EventSystem::ScreenRect(point).Centre();
    // The press lands on a level's button, so a release taken for a tap would start that level.
    Press(from);
    MoveTo(from - Vec2(0, 300), 0.2);
    EXPECT_NEAR(EventSystem::ScreenRect(point).Centre().y, from.y - 300, 1);

    Release();
    Wait(3);
    const float rest = content.AnchoredPosition().y;
    // The bound lies beyond the 300 of the drag itself, to ask that the map glides on after the
    // release. The second reading, a second later, asks that it has come to rest.
    EXPECT_LT(rest, -350);
    Wait(1);
    EXPECT_EQ(content.AnchoredPosition().y, rest);
    EXPECT_TRUE(Selector().LevelSelectorOpened());
}

TEST_F(LevelSelectorTest, TheArrowOfTheLevelToPlayStandsBesideItOnThePathInItsLight) {
    Win("0", 3);
    Open({"0", 4});
    // The last story's highlight, which differs from the first's.
    const StoryColors& last = *PersistentData::LevelSelectorColorData()->GetStoryColors("2");
    LevelSelectorColorController::OnColorChanged.Raise(last);
    Wait(LevelSelectorColorController::ColorLerpTime);
    const RoadMap& map = *Scenes::Find<RoadMap>();
    const auto& selected = *map.RoadMapPointContainer->Find("Level 4")->Get<RoadMapLevelButton>();
    const Vec2 centre = selected.Owner().Position();
    const Vec2 tip = selected.Arrow->ChildAt(0).Position();
    const Vec2 next = map.RoadMapPointContainer->Find("Level 5")->Position();
    // The tip must stay nearer to its own level than to the next, within 40% of the way between
    // them.
    EXPECT_LT(glm::distance(tip, centre), 0.4f * glm::distance(next, centre));
    EXPECT_EQ(selected.ArrowHead->Color, last.GetColor(RoadMapLevelButton::BUTTON_HIGHLIGHT_KEY));
    float offPath = INFINITY;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. With fewer
    // than two points offPath stays infinite and the check below fails.
    for (std::size_t i = 0; i + 1 < map.RoadMapPoints.size(); ++i) {
        const Vec2 from = map.RoadMapPoints[i]->Owner().Position();
        const Vec2 run = map.RoadMapPoints[i + 1]->Owner().Position() - from;
        // Projects the tip onto the segment and clamps the result to its ends. With from (0, 0),
        // run (10, 0) and tip (12, 1), the ratio 120 / 100 is cut to 1, so the distance is
        // measured to (10, 0) and not to a point beyond the segment.
        const float along = std::clamp(glm::dot(tip - from, run) / glm::dot(run, run), 0.0f, 1.0f);
        offPath = std::min(offPath, glm::distance(tip, from + along * run));
    }
    // The tolerance grows with the arrow's distance from its level, so it does not depend on the
    // screen's scale.
    EXPECT_LT(offPath, 0.1f * glm::distance(tip, centre));
}

TEST_F(LevelSelectorTest, ACardReadsCompletedOnlyOnceItsLastLevelIsWon) {
    const int last = Packs().NumLevels("0");
    Win("0", last - 1);
    Open({"0", last});
    Back();
    Wait(1);
    const PHTextMesh& stage = *Scenes::Find<StoryBoardText>()->StageText;
    // Both numbers are the last level while that level is still to be won: a story of 12 levels
    // reads "Stage 12-12".
    EXPECT_EQ(stage.text(), fmt::format("Stage {0}-{0}", last)) << "as the card first shows";
    // Redraws the card with nothing newly won, to show that a refresh alone does not turn it to
    // "COMPLETED".
    GameManager::OnRefresh.Raise();
    EXPECT_EQ(stage.text(), fmt::format("Stage {0}-{0}", last));
    Win("0", last);
    GameManager::OnRefresh.Raise();
    EXPECT_EQ(stage.text(), "COMPLETED");
}

TEST_F(LevelSelectorTest, AFinishedStoryTurnsToTheNextAndAnnouncesInfiniteMode) {
    Win("0", Packs().NumLevels("0"));
    GameManager::Instance()->StoryFinished({"0", Packs().NumLevels("0")});
    Wait(2);
    // A tap on the right edge would normally turn the page. Here it comes while the finished story
    // is still being shown off, and must change nothing.
    TapAndWait(At(0.95f, 0.5f));
    EXPECT_EQ(Selector().CurrentStoryID, "0");
    // The turn has to come by itself, and is over only when the selector takes input again.
    ASSERT_TRUE(WaitUntil([] { return Selector().CurrentStoryID == "1" && Selector().Interactable; }));
    EXPECT_TRUE(WaitUntil([] { return PlayerSave::Instance()->ShownInfinitePopUp(); }));
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(LevelSelectorTest, AReturnToALockedStoryShowsItsCard) {
    Open({"1", 1});
    EXPECT_EQ(Selector().CurrentStoryID, "1");
    // Nothing in story "0" is won, so story "1" is locked and its card stands in place of a map.
    EXPECT_EQ(Scenes::Find<RoadMap>(), nullptr);
    EXPECT_NE(Scenes::Find<StoryBoard>(), nullptr);
    EXPECT_TRUE(Selector().Interactable);
}

// With the story's first levels won, the game starts on its road map, and no level has set a mood yet.
using FirstMapTest = GameTest;

TEST_F(FirstMapTest, AMapShownBeforeAnyLevelLightsItsWindowsInItsStorysMood) {
    Orvane::Save::CloudSaveData save;
    for (const auto& [pack, won] : {std::pair{"t", 4}, std::pair{"0", 3}}) {
        auto& record = save.LevelPackagesSave.GetPack(pack);
        record.IsUnlocked = true;
        for (int level = 1; level <= won; ++level) {
            record.GetLevel(level).IsCompleted = true;
        }
    }
    // The save must be in place before Start, so that the game comes up with these levels already
    // won.
    PlayerPrefsService(PlayerSave::CLOUD_KEY).SetSave(PlayerSave::GetEncryptedString(&save));
    Start();
    Wait(4);
    const RoadMap* map = Scenes::Find<RoadMap>();
    ASSERT_NE(map, nullptr);
    // Guards the premise: had a mood been set already, the colour below could have come from it.
    ASSERT_FALSE(*MoodController::Initialized);
    const Color pane = map->Owner().Find("Pane")->Get<Image>()->Color;
    const Color lit = *MoodController::GetMood("Harbour", "Ember")->Color(ColorTags::LIGHTS_ON_LIGHT);
    // Alpha is evened out on both sides, so only the colour itself is compared.
    EXPECT_EQ(pane.WithAlpha(1), lit.WithAlpha(1));
}

} // namespace
