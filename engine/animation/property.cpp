/*
 * Makes properties, each a target with a pair of closures that read and write it. The closures
 * hold bare references or pointers, so whoever calls Get or Set must first see that Target is
 * alive, as a clip's tracks do. Making a property writes no value, though Opacity may add a
 * component to its object.
 */
#include "engine/animation/property.h"

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Engine::Prop {
namespace {

// The getter's return type becomes T, so the getter has to return by value.
template <auto GET, auto SET>
auto Accessors(Object& object) {
    using T = decltype((object.*GET)());
    return Property<T>{&object, [&object] { return (object.*GET)(); }, [&object](T value) { (object.*SET)(value); }};
}

Property<float> AnchoredAlong(Object& object, int axis) {
    const auto set = [&object, axis](float value) {
        // Read afresh on each write, so that the other axis keeps whatever a second animation has
        // given it: x and y can be animated at once.
        Vec2 position = object.AnchoredPosition();
        position[axis] = value;
        object.SetAnchoredPosition(position);
    };
    return {&object, [&object, axis] { return object.AnchoredPosition()[axis]; }, set};
}

} // namespace

Property<Vec2> Position(Object& object) {
    return Accessors<&Object::Position, &Object::SetPosition>(object);
}

Property<Vec2> LocalPosition(Object& object) {
    return Accessors<&Object::LocalPosition, &Object::SetLocalPosition>(object);
}

Property<Vec2> AnchoredPosition(Object& object) {
    return Accessors<&Object::AnchoredPosition, &Object::SetAnchoredPosition>(object);
}

Property<float> AnchoredX(Object& object) {
    return AnchoredAlong(object, 0);
}

Property<float> AnchoredY(Object& object) {
    return AnchoredAlong(object, 1);
}

Property<Vec2> SizeDelta(Object& object) {
    return Accessors<&Object::SizeDelta, &Object::SetSizeDelta>(object);
}

Property<float> Scale(Object& object) {
    // Only x is read, so a scale of (2, 1) sets out from 2. ScaleXY keeps the axes apart.
    return {&object, [&object] { return object.Scale().x; }, [&object](float scale) { object.SetScale(scale); }};
}

Property<Vec2> ScaleXY(Object& object) {
    return {&object, [&object] { return object.Scale(); }, [&object](Vec2 scale) { object.SetScale(scale); }};
}

Property<float> Rotation(Object& object) {
    return Accessors<&Object::Rotation, &Object::SetRotation>(object);
}

Property<float> Opacity(Object& object) {
    return Field(object.Ensure<CanvasGroup>(), &CanvasGroup::Alpha);
}

Property<Engine::Color> Color(Graphic& graphic) {
    // Writes the field itself, where Alpha goes through a setter.
    return Field(graphic, &Graphic::Color);
}

Property<float> Alpha(Graphic& graphic) {
    return {&graphic, [&graphic] { return graphic.Color.a; }, [&graphic](float alpha) { graphic.SetAlpha(alpha); }};
}

Property<float> FillAmount(Image& image) {
    return Field(image, &Image::FillAmount);
}

Property<Engine::Color> MaterialColor(Material& material, const std::string& name) {
    // The name is copied into both closures, as they can outlive the caller's string.
    return {&material, [&material, name] { return material.GetColor(name); },
            [&material, name](Engine::Color color) { material.SetColor(name, color); }};
}

Property<float> MaterialFloat(Material& material, const std::string& name) {
    return {&material, [&material, name] { return material.GetFloat(name); },
            [&material, name](float value) { material.SetFloat(name, value); }};
}

} // namespace Engine::Prop
