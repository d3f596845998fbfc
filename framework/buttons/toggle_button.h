#pragma once
// On/off switches.

#include "engine/engine.h"

namespace TweenlyCore {
class TweenBody;
}

namespace PorthavenFramework::Core::Utils {

/// A switch with a sliding knob; see Kit::Switch. The state changes at once, and the picture follows.
class ToggleButton final : public Component {
public:
    Event<bool> ToggleButtonStateChangeEvent;

    Ref<Button> button;
    Ref<Image> onImage;
    Ref<Image> offImage;
    Ref<Object> knobRt;
    float knobMoveWidth = 100;

    bool IsOn() const { return isToggleOn; }
    /// Sets the state, which raises the event, and begins to answer clicks. To be called once.
    void Init(bool isOn);
    void SetInteractable(bool isInteractable) { button->Interactable = isInteractable; }

private:
    using RunningTween = std::shared_ptr<TweenlyCore::TweenBody>;

    void ButtonClick() { SetToggleState(!isToggleOn, false); }
    void SetToggleState(bool isOn, bool isImmediate);

    bool isToggleOn = false;
    RunningTween onImageTween;
    RunningTween offImageTween;
    RunningTween knobRtTween;
};

} // namespace PorthavenFramework::Core::Utils

/// Tells anyone who listens of the state of the Toggle beside it.
class ToggleAction final : public Component {
public:
    static inline Event<const std::string&, bool> StateChanged;

    /// For the scene to bind to the toggle, with the name that listeners know it by.
    void OnValueChanged(const std::string& sender);

private:
    Ref<Engine::Toggle> Toggle;
};
