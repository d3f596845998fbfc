#pragma once
// A panel that edits one vector of an element: a field and a slider for the size of each component, and for a scale
// also its sign. It only reports the result, through ChangeProperty. The world is flat, so a scale's z is 1 and a
// rotation has only a z.

#include "engine/engine.h"
#include "engine/ui/form_widgets.h"

namespace Orvane::LevelEditor {

enum class PropertyType { Position = 0, Scale = 1, Rotation = 2 };

class TransformPropertyUI : public Component {
public:
    static constexpr int X = 0;
    static constexpr int Y = 1;
    static constexpr int Z = 2;

    static inline Event<Object&, LevelEditor::PropertyType, Vec3> ChangeProperty;
    /// Whether one of the fields is being typed in.
    static inline Event<bool> InputActive;

    LevelEditor::PropertyType PropertyType = PropertyType::Position;
    Ref<Text> PropertyTitle;
    /// While it is on, a scale's x and y keep their proportion.
    Ref<Toggle> Constraint;
    // One of each for each axis.
    std::array<Ref<Object>, 3> Gameobjects;
    std::array<Ref<InputField>, 3> InputFields;
    std::array<Ref<Slider>, 3> Sliders;
    std::array<Ref<Toggle>, 3> FlipToggles;

    /// Once, for the element that the panel then stays with.
    void Initialize(Object& element, bool showX, bool showY, bool showZ);

private:
    void Update() override;

    Vec3 Current() const;
    void SetUpScale();
    void OnTyped(int axis, const std::string& text);
    void SetMagnitude(int axis, float magnitude);
    void Publish(Vec3 magnitudes);

    Ref<Object> RectTransform;
    Vec3 FlipFlags{1, 1, 1};
    Vec3 Property{0, 0, 0};
    Vec3 LockedProperty{0, 0, 0};
    bool IsInputActive = false;
};

} // namespace Orvane::LevelEditor
