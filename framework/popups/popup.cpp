/*
 * Runs a popup from appearing to its own destruction. Enabling plays the opening animations and
 * blocks the board; Close starts Disappear, which plays the closing ones, waits, then deactivates
 * and destroys the object.
 */
#include "framework/popups/popup.h"

#include "framework/core/hooks.h"
#include "framework/popups/system_back.h"

void PopUp::Close() {
    // A second Close during the closing animation would otherwise start a second Disappear.
    if (!m_Closing) {
        StartRoutine(Disappear());
    }
}

void PopUp::Awake() {
    SystemBackHandler = Owner().Get<::SystemBackHandler>();
    closeWait = Seconds(POPUP_CLOSE_DELAY);
}

void PopUp::OnEnable() {
    SetClosing(false);
    // The handler stays enabled while the popup closes, so that the key does not fall through to what lies beneath.
    Listen(SystemBackHandler->OnSystemBack, [this] {
        if (!m_Closing) {
            OnSystemBackHandler();
        }
    });
    m_PopupAnimator->Play(APPEAR);
    m_BackgroundAnimator->Play(FADE_IN);
    Hooks->SetBoardInputEnabled(false);
}

void PopUp::OnDisable() {
    Hooks->SetBoardInputEnabled(true);
}

void PopUp::SetClosing(bool closing) {
    m_Closing = closing;
    Owner().Ensure<CanvasGroup>().Interactable = !closing;
}

Routine PopUp::Disappear() {
    SetClosing(true);
    m_PopupAnimator->Play(DISAPPEAR);
    m_BackgroundAnimator->Play(FADE_OUT);
    co_await closeWait;
    // Deactivating runs OnDisable, which gives the board its input back only after the wait.
    Owner().SetActive(false);
    Owner().Destroy();
}
