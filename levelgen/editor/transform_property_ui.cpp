/*
 * Keeps sliders, fields and flip toggles in step with the scale or rotation of one element. An
 * edit ends in Publish, which joins sizes and signs into Property and raises ChangeProperty; the
 * element itself is left to the listeners. Update then reads the element back into the controls,
 * so they settle on what was really applied. PropertyType must be set before Initialize, which
 * chooses the title and ranges by it.
 */
#include "levelgen/editor/transform_property_ui.h"

#include <charconv>

namespace Orvane::LevelEditor {
namespace {

constexpr float FULL_TURN = 360;
constexpr float LARGEST_SCALE = 10;

} // namespace

Vec3 TransformPropertyUI::Current() const {
    switch (PropertyType) {
    case PropertyType::Scale:
        return {RectTransform->Scale(), 1};
    case PropertyType::Rotation:
        // Brought into 0 to 360, so that -90 reads as 270 and fits the slider.
        return {0, 0, glm::mod(RectTransform->Rotation(), FULL_TURN)};
    default:
        return {0, 0, 0};
    }
}

void TransformPropertyUI::Initialize(Object& element, bool showX, bool showY, bool showZ) {
    RectTransform = element;
    Property = Current();
    const bool shown[] = {showX, showY, showZ};
    for (const int axis : {X, Y, Z}) {
        InputFields[axis]->OnValueChanged.Add(this, [this, axis](const std::string& text) { OnTyped(axis, text); });
        Sliders[axis]->OnValueChanged.Add(this, [this, axis](float value) { SetMagnitude(axis, value); });
        Sliders[axis]->RightToLeft = PropertyType == PropertyType::Rotation;
        // A rotation stops at 359, since 360 would be read back as 0.
        Sliders[axis]->Max = PropertyType == PropertyType::Rotation ? FULL_TURN - 1 : LARGEST_SCALE;
        Gameobjects[axis]->SetActive(shown[axis]);
    }
    if (PropertyType == PropertyType::Rotation) {
        PropertyTitle->Content = "Rotation";
    } else if (PropertyType == PropertyType::Scale) {
        SetUpScale();
    }
}

void TransformPropertyUI::SetUpScale() {
    PropertyTitle->Content = "Scale";
    LockedProperty = Property;
    Constraint->Owner().SetActive(true);
    // Switching it on takes the proportion from the element as it is now. Switching it off leaves
    // the old one, which is then not used.
    Constraint->OnValueChanged.Add(this, [this](bool on) { LockedProperty = on ? Current() : LockedProperty; });
    for (const int axis : {X, Y, Z}) {
        FlipFlags[axis] = Property[axis] < 0 ? -1 : 1;
        FlipToggles[axis]->Owner().SetActive(true);
        FlipToggles[axis]->SetOnSilently(Property[axis] < 0);
        FlipToggles[axis]->OnValueChanged.Add(this, [this, axis](bool flipped) {
            FlipFlags[axis] = flipped ? -1 : 1;
            // The sizes stay as they were, and Publish puts the new sign on them.
            Publish(glm::abs(Property));
        });
    }
}

void TransformPropertyUI::OnTyped(int axis, const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number, so an empty field, "1.5x" or "inf" changes nothing.
    // A typed minus is dropped, because the sign belongs to the flip toggle.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) {
        SetMagnitude(axis, std::abs(value));
    }
}

void TransformPropertyUI::SetMagnitude(int axis, float magnitude) {
    Vec3 magnitudes = glm::abs(Property);
    if (std::exchange(magnitudes[axis], magnitude) == magnitude) {
        return;
    }
    // With a locked scale of 2 by 3, setting x to 4 gives y = 3 * 4 / 2 = 6. A locked 0 has no
    // proportion to keep and would divide by zero, so the axis then changes alone.
    if (PropertyType == PropertyType::Scale && Constraint->IsOn() && axis != Z && LockedProperty[axis] != 0) {
        const int other = axis == X ? Y : X;
        magnitudes[other] = std::abs(LockedProperty[other] * magnitude / LockedProperty[axis]);
    }
    Publish(magnitudes);
}

void TransformPropertyUI::Publish(Vec3 magnitudes) {
    // The flags stay at 1 unless a scale is edited, so a rotation passes unchanged.
    Property = magnitudes * FlipFlags;
    ChangeProperty.Raise(*RectTransform, PropertyType, Property);
}

void TransformPropertyUI::Update() {
    if (!RectTransform) {
        return;
    }
    const bool typing = std::ranges::any_of(InputFields, [](const InputField* field) { return field->IsFocused(); });
    // Listeners hear only of the change, not of every update spent typing.
    if (std::exchange(IsInputActive, typing) != typing) {
        InputActive.Raise(typing);
    }
    const Vec3 magnitudes = glm::abs(Current());
    for (const int axis : {X, Y, Z}) {
        Sliders[axis]->SetValue(magnitudes[axis]);
        // A field in use is left alone, or the text would be replaced under the user's hands.
        if (!InputFields[axis]->IsFocused()) {
            InputFields[axis]->SetValue(fmt::format("{0:.3g}", magnitudes[axis]));
        }
    }
}

} // namespace Orvane::LevelEditor
