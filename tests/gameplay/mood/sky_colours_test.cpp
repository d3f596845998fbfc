/*
 * Starts the whole game, sets one mood and checks that the event message's sky, the power-up
 * buttons and their font carry that mood's colours.
 */
#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/mood/mood_materials.h"
#include "gameplay/powerups/power_up.h"
#include "story/live_events/event_message_view.h"
#include "tests/player/game_test.h"

namespace {

using SkyColoursTest = GameTest;

/// The shipped scene, not a hand-built one: each shared material and font is worn by what the game shows.
TEST_F(SkyColoursTest, TheGameplayScreenAndTheEventMessageWearTheMoodsColours) {
    Start();
    MoodController::Instance()->SetMood(1, 2);
    Step(2);
    const Mood& mood = MoodController::CurrentMood();
    const InGameUIColorController& colors = *InGameUIColorController::Instance();

    // The message is not opened here, so the search has to take in hidden objects as well.
    const Image& sky = *Scenes::Find<EventMessageUIView>(Search::All)->Sky;
    EXPECT_EQ(sky.Material->GetColor("_ColorTop"), mood.Color(ColorTags::BACKGROUND_DARK));
    EXPECT_EQ(sky.Material->GetColor("_ColorBot"), mood.Color(ColorTags::STORY_BACKGROUND_LIGHT));

    const std::vector<PowerUp*> powerUps = Scenes::FindAll<PowerUp>(Search::All);
    ASSERT_EQ(powerUps.size(), 2);
    for (const PowerUp* powerUp : powerUps) {
        // The material and the font are compared by identity: the buttons must share the
        // controller's own objects, since a copy would miss the colours set on them later.
        EXPECT_EQ(powerUp->Owner().Find("Fill")->Get<Image>()->Material, colors.MaskedMaterial);
        EXPECT_EQ(powerUp->Text->Style.Font, colors.Font);
    }
    EXPECT_EQ(colors.MaskedMaterial->GetColor("_ColorBot"), mood.Color(ColorTags::BACKGROUND_DARK));
    EXPECT_EQ(colors.Font->Material->GetColor("_FaceColor"), mood.Color(ColorTags::BACKGROUND_DARK));
}

} // namespace
