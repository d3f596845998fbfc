/*
 * Runs the polaroids screen, the scrapbook tab and the controller that opens the one over the
 * other. The controller switches the screen on, initializes it and shows it; input stays off until
 * the animator reports Shown, and goes off again with Hide. While a hint is up, FTUEShowing keeps
 * the page fixed and the input off. The scroll reports which page is being left and which is
 * centred, and the colours and the light follow it. The controller's events hold the scrapbook
 * still meanwhile and refresh it afterwards.
 */
#include "story/collectibles/collectibles_screens.h"

#include "flow/save/player_save.h"
#include "flow/screens/screens_manager.h"
#include "framework/core/delayed_calls.h"
#include "framework/popups/system_back.h"
#include "framework/sound/audio_manager.h"
#include "framework/utils/porthaven_utils.h"
#include "menus/shell/menu_bottom_bar.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/polaroids_scroll.h"

namespace Orvane::Collectibles {
namespace {

constexpr float COMPLETED_LIGHT_ALPHA = 0.75f;

} // namespace

void PolaroidExitButton::OnEnable() {
    PorthavenButton::OnEnable();
    Listen(SystemBackHandler->OnSystemBack, &PolaroidExitButton::OnButtonClick);
}

void PolaroidExitButton::OnButtonClick() {
    // Taken off first, so that a second press of back does not hide the screen twice. OnEnable
    // listens again when the screen is next switched on.
    SystemBackHandler->OnSystemBack.Remove(this, &PolaroidExitButton::OnButtonClick);
    PorthavenButton::OnButtonClick();
    CollectiblesController::Instance()->HidePolaroidsScreen();
}

void PolaroidsScreen::OnEnable() {
    Listen(PolaroidsScroll->OnCenterAtElement, &PolaroidsScreen::CenterAt);
    Listen(PolaroidsScroll->OnStartScroll, &PolaroidsScreen::StartScroll);
    for (Polaroid* polaroid : Polaroids) {
        Listen(polaroid->OnPolaroidCompleted, &PolaroidsScreen::PolaroidCompleted);
        Listen(polaroid->OnFTUEHidden, &PolaroidsScreen::OnFTUEHidden);
    }
}

void PolaroidsScreen::Initialize() {
    Owner().Get<Canvas>()->Camera = ScreensManager::Instance()->CurrentCamera();
    const int current = CollectiblesModel::Instance()->CurrentPolaroid();
    for (int p = 0; p < std::ssize(Polaroids); ++p) {
        Polaroids[p]->Initialize(p, false, 0);
        Polaroids[p]->SetCollectiblesMeter(p == current);
        Polaroids[p]->OnStartScroll();
    }
    PolaroidsScroll->CenterAtElement(current, true);
}

void PolaroidsScreen::Show(bool showFTUE) {
    SetInteractable(false);
    Animator->SetBool("Show", true);
    AudioManager::Instance()->Play(AudioConsts::SWIPE_MENU, SoundType::SFX);
    if (showFTUE && CollectiblesModel::Instance()->HasUnlockedElements() &&
        !PlayerSave::Instance()->ShownCollectiblesUnlockedFTUE()) {
        ShowHint();
    }
}

void PolaroidsScreen::ShowHint() {
    const ::ElementIndex paid = CollectiblesModel::Instance()->GetLastUnlocked();
    // This index and the element's below are held to the last ones that the screen has.
    const int p = std::min(paid.Polaroid, static_cast<int>(Polaroids.size()) - 1);
    // The screen can be neither scrolled nor left under the hint, so it must be on the hint's page and stay there.
    ShowAt(p);
    Polaroids[p]->ShowFTUE(std::min(paid.Element, static_cast<int>(Polaroids[p]->PolaroidElements.size()) - 1));
    // Set after ShowAt, which does nothing once this is true.
    FTUEShowing = true;
}

void PolaroidsScreen::Shown() {
    OnShown.Raise();
    // Under a hint the input waits for OnFTUEHidden instead.
    if (!FTUEShowing) {
        SetInteractable(true);
    }
}

void PolaroidsScreen::Hide() {
    SetInteractable(false);
    Animator->SetBool("Show", false);
    AudioManager::Instance()->Play(AudioConsts::SWIPE_MENU, SoundType::SFX);
}

void PolaroidsScreen::Hidden() {
    OnHidden.Raise();
    // SetInteractable(false) switched system back off for more than this screen, so it has to be
    // given back here, or it would stay off in the menu beneath.
    SystemBackManager::SystemBackEnabled = true;
    Owner().SetActive(false);
}

void PolaroidsScreen::ShowAt(int polaroidIndex) {
    // ShowPolaroidsScreenAt asks for its page after the hint may have chosen one; the hint's page
    // wins.
    if (!FTUEShowing) {
        PolaroidsScroll->CenterAtElement(polaroidIndex, true);
    }
}

void PolaroidsScreen::OnPolaroidElementUnlocked(int polaroidIndex, int elementIndex) {
    if (polaroidIndex < std::ssize(Polaroids) &&
        CollectiblesModel::Instance()->IsUnlocked(polaroidIndex, elementIndex)) {
        Polaroids[polaroidIndex]->PolaroidElements.at(elementIndex)->UnlcokedAnimation();
    }
}

void PolaroidsScreen::OnFTUEHidden() {
    PlayerSave::Instance()->SetShownCollectiblesUnlockedFTUE(true);
    SetInteractable(true);
    FTUEShowing = false;
}

void PolaroidsScreen::CenterAt(int polaroidIndex) {
    Polaroids[polaroidIndex]->OnPolaroidCentered();
    TakeColorsOf(*Polaroids[polaroidIndex]);
}

void PolaroidsScreen::StartScroll(int polaroidIndex) {
    Polaroids[polaroidIndex]->OnStartScroll();
    SetScreenColor(CollectiblesModel::Data().CollectiblesColor);
    SetComplete(false);
}

void PolaroidsScreen::PolaroidCompleted(int polaroidIndex) {
    // The polaroid is completed while it stays in the middle, so no scroll event would bring its
    // new colours.
    TakeColorsOf(*Polaroids[polaroidIndex]);
    OnPolaroidCompleted.Raise();
}

void PolaroidsScreen::TakeColorsOf(const Polaroid& polaroid) {
    // A polaroid that gives no colours leaves the screen in those it has.
    if (const ColorGradient* colors = polaroid.Colors()) {
        SetScreenColor(*colors);
    }
    SetComplete(polaroid.CurrentState == PolaroidState::Completed);
}

void PolaroidsScreen::SetComplete(bool complete) {
    // A fade begun for the page before may still be running and would pull the alpha its own way.
    Tween::KillAll(CompletedLight);
    Tween::To(Prop::Alpha(*CompletedLight), complete ? COMPLETED_LIGHT_ALPHA : 0, ColorTweenTime);
}

// The ground wears one material and the halo the other, so both have to make the same change
// together.
void PolaroidsScreen::SetScreenColor(const ColorGradient& gradient) {
    gradient.ApplyTo(*MaskedMaterial, ColorTweenTime);
    gradient.ApplyTo(*UnmaskedMaterial, ColorTweenTime);
}

void PolaroidsScreen::SetInteractable(bool on) {
    PolaroidsScroll->Interactable = on;
    CloseButton->OnEnableButton(on);
    SystemBackManager::SystemBackEnabled = on;
    if (on) {
        PolaroidsScroll->ShowScrollDots();
        CloseButton->Show();
    } else {
        PolaroidsScroll->HideScrollDots();
        CloseButton->Hide();
    }
}

void ScrapBookScreen::OnEnable() {
    Listen(CollectiblesController::OnPolaroidsScreenShown, [this] { PolaroidsScroll->Interactable = false; });
    Listen(CollectiblesController::OnPolaroidsScreenHidden, [this] {
        PolaroidsScroll->Interactable = true;
        // Takes up what was revealed or completed on the polaroids screen; false leaves the book
        // at the page it was on.
        Initialize(false);
    });
    Listen(PolaroidsScroll->OnCenterAtElement,
           [] { AudioManager::Instance()->Play(AudioConsts::SWIPE_STORY, SoundType::SFX); });
}

void ScrapBookScreen::Activate() {
    TabView::Activate();
    MenuBottomBar::Instance()->SetColor(CollectiblesModel::Data().CollectiblesColor, false);
    PolaroidsScroll->Interactable = true;
    Initialize(true);
}

void ScrapBookScreen::Initialize(bool show) {
    const ColorGradient& colors = CollectiblesModel::Data().CollectiblesColor;
    colors.ApplyTo(*MaskedMaterial);
    colors.ApplyTo(*UnmaskedMaterial);
    // The positions read below are right only when the layout is up to date.
    Layout::Rebuild(*ScrapBookContent);

    const Camera* camera = ScreensManager::Instance()->CurrentCamera();
    const int current = CollectiblesModel::Instance()->CurrentPolaroid();
    for (int p = 0; p < std::ssize(Polaroids); ++p) {
        // Measured from the book, so that the result does not depend on where the tab itself is at
        // the moment. Then 0.5 comes off the height in the view, so 0.7 becomes 0.2; with no
        // camera every polaroid gets 0.
        const Vec2 onBook = Polaroids[p]->Owner().Position() - Book->Position();
        const float yPos =
            camera ? PorthavenGames::Utils::PorthavenUtils::WorldToViewTrasnfromation(*camera, onBook).y - 0.5f : 0;
        Polaroids[p]->Initialize(p, true, yPos);
        Polaroids[p]->SetCollectiblesMeter(p == current);
    }
    if (show) {
        // The index is captured by value, because the call comes a frame later, when this method
        // has long returned.
        DelayedCallsManager::WaitForNextFrame(Bind(this, [this, current] { ShowAt(current); }));
    }
}

void ScrapBookScreen::ShowAt(int polaroidIndex) {
    // The heading takes the first place of the book. With 4 to a page, polaroid 2 is on page 3 / 4
    // = 0 and polaroid 3 on page 4 / 4 = 1.
    PolaroidsScroll->CenterAtElement((polaroidIndex + 1) / PLACES_PER_PAGE, true);
}

void CollectiblesController::Awake() {
    SceneSingletonBase::Awake();
    if (!PolaroidsScreen) {
        PolaroidsScreen = Scenes::Find<Collectibles::PolaroidsScreen>(Search::All);
    }
}

void CollectiblesController::OnEnable() {
    Listen(Collectibles::PolaroidsScreen::OnPolaroidCompleted, &CollectiblesController::PolaroidCompleted);
}

void CollectiblesController::ShowPolaroidsScreen(bool showFTUE) {
    PolaroidsScreen->Owner().SetActive(true);
    // Has to come before Show: it centres the current polaroid even under a hint, and would take
    // the screen away from the page that the hint is on.
    PolaroidsScreen->Initialize();
    PolaroidsScreen->Show(showFTUE);
    OnPolaroidsScreenShown.Raise();
}

void CollectiblesController::ShowPolaroidsScreenAt(int polaroidIndex, bool showFTUE) {
    ShowPolaroidsScreen(showFTUE);
    PolaroidsScreen->ShowAt(polaroidIndex);
}

void CollectiblesController::OnPolaroidElementUnlocked(int polaroidIndex, int elementIndex) {
    ShowPolaroidsScreenAt(polaroidIndex, true);
    PolaroidsScreen->OnPolaroidElementUnlocked(polaroidIndex, elementIndex);
}

void CollectiblesController::HidePolaroidsScreen() {
    PolaroidsScreen->Hide();
    // Raised when the hiding begins and not when it is over, so the scrapbook is refreshed while
    // the screen is still fading out above it.
    OnPolaroidsScreenHidden.Raise();
}

} // namespace Orvane::Collectibles
