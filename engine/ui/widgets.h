#pragma once
// The controls that are built on pointer targets. They move on unscaled time, so they answer in a paused game too.

#include "engine/animation/tween.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// A pointer target that answers a press in the same frame, by shrinking its Face a little.
class Button : public PointerTarget {
public:
    /// What shrinks: a child that nothing else scales. Without one the button does not move.
    Ref<Object> Face;
    float PressedScale = 0.92f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sink();
    void Rise();

    Tween m_Rise;
};

class Toggle final : public Button {
public:
    bool IsOn() const { return m_On; }
    /// Raises OnValueChanged when the value changes, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> OnValueChanged;
    /// Active while the toggle is on.
    Ref<Object> Mark;

private:
    void OnEnable() override;

    bool m_On = false;
};

/// Scrolls Content within its own rectangle by drag and wheel. Content follows the finger exactly, glides on after a
/// release and springs back from beyond its ends. Add a Mask to hide what lies outside.
class ScrollView final : public PointerTarget {
public:
    ScrollView() { TakesDrags = true; }

    /// A child. Where it is smaller than the view, its pivot says which side it keeps to.
    Ref<Object> Content;
    bool Horizontal = false;
    bool Vertical = true;

    /// From (0, 0), showing the content's bottom left, to (1, 1), its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopGliding();

    /// With the normalized position.
    Event<Vec2> OnScrolled;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BeginDrag(const PointerEvent& pointer);
    void Drag(const PointerEvent& pointer);
    void Spin(float notches);
    void Glide(float seconds);
    void MoveContent(Vec2 position);
    /// The local positions that Content may rest at.
    Rect Travel() const;
    Vec2 ToView(Vec2 screen) const;

    bool m_Dragging = false;
    Vec2 m_Grip{0, 0};         ///< from the finger to Content
    Vec2 m_LastPosition{0, 0}; ///< of Content, in the previous frame of a drag
    Vec2 m_Velocity{0, 0};
    Vec2 m_WheelBacklog{0, 0};
};

} // namespace Engine
