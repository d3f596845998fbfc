/*
 * Runs the mood controllers on a palette of three plain moods and checks which moods they send out
 * and what colours reach images, particles, trails, weather and materials. SetMood with false as
 * its last argument blends over time and sends moods in between; without that argument it takes
 * effect before it returns, so the checks after it need no step. The fixture registers the palette
 * before it builds the controllers.
 */
#include "gameplay/mood/colored_object.h"
#include "gameplay/mood/mood_builders.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/mood/mood_materials.h"
#include "tests/support/stage_test.h"

using namespace ColorTags;

namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Color GREY{0.5f, 0.5f, 0.5f};

// Short lacks BACKGROUND_DARK, which leaves GRID as the one tag that it shares with the others.
ColorPalette SmallPalette() {
    return {{{"Shore",
              {{"Red", {{GRID, RED}, {BACKGROUND_DARK, GREY}}},
               {"Green", {{GRID, GREEN}, {BACKGROUND_DARK, BLUE}}},
               {"Short", {{GRID, BLUE}}}}}}};
}

Image& AddImage(Object& parent, std::string_view tag, float alpha = 1) {
    return parent.Child("Image").Tagged(tag).Add<Image>({.Color = Color::WHITE.WithAlpha(alpha)});
}

class MoodTest : public StageTest {
protected:
    MoodTest() {
        Resources::Register<ColorPalette>("Scriptable Objects/Color Palette", SmallPalette);
        Build(BuildMoodControllers);
        MoodController::OnMoodChanged.Add([this](const Mood& mood) { Heard.push_back(mood); });
    }

    static MoodController& Moods() { return *MoodController::Instance(); }

    std::vector<Mood> Heard;
};

TEST_F(MoodTest, ABlendStepsThroughNamelessMoodsAndEndsOnThePalettesOwn) {
    Moods().SetMood(0, 1, false);
    Wait(0.2);
    ASSERT_FALSE(Heard.empty());
    EXPECT_EQ(Heard.back().Name, "");
    // At this point the colour lies between red and green, so both channels are above zero, and
    // the controller still names the mood it is leaving.
    EXPECT_GT(Heard.back().Color(GRID)->r, 0.05f);
    EXPECT_GT(Heard.back().Color(GRID)->g, 0.05f);
    EXPECT_EQ(MoodController::MoodName(), "Red");

    Wait(MoodController::BLEND_TIME);
    EXPECT_EQ(Heard.back().Name, "Green");
    EXPECT_EQ(MoodController::MoodID(), 1);

    Heard.clear();
    Moods().SetMood(0, 1, false);
    Step(5);
    EXPECT_EQ(Heard.size(), 1u) << "the current mood needs no blend";
}

TEST_F(MoodTest, ANewMoodDuringABlendArrivesAtOnceWithTheColoursThatBothHave) {
    Moods().SetMood(0, 1, false);
    Wait(1);
    Heard.clear();
    Moods().SetMood(0, 2, false);
    ASSERT_EQ(Heard.size(), 2u);
    // Red and Green have two options each but Short has one, so the mood that closes the blend
    // carries GRID alone, already in the new blue; Short itself follows.
    ASSERT_EQ(Heard[0].Options.size(), 1u);
    EXPECT_EQ(Heard[0].Color(GRID), BLUE);
    EXPECT_EQ(Heard[1].Name, "Short");
}

TEST_F(MoodTest, AnUnknownLocationChangesNothingAndAnUnknownMoodIsTheFirst) {
    Moods().SetMood(1, 0);
    Moods().Initialize(1, 0);
    EXPECT_TRUE(Logged.Has("Location ID 1 does not exist, mood not set"));
    EXPECT_TRUE(Logged.Has("Location ID 1 does not exist, not initialized"));
    EXPECT_EQ(MoodController::LocationName(), "");
    EXPECT_TRUE(Heard.empty());

    // Moods run from 0 to 2, so 3 is the first unknown one. Starting from mood 1 makes the name
    // Red proof of the fallback.
    Moods().Initialize(0, 1);
    Moods().SetMood(0, 3);
    EXPECT_TRUE(Logged.Has("Mood ID 3 does not exist"));
    EXPECT_EQ(MoodController::MoodName(), "Red");
}

