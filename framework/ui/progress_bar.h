#pragma once
// Things that show an amount.

#include "engine/engine.h"

namespace Orvane::Utils {

/// Shows progress as the width of Fill, whose width when the bar wakes stands for 1; see Kit::Bar.
class ProgressBar final : public Component {
public:
    static constexpr float START_EMPTY = -1;

    Ref<Image> Fill;
    float FillTime = 1;
    /// With any other value, the bar starts as it was built.
    float FillAmmount = START_EMPTY;

    /// Takes effect in the routines' next turn once the bar has woken. The amount is not held to [0, 1].
    void SetProgress(float fillAmount, bool animate = false);
    void SetFill(float fillAmount);
    void AnimateFill(float fillAmmount);
    bool Initialized() const { return IsInitialized; }

private:
    void Awake() override;
    Vec2 SizeFor(float fillAmount) const { return {OriginalWidth * fillAmount, Fill->Owner().SizeDelta().y}; }

    float OriginalWidth = 0;
    bool IsInitialized = false;
    Tween m_Filling;
};

} // namespace Orvane::Utils

/// Writes a slider's value into the Text beside it.
class SliderText final : public Component {
public:
    void SetText(float value) { text->Content = fmt::to_string(value); }

private:
    void Awake() override { text = Owner().Get<Text>(); }

    Ref<Text> text;
};
