#pragma once
// A property is one value of one target that can be animated. Tweens and animator clips share them:
//
//     Tween::To(Prop::Scale(star), 1.2f, 0.3f);
//     Clip(0.3f).To(Prop::Opacity(panel), 1);

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

#include <functional>
#include <string>

namespace Engine {

class AudioSource;
class Graphic;
class Image;
class Material;
class Object;

/// T is float, Vec2 or Color. Get and Set are called only while Target is alive, so they may capture it plainly.
template <class T>
struct Property {
    using Value = T;

    Ref<Tracked> Target;
    std::function<T()> Get;
    std::function<void(T)> Set;
};

namespace Prop {

Property<Vec2> Position(Object& object);
Property<Vec2> LocalPosition(Object& object);
Property<Vec2> AnchoredPosition(Object& object);
Property<float> AnchoredX(Object& object);
Property<float> AnchoredY(Object& object);
Property<Vec2> SizeDelta(Object& object);
Property<float> Scale(Object& object);
Property<Vec2> ScaleXY(Object& object);
Property<float> Rotation(Object& object);
/// The alpha of the object's CanvasGroup, which is added if it is missing: fades everything below.
/// Unlike the ones above, its target is the group.
Property<float> Opacity(Object& object);

Property<Engine::Color> Color(Graphic& graphic);
Property<float> Alpha(Graphic& graphic);
Property<float> FillAmount(Image& image);
Property<Engine::Color> MaterialColor(Material& material, const std::string& name);
Property<float> MaterialFloat(Material& material, const std::string& name);

/// Any public field: `Prop::Field(light, &Light::Intensity)`.
template <class Owner, class Base, class T>
Property<T> Field(Owner& owner, T Base::*field) {
    T* value = &(owner.*field);
    return {&owner, [value] { return *value; }, [value](T next) { *value = next; }};
}

} // namespace Prop
} // namespace Engine
