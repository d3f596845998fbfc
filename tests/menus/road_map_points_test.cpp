/*
 * Checks the road map's points and the colours that follow the story on show. The set-up completes
 * the tutorial pack and the first two levels of the first story, and both suites start from that
 * progress. One reads the points and the filled line from an opened map; the other calls the
 * colour controller directly and compares materials during and after a blend.
 */
#include "flow/game/game_manager.h"
#include "flow/progress/level_packs_model.h"
#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/road_map.h"
#include "menus/selector/road_map_points.h"
#include "tests/player/dialogue_reader.h"
#include "tests/player/game_test.h"

namespace {

class RoadMapPointsTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Wait(2);
        // The dialogue is read to its end first, so that it does not stand in the way of the menu.
        ReadDialogue(*this);
        LevelPacksModel& packs = *LevelPacksModel::Instance();
        // Levels are numbered from 1, so the last one equals the number of levels and the loop
        // includes it.
        for (int level = 1; level <= packs.NumLevels("t"); ++level) {
            packs.SetLevelCompleted("t", level, 0, 0);
        }
        // Two levels of the first story won, with one firefly and with three.
        packs.SetLevelCompleted("0", 1, 0, 1);
        packs.SetLevelCompleted("0", 2, 0, 3);
    }

    /// Opens the first story's map as the menu shows it with this level to play.
    RoadMap& OpenMap(int current) {
        GameManager::Instance()->LoadLevelSelector({"0", current});
        Wait(4);
        // The selector opens on the story's card, and a tap in the middle of the screen leads on
        // to its map.
        Tap(Screen::Size() / 2.0f);
        Wait(3);
        RoadMap* map = Scenes::Find<RoadMap>();
        if (!map) {
            throw std::runtime_error("the map did not open");
        }
        return *map;
    }

    static const RoadMapLevelButton& LevelPoint(const RoadMap& map, int level) {
        for (const Ref<IRoadMapPoint>& point : map.RoadMapPoints) {
            // The kind of point is tested first, because the cast below is to a reference and
            // would throw for a point that is no level button.
            if (point->IsLevel() && point->Level == level) {
                return dynamic_cast<const RoadMapLevelButton&>(*point);
            }
        }
        throw std::runtime_error("no point for the level");
    }
    static int LitFireflies(const RoadMapLevelButton& point) {
        // A firefly counts as lit when its colour equals the point's enabled colour, so the result
        // is what the player sees and not what the save says.
        return static_cast<int>(std::ranges::count_if(
            point.Fireflies, [&](const Ref<Image>& firefly) { return firefly->Color == point.FireflyEnabledColor; }));
    }
    static float Fill(const RoadMap& map) {
        return map.RoadMapLines->FilledLine->Material->GetFloat(Material::LINE_FILL);
    }
};

TEST_F(RoadMapPointsTest, WonLevelsAreLitWithTheirFirefliesAndAReplayLeavesSelectionAndFillAtTheLevelToPlay) {
    using State = RoadMapPointState;
    std::optional<float> fillAtTheLevelToPlay;
    // Level 3 is the next one to win and level 1 is a replay. The table of expected points is the
    // same for both, so opening the map for a replay must not move the selection back to level 1.
    for (const int current : {3, 1}) {
        const RoadMap& map = OpenMap(current);
        // The first pass stores the fill for level 3; later passes keep that value, because
        // value_or returns what is already held.
        fillAtTheLevelToPlay = fillAtTheLevelToPlay.value_or(Fill(map));
        const struct {
            int Level;
            State Expected;
            int Lit;
        } points[] = {{1, State::Unlcoked, 1}, {2, State::Unlcoked, 3}, {3, State::Selected, 0}, {4, State::Locked, 0}};
        for (const auto& [level, expected, lit] : points) {
            const RoadMapLevelButton& point = LevelPoint(map, level);
            EXPECT_EQ(point.CurrentState, expected) << "level " << level << " with " << current << " to play";
            EXPECT_EQ(LitFireflies(point), lit) << "level " << level << " with " << current << " to play";
        }
        EXPECT_FLOAT_EQ(Fill(map), *fillAtTheLevelToPlay) << current;
        // Staying strictly between 0 and 1 shows that the line is partly filled; two maps with an
        // empty or a full line would also have equal fills.
        EXPECT_GT(Fill(map), 0);
        EXPECT_LT(Fill(map), 1);
        Back();
        Wait(3);
    }
}

} // namespace

namespace {

using StoryColoursTest = RoadMapPointsTest;

TEST_F(StoryColoursTest, PagingToAStoryBlendsItsCardsMapsAndBarAndALevelStartThemesOnlyTheCards) {
    LevelSelectorColorController& colors = *LevelSelectorColorController::Instance();
    std::vector<std::string> heard;
    // Records the story of each colour change that is announced, so the test can tell a change of
    // story from a mere change of the cards.
    colors.OnColorChanged.Add([&](const StoryColors& set) { heard.push_back(set.StoryID); });
    GameManager::Instance()->LoadLevelSelector({"0", 3});
    Wait(1);
    const auto gradientOf = [&](std::string_view story, std::string_view key) {
        return *colors.GetStoryColors(story)->GetColorGradient(key);
    };
    const auto expectWears = [&](std::string_view story, std::string_view why) {
        const ColorGradient card = gradientOf(story, LevelSelectorColorController::STORY_BOARD_KEY);
        EXPECT_EQ(colors.StoryBoard->GetColor(ColorGradient::TOP), card.TopColor) << why;
        EXPECT_EQ(colors.StoryBoard->GetColor(ColorGradient::BOTTOM), card.BottomColor) << why;
        // The card's font takes the bottom colour of the card's gradient, so it has to blend along
        // with the board.
        EXPECT_EQ(colors.FontAsset->GetColor(Material::FACE_COLOR), card.BottomColor) << why;
    };
    Wait(LevelSelectorColorController::ColorLerpTime);
    expectWears("0", "the first story");

    colors.OnStoryShown("1");
    // Half the blend time is too short to reach the new colour, which tells a blend from a sudden
    // switch. The full blend time that follows is more than enough for the rest.
    Wait(LevelSelectorColorController::ColorLerpTime / 2);
    EXPECT_NE(colors.StoryBoard->GetColor(ColorGradient::TOP),
              gradientOf("1", LevelSelectorColorController::STORY_BOARD_KEY).TopColor)
        << "half way, the blend is still on its way";
    Wait(LevelSelectorColorController::ColorLerpTime);
    expectWears("1", "the second story");
    const ColorGradient map = gradientOf("1", LevelSelectorColorController::ROAD_MAP_BACKGROUND_KEY);
    EXPECT_EQ(colors.RoadMapBackGround->GetColor(ColorGradient::TOP), map.TopColor);
    EXPECT_EQ(heard.back(), "1");

    // The tutorial's cards are the first story's; an infinite level leaves every colour as it is.
    const size_t told = heard.size();
    // Starting a level recolours the cards only. They go back to story "0" here, while the current
    // story stays "1" and no change is announced.
    colors.OnLoadGameplay({"t", 1});
    Wait(LevelSelectorColorController::ColorLerpTime + 0.1);
    expectWears("0", "a tutorial level");
    // The cards still wear story "0" from the tutorial level before, so an infinite level that
    // changed them would show here.
    colors.OnLoadGameplay({std::string(LevelID::INFINITE_KEY), 4});
    Wait(LevelSelectorColorController::ColorLerpTime + 0.1);
    expectWears("0", "an infinite level");
    EXPECT_EQ(colors.CurrentStoryID, "1");
    EXPECT_EQ(heard.size(), told);
}

} // namespace
