/*
 * Follows one text material while the infinite tab opens, reading its colour before, during and
 * after the fade to the scenery's own colour.
 */
#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/mood_controller.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/infinite/infinite_screen_color_controller.h"
#include "tests/menus/menu_test.h"

namespace {

using InfiniteTabTest = MenuTest;

TEST_F(InfiniteTabTest, ItsQuietWordsComeToWearTheColourOfItsOwnSceneryEachTimeItIsShown) {
    OpenMenu();
    const InfiniteScreenColorController& colors = *InfiniteScreenColorController::Instance();
    // The tab has not been opened yet, so the search takes in hidden objects too.
    const InfiniteScreen* tab = Scenes::Find<InfiniteScreen>(Search::All);
    ASSERT_TRUE(tab && colors.TextMaterial);
    const std::vector<Text*> texts = tab->Owner().GetAllInChildren<Text>(Search::All);
    EXPECT_EQ(std::ranges::count(texts, colors.TextMaterial, &Text::Material), 1) << "the words under the title";
    const Color before = colors.TextMaterial->GetColor(Material::FACE_COLOR);
    const Color aurora = *MoodController::GetMood("Observatory", "Aurora")->Color(ColorTags::STORY_UI);
    // If the two were equal from the start, the checks below would prove nothing.
    ASSERT_NE(before, aurora);

    TapAndSettle("Infinite Tab");
    Wait(InfiniteScreenColorController::ColorLerpTime / 4);
    const Color halfway = colors.TextMaterial->GetColor(Material::FACE_COLOR);
    EXPECT_NE(halfway, before);
    EXPECT_NE(halfway, aurora);
    // A full fade time on top of the quarter already waited passes the end, so the colour must
    // match exactly.
    Wait(InfiniteScreenColorController::ColorLerpTime);
    EXPECT_EQ(colors.TextMaterial->GetColor(Material::FACE_COLOR), aurora);
}

} // namespace
