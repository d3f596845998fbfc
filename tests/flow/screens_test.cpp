/*
 * Builds minimal screens and tabs and checks what is active, heard or announced while one replaces
 * another. Screens go through ScreensManager, which swaps them part of the way through a fade or
 * at once; tabs go through TabContainer, which announces a tab once it has been shown. The cases
 * mostly concern a second request that arrives before the first has finished. The managers are
 * reached through Instance() after Build has put them into the scene.
 */
#include "flow/screens/screens_manager.h"
#include "flow/screens/tab_camera.h"
#include "flow/screens/tabs.h"
#include "framework/sound/audio_manager.h"
#include "tests/support/stage_test.h"

using namespace Orvane::Tab;

namespace {

using ScreensTest = StageTest;

// The camera sits on the screen's own object, and the screen must point to it, as the first test
// compares the manager's current camera with the cameras in the scene.
ScreenView& BuildScreen(Object& root, ScreenType type) {
    ScreenView& screen = root.Child("Screen").Add<ScreenView>();
    screen.ScreenType = type;
    screen.Camera = screen.Owner().Add<Camera>();
    return screen;
}

TabView& BuildTab(Object& root, TabType type) {
    TabView& tab = root.Child("Tab").Add<TabView>();
    tab.tabType = type;
    // The animator reports the end of each animation back to the tab. Without these two callbacks
    // the tab would not learn that it has been shown or hidden.
    Stock::ShowHide(tab.Owner().Add<Animator>(), Stock::Fade(tab.Owner()),
                    {.OnShown = Bind(&tab, &TabView::OnShown), .OnHidden = Bind(&tab, &TabView::OnHidden)});
    return tab;
}

TEST_F(ScreensTest, ScreensSwapAtFullOpacityAndAnInstantSwitchMayOvertakeTheFade) {
    Ref<ScreenView> game;
    Ref<ScreenView> menu;
    Build([&](Object& root) {
        game = BuildScreen(root, ScreenType::Gameplay);
        menu = BuildScreen(root, ScreenType::Menu);
        root.Child("Fader").With<Image>().With<ScreensFader>().With<ScreensManager>();
    });
    ScreensManager& screens = *ScreensManager::Instance();
    screens.ShowScreen(ScreenType::Gameplay, true);
    screens.ShowScreen(ScreenType::Menu, false);
    // The two waits bracket the swap: at 1.4 seconds the old screen is still the active one, and
    // at 1.6 the new one has taken over.
    Wait(1.4);
    EXPECT_TRUE(game->Active && !menu->Active);
    Wait(0.2);
    EXPECT_TRUE(menu->Active && !game->Active);
    // Exactly one camera is left, so the outgoing screen's camera must be off as well.
    EXPECT_EQ(Camera::All(), std::vector{screens.CurrentCamera()});

    screens.ShowScreen(ScreenType::Gameplay, false);
    // Comes while the fade to Gameplay is still pending. The long wait gives that fade time to
    // finish, and it must not bring Gameplay back.
    screens.ShowScreen(ScreenType::Menu, true);
    Wait(3);
    EXPECT_TRUE(menu->Active && !game->Active);
}

TEST_F(ScreensTest, TheMenuReplacesTheLevelsSoundsWithItsMusicAndItsAmbience) {
    Build([&](Object& root) {
        BuildScreen(root, ScreenType::Gameplay);
        BuildScreen(root, ScreenType::Menu);
        root.Child("Fader").With<Image>().With<ScreensFader>().With<ScreensManager>();
    });
    AudioManager& audio = *AudioManager::Instance();
    const Sound* harbour = audio.GetSound("Harbour", SoundType::Ambience);
    const Sound* music = audio.GetSound(AudioConsts::MENU_MUSIC, SoundType::Music);
    const Sound* ambience = audio.GetSound(AudioConsts::MENU_AMBIENCE, SoundType::Ambience);
    // With a null sound the checks below would say nothing about the one intended.
    ASSERT_TRUE(harbour && music && ambience);
    // The level's ambience has to be playing first, or its absence at the end would prove nothing.
    audio.Play(harbour, SoundType::Ambience);

    ScreensManager::Instance()->ShowScreen(ScreenType::Menu, true);
    Wait(3.5);
    EXPECT_TRUE(audio.IsPlaying(SoundType::Music, music));
    EXPECT_TRUE(audio.IsPlaying(SoundType::Ambience, ambience));
    EXPECT_FALSE(audio.IsPlaying(SoundType::Ambience, harbour));
}

TEST_F(ScreensTest, ATabThatIsLeftWhileAppearingGoesAwayUnannounced) {
    Ref<TabView> left;
    Build([&](Object& root) {
        root.Add<TabContainer>();
        left = BuildTab(root, TabType::Collectibles);
        BuildTab(root, TabType::Infinite);
    });
    std::vector<TabType> shown;
    TabContainer::OnTabShown.Add([&](TabType type) { shown.push_back(type); });
    TabContainer::Instance()->ShowTab(TabType::Collectibles, false);
    // A few frames only, so Collectibles is still appearing when the next tab is asked for.
    Step(3);
    TabContainer::Instance()->ShowTab(TabType::Infinite, false);
    Wait(1);
    // Collectibles is missing from the list because its appearance was cut short.
    EXPECT_EQ(shown, std::vector{TabType::Infinite});
    EXPECT_FALSE(left->Owner().ActiveSelf());

    // The scene holds the tab but no camera for it: the answer is empty and the log says why.
    EXPECT_FALSE(TabCameraUtils::GetCameraRenderTexture(TabType::Infinite));
    EXPECT_TRUE(Logged.Has("No Tab Camera of type: Infinite"));
}

} // namespace
