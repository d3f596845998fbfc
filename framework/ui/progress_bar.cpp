/*
 * Turns an amount into the width of Fill, at once or by a tween, and holds SetProgress back until
 * Awake has measured the full width.
 */
#include "framework/ui/progress_bar.h"

#include "framework/core/delayed_calls.h"

namespace Orvane::Utils {

void ProgressBar::SetProgress(float fillAmount, bool animate) {
    const auto apply = [this, fillAmount, animate] { animate ? AnimateFill(fillAmount) : SetFill(fillAmount); };
    DelayedCallsManager::WaitUntil(
        this, [this] { return Initialized(); }, apply);
}

void ProgressBar::SetFill(float fillAmount) {
    m_Filling.Kill();
    Fill->Owner().SetSizeDelta(SizeFor(fillAmount));
}

void ProgressBar::AnimateFill(float fillAmmount) {
    m_Filling.Kill();
    m_Filling = Tween::To(Prop::SizeDelta(Fill->Owner()), SizeFor(fillAmmount), FillTime);
}

void ProgressBar::Awake() {
    // Measured before SetFill(0) shrinks Fill; otherwise every later width would come out as 0.
    OriginalWidth = Fill->Owner().Size().x;
    if (FillAmmount == START_EMPTY) {
        SetFill(0);
    }
    IsInitialized = true;
}

} // namespace Orvane::Utils
