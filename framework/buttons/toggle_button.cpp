/*
 * Keeps a switch's state, tells listeners of each setting and brings the picture to match, at once
 * or by three tweens held in fields. ToggleAction, apart from it, passes a Toggle's state to
 * static listeners.
 */
#include "framework/buttons/toggle_button.h"

#include "framework/tweenly/tweenly.h"

namespace PorthavenFramework::Core::Utils {

using Tweenly::Extensions::ImageExtension;
using Tweenly::Extensions::RectTransformExtension;
using Runner = Tweenly::Tweenly;

void ToggleButton::Init(bool isOn) {
    SetToggleState(isOn, true);
    button->OnClick.Add(this, &ToggleButton::ButtonClick);
}

void ToggleButton::SetToggleState(bool isOn, bool isImmediate) {
    // The state is stored before the event, so a listener that calls IsOn gets the new value.
    isToggleOn = isOn;
    ToggleButtonStateChangeEvent.Raise(isOn);

    // Running tweens are stopped first, or a quick second press would have two pulling at one
    // image.
    for (RunningTween* tween : {&onImageTween, &offImageTween, &knobRtTween}) {
        if (const RunningTween running = std::exchange(*tween, nullptr)) {
            running->AbortTween();
        }
    }

    const float onAlpha = isOn ? 1 : 0;
    // With a width of 100 the knob goes to 50 when on and to -50 when off.
    const Vec2 knobPosition((onAlpha - 0.5f) * knobMoveWidth, 0);
    if (isImmediate) {
        onImage->SetAlpha(onAlpha);
        offImage->SetAlpha(1 - onAlpha);
        knobRt->SetAnchoredPosition(knobPosition);
        return;
    }

    // A tween that ends clears its own field, so the next change does not abort a finished one.
    const auto thenForget = [this](RunningTween& tween) {
        const Action forget = Bind(this, [&tween] { tween = nullptr; });
        return TweenlyCore::Timing{Runner::ShortAnimTime, Runner::EaseType::EaseInOut, 0, forget};
    };
    onImageTween = ImageExtension::TweenoColorAlpha(*onImage, onAlpha, thenForget(onImageTween));
    offImageTween = ImageExtension::TweenoColorAlpha(*offImage, 1 - onAlpha, thenForget(offImageTween));
    knobRtTween = RectTransformExtension::TweenoRtMove(*knobRt, knobPosition, thenForget(knobRtTween));
}

} // namespace PorthavenFramework::Core::Utils

void ToggleAction::OnValueChanged(const std::string& sender) {
    if (!Toggle) {
        Toggle = Owner().Get<Engine::Toggle>();
    }
    StateChanged.Raise(sender, Toggle->IsOn());
}
