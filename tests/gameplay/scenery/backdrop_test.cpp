/*
 * Checks the scenery behind a board: that it fills the screen, that one backdrop replaces another
 * cleanly, and how it answers to mood, win, reset and touch. BuildView sets up the camera and
 * controllers, and Show expands named arrangements, loads them with a mood and returns the data it
 * loaded, so that a test can compare it with the scene. Changes play out over time, so the tests
 * step or wait before they look. Random is shared by the whole run, which is why one case seeds it
 * with care.
 */
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/effects/window_animation.h"
#include "gameplay/level/load.h"
#include "gameplay/mood/mood_builders.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/arrangement.h"
#include "gameplay/scenery/backdrop.h"
#include "gameplay/scenery/background.h"
#include "gameplay/scenery/still_scenery.h"
#include "tests/support/stage_test.h"

#include <fstream>
#include <ranges>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// What shows wherever the backdrop leaves a hole.
constexpr Color HOLE{0, 1, 0};

void BuildView(Object& root) {
    BuildBackdrop(root, root.Child("Camera").Add<Camera>({.OrthographicSize = 7.8f, .Background = HOLE}));
    BuildMoodControllers(root);
    BuildSceneryControllers(root);
}

Data::Environment Show(std::string_view arrangements) {
    Data::Environment data;
    data.Presets = ExpandArrangements(arrangements);
    Load::Environment(data);
    Load::Mood(0, 0, true);
    return data;
}

Object& Environment() {
    return *PersistentData::GetTransformOf(PersistentData::ENVIRONMENT);
}

int LitWindows(const Object& root) {
    // A window counts only at full opacity, so one that is still fading in or out is left out.
    return std::ranges::count_if(root.GetAllInChildren<CanvasGroup>(), [](auto* light) { return light->Alpha == 1; });
}

int Holes(const Bitmap& picture) {
    int holes = 0;
    for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) {
        // Green must beat both red and blue by more than 100. Pure green, 0 255 0, is a hole,
        // while cyan, 0 255 255, is not, since 255 is less than 355.
        holes += picture.Pixels[i + 1] > 100 + std::max(picture.Pixels[i], picture.Pixels[i + 2]);
    }
    return holes;
}

class BackdropTest : public StageTest {
protected:
    BackdropTest() { Build(BuildView); }
};

TEST(ArrangementTest, EveryShippedPlaceCoversTheWidestScreen) {
    HostOptions tablet = Stage::DefaultOptions();
    tablet.ScreenSize = TABLET_SCREEN;
    Stage stage(tablet);
    stage.Build(BuildView);
    const TempFolder shots;
    int places = 0;
    for (const auto& file : std::filesystem::directory_iterator(tablet.ContentRoot / "backdrops")) {
        // Each text file is expanded and loaded, but only one that begins with the sky has to fill
        // the screen by itself.
        if (file.path().extension() == ".txt" && Show(file.path().stem().string()).Presets.at(0).ID == "sky") {
            // Gives the backdrop before this one time to fade out, as its pieces could otherwise
            // cover a hole.
            stage.Wait(1);
            EXPECT_EQ(Holes(stage.Screenshot(shots.Path / "shot.png")), 0) << file.path().stem();
            ++places;
        }
    }
    // Without this the test would pass on a folder that holds no places.
    EXPECT_GT(places, 0);
    EXPECT_THAT(stage.Logged.Errors(), IsEmpty());
}

TEST(ArrangementTest, AMistakeIsReportedWithItsLine) {
    const TempFolder content;
    HostOptions options = Stage::DefaultOptions();
    std::filesystem::create_directory(content.Path / "backdrops");
    std::filesystem::copy(options.ContentRoot / "assets", content.Path / "assets",
                          std::filesystem::copy_options::recursive);
    options.ContentRoot = content.Path;
    const Stage stage(options);

    for (const char* mistake : {"castle@near 0 0", "cottage 0 0", "cottage@near 0", "cottage@near flip",
                                "cottage@near up+1 0", "cottage@near 0 0 1 1", "cottage@near 0 1x"}) {
        std::ofstream(content.Path / "backdrops/bad.txt") << "sky # fine\n\n" << mistake;
        EXPECT_THAT([] { ExpandArrangements("bad"); },
                    testing::ThrowsMessage<ArrangementError>(HasSubstr("bad.txt:3: ")))
            << mistake;
    }
    EXPECT_THROW(ExpandArrangements("missing"), ArrangementError);
}

TEST_F(BackdropTest, ANewBackdropIsCapturedAsItWasGivenWhileTheOldOneFades) {
    Show("harbour_town");
    // The reference turns false once its object is destroyed, which shows when the old backdrop
    // has really gone. Until then its pieces share the scene with the new ones and must stay out
    // of the capture.
    const Ref<Object> oldPiece = Environment().ChildAt(0);
    const Data::Environment given = Show("harbour_quay rain");
    Step();
    EXPECT_EQ(Data::Environment(Environment()), given);
    EXPECT_TRUE(oldPiece);
    Wait(1);
    EXPECT_FALSE(oldPiece);
}

