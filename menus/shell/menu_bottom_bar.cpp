/*
 * Moves the selection between the bar's buttons and locks input while the chosen button's action
 * runs. SelectButton locks the bar and waits for the button to report that its transition is over;
 * EnableInput then starts a timer, whose end unlocks it. Show and Hide only set the animator's
 * flags, and the ends of its animations come back through Shown and Hidden.
 */
#include "menus/shell/menu_bottom_bar.h"

#include "framework/core/delayed_calls.h"
#include "framework/popups/system_back.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/shell/menu_controller.h"
#include "story/collectibles/color_gradient.h"

namespace {

constexpr float UNLOCK_DELAY = 0.5f;

} // namespace

void MenuBottomBar::Awake() {
    SceneSingletonBase::Awake();
    for (MenuBottomBarButton* button : Owner().GetAllInChildren<MenuBottomBarButton>(Search::All)) {
        // The key is the type, so of two buttons with the same type only the later one can be
        // selected.
        ButtonsMap[button->ButtonType] = button;
        button->OnBottomBarButtonClicked.Add(this, &MenuBottomBar::SelectButton);
    }
}

void MenuBottomBar::OnEnable() {
    if (SystemBackHandler) {
        Listen(SystemBackHandler->OnSystemBack, &MenuBottomBar::OnSystemBack);
    }
}

void MenuBottomBar::SelectButton(MenuBottomBarButtonType type) {
    const auto found = ButtonsMap.find(type);
    if (found == ButtonsMap.end() || !found->second) {
        Log::Warning("<MenuBottomBar> No button of type {0} to select; the selection stays as it was",
                     static_cast<int>(type));
        return;
    }
    // Choosing the current type again leaves PreviousButton alone. Going from Infinite to
    // LevelSelector makes Infinite the previous one.
    if (CurrentButton && CurrentButton->ButtonType != type) {
        CurrentButton->Deselect();
        PreviousButton = CurrentButton;
    }
    CurrentButton = found->second;
    // Returns before the lock, because no new transition is started here that could end it.
    if (CurrentButton->IsSelected()) {
        return;
    }
    CurrentButton->Select();
    // The wait for an earlier button is dropped, or its late end would unlock the bar during this
    // button's transition.
    m_Awaited.Cancel();
    m_Awaited = CurrentButton->OnActionTransitionFinished.Add(this, &MenuBottomBar::EnableInput);
    DisableInput();
}

void MenuBottomBar::SelectPreviousButton() {
    if (CurrentButton) {
        CurrentButton->Deselect();
    }
    if (PreviousButton) {
        CurrentButton = PreviousButton;
        CurrentButton->Select();
    } else {
        SelectButton(MenuBottomBarButtonType::LevelSelector);
    }
}

void MenuBottomBar::DisableInput() {
    // An unlock still counting down from the last selection would otherwise cut this lock short.
    m_Unlocking.Kill();
    GraphicRaycaster->Interactable = false;
    InputEnabled = false;
}

void MenuBottomBar::EnableInput() {
    m_Awaited.Cancel();
    const auto unlock = [this] {
        GraphicRaycaster->Interactable = true;
        InputEnabled = true;
    };
    m_Unlocking = DelayedCallsManager::WaitForSeconds(Bind(this, unlock), UNLOCK_DELAY);
}

void MenuBottomBar::Show(bool instant) {
    Body->SetActive(true);
    Animator->SetBool("Instant", instant);
    Animator->SetBool("Show", true);
}

void MenuBottomBar::Hide(bool instant) {
    Animator->SetBool("Instant", instant);
    Animator->SetBool("Show", false);
}

void MenuBottomBar::Shown() {
    if (!std::exchange(IsShown, true)) {
        OnShown.Raise();
    }
    InputEnabled = true;
}

void MenuBottomBar::Hidden() {
    // A bar hidden before it had fully arrived never raised OnShown, so it raises no OnHidden
    // either.
    if (std::exchange(IsShown, false)) {
        OnHidden.Raise();
    }
    // Also a bar that was sent away before it had arrived, which would otherwise go on taking the back key.
    Body->SetActive(Animator->GetBool("Show"));
}

void MenuBottomBar::SetColor(const ColorGradient& gradient, bool instant) {
    for (const MaterialPtr& material : {Material, MaskedMaterial}) {
        gradient.ApplyTo(*material, instant ? 0 : ColorTweenTime);
    }
}

void MenuBottomBar::OnSystemBack() {
    if (!InputEnabled || !CurrentButton) {
        return;
    }
    if (CurrentButton->ButtonType == MenuBottomBarButtonType::LevelSelector) {
        PopUpsManager::ShowPopUp(PopUpType::Quit);
    } else {
        // ShowTab also selects the matching button, so the selection is not touched here.
        MenuController::Instance()->ShowTab(TabType::LevelSelector, false);
    }
}
