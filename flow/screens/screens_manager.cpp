/*
 * Swaps the board and the menu, either at once or behind a fade. ShowScreen moves the current and
 * previous pointers straight away; in a faded switch the views themselves change later, when the
 * fader reaches full opacity and raises OnFadeIn, which ends in OnFadeComplete. Until then the
 * current screen is the one asked for, not the one seen. Awake fills the screen map and
 * deactivates every view it finds, so the first ShowScreen has nothing to switch off.
 */
#include "flow/screens/screens_manager.h"

#include "framework/sound/audio_manager.h"
#include "gameplay/control/gameplay_controller.h"

namespace {

constexpr float GAME_SOUND_FADE_OUT = 2;
constexpr float MENU_SOUND_FADE_IN = 3;

/// The menu's ambience is on its own channel, so that the ambience switch silences it as it does a level's.
void PlayMenuSounds() {
    AudioManager& audio = *AudioManager::Instance();
    audio.StopCurrent(SoundType::Ambience, true, GAME_SOUND_FADE_OUT);
    audio.StopCurrent(SoundType::Music, true, GAME_SOUND_FADE_OUT);
    audio.Play(AudioConsts::MENU_MUSIC, SoundType::Music, true, MENU_SOUND_FADE_IN);
    audio.Play(AudioConsts::MENU_AMBIENCE, SoundType::Ambience, true, MENU_SOUND_FADE_IN);
}

} // namespace

void ScreenView::Activate() {
    Camera->SetEnabled(true);
    Active = true;
}

void ScreenView::Deactivate() {
    Camera->SetEnabled(false);
    Active = false;
}

void Orvane::Tab::GameplayScreen::Activate() {
    ScreenView::Activate();
    GameplayController::Instance()->Activate();
}

void Orvane::Tab::GameplayScreen::Deactivate() {
    ScreenView::Deactivate();
    GameplayController::Instance()->Deactivate();
}

void ScreensFader::Start() {
    // A fade asked for before Start is already running, and a second tween on the same alpha would
    // fight it.
    if (!Tween::IsTweening(Image)) {
        FadeOut();
    }
}

void ScreensFader::FadeIn() {
    // Drops any fade in progress, so that the new dip starts from clear with a single tween on the
    // alpha.
    Tween::KillAll(Image);
    Image->SetAlpha(0);
    Image->RaycastTarget = true;
    // Each way takes half of FadeTime: 3 seconds give 1.5 up and 1.5 down. The way down starts
    // first, then listeners swap the screens while the image still covers them.
    Tween::To(Prop::Alpha(*Image), 1, FadeTime / 2).OnComplete(Bind(this, [this] {
        FadeOut();
        OnFadeIn.Raise();
    }));
}

void ScreensFader::FadeOut() {
    Image->RaycastTarget = false;
    Tween::To(Prop::Alpha(*Image), 0, FadeTime / 2).SetEase(Ease::InOutSine);
}

void ScreensManager::Awake() {
    SceneSingletonBase::Awake();
    ScreensFader = Scenes::Find<::ScreensFader>();
    for (ScreenView* screen : Scenes::FindAll<ScreenView>()) {
        // Two views with the same type share one entry, and the later one keeps it.
        Screens[screen->ScreenType] = screen;
        screen->Deactivate();
    }
}

void ScreensManager::OnEnable() {
    Listen(::ScreensFader::OnFadeIn, &ScreensManager::OnFadeComplete);
}

void ScreensManager::ShowScreen(ScreenType screenType, bool instant) {
    // The lookup adds an empty entry for an unknown type; next is then null and no switch takes
    // place.
    if (ScreenView* next = Screens[screenType]; next && next != CurrentScreen) {
        PreviousScreen = std::exchange(CurrentScreen, next);
        if (instant) {
            if (PreviousScreen) {
                // Emptied as well as deactivated, so that a fade still under way finds no previous
                // screen to switch off.
                std::exchange(PreviousScreen, nullptr)->Deactivate();
            }
            next->Activate();
        } else {
            AudioManager::Instance()->Play(AudioConsts::SWIPE_MENU, SoundType::SFX);
            ScreensFader->FadeIn();
        }
    }
    if (screenType == ScreenType::Menu) {
        PlayMenuSounds();
    }
}

void ScreensManager::OnFadeComplete() {
    // After an instant switch during the fade this screen is already active and is activated
    // again, so overrides of Activate must bear a repeat.
    CurrentScreen->Activate();
    // None when an instant switch has overtaken the fade.
    if (PreviousScreen) {
        PreviousScreen->Deactivate();
    }
}

Camera* ScreensManager::ScreenCamera(ScreenType type) const {
    const auto found = Screens.find(type);
    // The entry can exist and still be empty, because ShowScreen's lookup creates one for a type
    // without a view.
    return found != Screens.end() && found->second ? found->second->Camera.Get() : nullptr;
}

Camera* ScreensManager::CurrentCamera() const {
    return CurrentScreen ? CurrentScreen->Camera.Get() : nullptr;
}