TEST_F(BackdropTest, APieceThatTheCatalogueLacksIsLoggedAndTheRestArePlaced) {
    Data::Environment data;
    data.Presets = ExpandArrangements("harbour_quay");
    // Moves one piece to a category in which its ID is not found, so exactly one error and one
    // missing child are expected.
    data.Presets[1].Category = Consts::BUILDINGS;
    Load::Environment(data);
    EXPECT_EQ(Logged.Errors().size(), 1u);
    EXPECT_EQ(Environment().ChildCount(), std::ssize(data.Presets) - 1);
}

TEST_F(BackdropTest, WindowsLightOneByOneAtAWinAndGoOutAtAReset) {
    Show("harbour_town");
    const std::vector<WindowAnimation*> windows = Scenes::FindAll<WindowAnimation>();
    Step();
    EXPECT_EQ(LitWindows(Environment()), 0);

    GameManager::OnLevelComplete.Raise({});
    Wait(0.85);
    EXPECT_GT(LitWindows(Environment()), 0);
    // At 0.85 seconds some windows are lit and others are not, which rules out their all lighting
    // together.
    EXPECT_LT(LitWindows(Environment()), std::ssize(windows));
    Wait(0.5);
    EXPECT_EQ(LitWindows(Environment()), std::ssize(windows));

    std::ranges::for_each(windows, &WindowAnimation::OnReset);
    Wait(1);
    EXPECT_EQ(LitWindows(Environment()), 0);
}

TEST_F(BackdropTest, EachWindowKeepsTheDelayItHadAndLeavesTheRunsChanceAlone) {
    Show("harbour_town");
    const std::vector<WindowAnimation*> windows = Scenes::FindAll<WindowAnimation>();
    ASSERT_GT(windows.size(), 2);
    Step();
    Random::Seed(7);
    // Notes the number that seed 7 gives first, then seeds again. If a window drew its delay from
    // the shared generator, the draw after the win would differ.
    const int undisturbed = Random::Range(0, 1 << 30);
    Random::Seed(7);

    GameManager::OnLevelComplete.Raise({});
    std::map<const WindowAnimation*, double> litAt;
    for (double time = 0; time < 2; time += Stage::FRAME) {
        Step();
        for (const WindowAnimation* window : windows) {
            if (!litAt.contains(window) && LitWindows(window->Owner()) > 0) {
                litAt[window] = time;
            }
        }
    }
    EXPECT_EQ(Random::Range(0, 1 << 30), undisturbed);
    ASSERT_EQ(litAt.size(), windows.size());

    // The delay that seeding the shared generator with the window's id gave, which is what each window waited before.
    std::map<const WindowAnimation*, double> late;
    for (WindowAnimation* window : windows) {
        // This disturbs the shared generator, so it has to come after the check that the windows
        // left it alone.
        Random::Seed(window->Id());
        // Taking the expected delay from the time of lighting should leave the same fade for each
        // window. If one with a delay of 0.3 lights at 0.8, one with 0.1 should light at 0.6, as
        // both leave 0.5.
        late[window] = litAt[window] - Random::Range(0.0f, window->ANIMATION_DELAY);
    }
    const double fade = std::ranges::min(late | std::views::values);
    for (const auto& [window, delay] : late) {
        EXPECT_NEAR(delay, fade, 2 * Stage::FRAME) << window->Id();
    }
}

TEST_F(BackdropTest, AQuickTouchLeavesTheZoomWhereItBegan) {
    GameplayController::OnTouchBegan.Raise();
    Wait(0.2);
    EXPECT_TRUE(Background::IsTransitioning());
    GameplayController::OnTouchEnded.Raise();
    Wait(1.1);
    EXPECT_EQ(Environment().Parent()->Scale(), Vec2(1));
}

TEST_F(BackdropTest, StillSceneryHeedsNeitherMoodNorWin) {
    // Painted with another mood than the one loaded below, so that the last Paint has a difference
    // to show.
    StillScenery& still = BuildStillScenery(Scenes::Active(), "harbour_town", *MoodController::GetMood(0, 1));
    const auto colors = [&still] {
        std::vector<Color> all;
        for (const Image* image : still.Owner().GetAllInChildren<Image>()) {
            // An image with a material is judged by the material's top colour, as its own colour
            // would not tell.
            all.push_back(image->Material ? image->Material->GetColor("_ColorTop") : image->Color);
        }
        return all;
    };
    still.LightWindows(0.5f);
    const std::vector<Color> before = colors();
    const int lit = LitWindows(still.Owner());
    EXPECT_NEAR(lit, still.Owner().GetAllInChildren<CanvasGroup>().size() / 2.0, 2);

    Load::Mood(0, 0, true);
    GameManager::OnLevelComplete.Raise({});
    Wait(2);
    EXPECT_EQ(colors(), before);
    EXPECT_EQ(LitWindows(still.Owner()), lit);
    still.Paint(MoodController::CurrentMood());
    EXPECT_NE(colors(), before);
}

} // namespace
