#pragma once

#include "engine/ui/pointer.h"

namespace Engine {

/// A pointer target that answers a press in the same frame, by shrinking its Face a little.
class Button : public PointerTarget {
public:
    /// What shrinks: a child that nothing else scales. Without one the button does not move.
    Ref<Object> Face;
    float PressedScale = 0.92f;
};

class Toggle final : public Button {
public:
    bool IsOn() const;
    /// Raises OnValueChanged when the value changes, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> OnValueChanged;
    /// Active while the toggle is on.
    Ref<Object> Mark;
};

/// Scrolls Content within its own rectangle by drag and wheel. Content follows the finger exactly, glides on after a
/// release and springs back from beyond its ends. Add a Mask to hide what lies outside.
class ScrollView final : public PointerTarget {
public:
    Ref<Object> Content;
    bool Horizontal = false;
    bool Vertical = true;

    /// From (0, 0), showing the content's bottom left, to (1, 1), its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopGliding();

    Event<Vec2> OnScrolled;
};

} // namespace Engine