// Images below the head take its colour whatever their own tag: member has BACKGROUND_DARK yet
// turns red, even while inactive. NO_PAINT spares one image but not its child, and an image with a
// ColoredObject of its own follows its own tag, here grey.
TEST_F(MoodTest, AGroupTakesItsHeadsColourButForWhatOptsOut) {
    Ref<Image> head, member, spared, belowSpared, independent, unknown;
    Build([&](Object& root) {
        head = AddImage(root.With<ColoredObject>().Child("Untagged"), GRID, 0.5f);
        member = AddImage(head->Owner(), BACKGROUND_DARK);
        spared = AddImage(head->Owner(), NO_PAINT);
        belowSpared = AddImage(spared->Owner(), Object::UNTAGGED);
        independent = AddImage(head->Owner(), BACKGROUND_DARK);
        independent->Owner().Add<ColoredObject>();
        unknown = AddImage(root, COLLECTABLES);
        member->Owner().Inactive();
    });
    Step(2);
    EXPECT_EQ(member->Color, Color::WHITE) << "there is no mood yet";

    Moods().SetMood(0, 0);
    EXPECT_EQ(head->Color, RED.WithAlpha(0.5f));
    EXPECT_EQ(member->Color, RED);
    EXPECT_EQ(spared->Color, Color::WHITE);
    EXPECT_EQ(belowSpared->Color, RED);
    EXPECT_EQ(independent->Color, GREY);
    EXPECT_EQ(unknown->Color, Color::WHITE);
}

TEST_F(MoodTest, AFixedColourOutlastsEveryMoodAndAnOverrideOnlyThePresentOne) {
    Moods().SetMood(0, 0);
    Ref<Image> fixed, overridden, late;
    Build([&](Object& root) {
        fixed = AddImage(root, GRID);
        fixed->Owner().Add<ColoredObject>().SetColor(GREY);
        overridden = AddImage(root, GRID);
        ColoredObject& painter = overridden->Owner().Add<ColoredObject>();
        painter.OverrideLocation = "Shore";
        painter.OverrideMood = "Short";
        late = AddImage(root, GRID);
        late->Owner().Add<ColoredObject>();
    });
    // The override applies as soon as the object is built, so it shows Short's blue while the
    // controller is at Red; the next mood change paints it by its tag like the rest.
    EXPECT_EQ(overridden->Color, BLUE);
    EXPECT_EQ(late->Color, RED);

    Moods().SetMood(0, 1);
    EXPECT_EQ(fixed->Color, GREY);
    EXPECT_EQ(overridden->Color, GREEN);
}

TEST_F(MoodTest, ParticlesTrailsWeatherAndMaterialsFollow) {
    Ref<ParticleSystem> sparks, rain;
    Ref<TrailRenderer> trail;
    Build([&](Object& root) {
        sparks = root.Child("Sparks").Tagged(GRID).With<ColoredParticles>().Add<ParticleSystem>();
        trail = root.Child("Trail").Tagged(GRID).With<ColoredTrailRenderer>().Add<TrailRenderer>();
        trail->SetEndColor(Color::CLEAR);
        rain = root.Child("Rain").Add<ParticleSystem>({.ColorOverLifetime = Gradient::Between(RED, Color::CLEAR)});
        rain->Owner().Add<WeatherColoredObject>().ColorTag = GRID;
    });
    const MaterialPtr banner = Material::MakeGradient(GREY, GREY);
    LiveEventColorController::Instance()->LiveEventColorData.push_back({"Banner", "Grid", "Story_UI", banner});

    Moods().SetMood(0, 1);
    EXPECT_EQ(sparks->Settings.StartColor, GREEN);
    EXPECT_EQ(trail->EndColor(), GREEN.WithAlpha(0));
    // Halfway from opaque red to clear the alpha is 0.5; only the colour is replaced, so that
    // alpha stays.
    EXPECT_EQ(rain->Settings.ColorOverLifetime.Evaluate(0.5f), GREEN.WithAlpha(0.5f));
    EXPECT_EQ(Bloom::Current()->Tint, GREEN);
    EXPECT_EQ(banner->GetColor("_ColorTop"), GREEN);
    // The palette has no Story_UI, so this end of the gradient keeps its grey.
    EXPECT_EQ(banner->GetColor("_ColorBot"), GREY);
    EXPECT_EQ(InGameUIColorController::Instance()->Font->Material->GetColor("_FaceColor"), BLUE);
    EXPECT_EQ(Font::Default()->Material->GetColor("_FaceColor"), Color::WHITE);
}

} // namespace
