/*
 * Checks the game's palette mood by mood, for contrast that can be read and for lit things looking
 * warmer than unlit ones. ForEachMood hands a mood to the check only after its tags match ALL in
 * content and order, which is why the checks can read colours without testing whether they are
 * there.
 */
#include "flow/data/persistent_data.h"
#include "framework/ui/theme.h"
#include "gameplay/scenery/scenery_colors.h"
#include "tests/support/stage_test.h"

using namespace ColorTags;

namespace {

// The relative luminance of WCAG: each sRGB channel is made linear first and then weighted, so
// white gives 1 and black 0.
float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// The brighter colour must come first, or the ratio drops below 1. White on black gives 1.05 /
// 0.05 = 21.
float Contrast(Color light, Color dark) {
    return (Luminance(light) + 0.05f) / (Luminance(dark) + 0.05f);
}

/// How bright and how far towards amber.
float Warmth(Color color) {
    // Grey gives 0 because red equals blue, and a bluish colour goes negative however bright it
    // is.
    return Luminance(color) * (color.r - color.b);
}

class PaletteTest : public StageTest {
protected:
    static void ForEachMood(const std::function<void(const Mood&)>& check) {
        const ColorPalette* palette = PersistentData::ColorPalette();
        ASSERT_TRUE(palette && !palette->Locations.empty());
        for (const Location& location : palette->Locations) {
            for (const Mood& mood : location.Moods) {
                SCOPED_TRACE(location.Name + " " + mood.Name);
                ASSERT_TRUE(std::ranges::equal(mood.Options, ALL, {}, &Option::Tag)) << "a blend pairs by position";
                check(mood);
            }
        }
    }
};

TEST_F(PaletteTest, TextAndCellsCanBeReadInEveryMood) {
    // Text keeps to the upper two thirds of the sky, and all but the lowest row of a full board to the upper three
    // quarters.
    ForEachMood([](const Mood& mood) {
        const SceneryColors scenery = SceneryColors::Of(mood);
        for (const Color ink : {Theme::INK, *mood.Color(STORY_MAIN_LIGHT), *mood.Color(STORY_UI)}) {
            for (const Color ground : {scenery.SkyAt(0.36f), scenery.Zenith, scenery.Land, *mood.Color(STORY_MAIN_DARK),
                                       *mood.Color(STORY_LOG)}) {
                // 4.5 is the WCAG AA ratio for normal text; the 3 below is the one for large text
                // and graphics.
                EXPECT_GE(Contrast(ink, ground), 4.5f) << ink.ToHex() << " on " << ground.ToHex();
            }
        }
        for (const std::string_view tag : {ELEMENTS_IDLE, ELEMENTS_INTERACTIVE, LIGHTS_ON_DARK}) {
            EXPECT_GE(Contrast(*mood.Color(tag), scenery.SkyAt(0.27f)), 3) << tag;
        }
    });
}

TEST_F(PaletteTest, NothingUnlitIsAsWarmAsWhatThePlayerLights) {
    ForEachMood([](const Mood& mood) {
        for (const std::string_view unlit : {BACKGROUND_LIGHT, ELEMENTS_IDLE, GRID, OBSTRUCTION_ZONE}) {
            for (const std::string_view lit : {LIGHTS_ON_DARK, LIGHTS_ON_LIGHT, ELEMENTS_ENERGIZED}) {
                EXPECT_GT(Warmth(*mood.Color(lit)), Warmth(*mood.Color(unlit))) << lit << " and " << unlit;
            }
        }
    });
}

} // namespace
