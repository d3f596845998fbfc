#pragma once
// The kinds of tween, for either runner: Base is that runner's BaseTween. Under a back ease, colours, fills, volumes
// and numbers stay between their ends, while poses, sizes and materials overshoot.

#include "framework/tweenly/runner.h"
#include "framework/utils/converter.h"

namespace TweenlyCore {

/// The start of a tween, and where it is headed.
template <class T>
struct Span {
    T Current{};
    T Target{};

    T At(float t) const { return Mix(Current, Target, t); }
    T Within(float t) const { return Lerp(Current, Target, t); }
};

/// Turns the shorter way round, as a normalised blend of two rotations does.
inline float AngleAt(const Span<float>& degrees, float t) {
    const float target = degrees.Current + std::remainder(degrees.Target - degrees.Current, 360.0f);
    const Vec2 half =
        Mix(Converter::PolarToCartesian(degrees.Current / 2, 1), Converter::PolarToCartesian(target / 2, 1), t);
    return 2 * glm::degrees(std::atan2(half.y, half.x));
}

/// Each start operation says what a step does; the property's enumeration, Type, records which was chosen.
template <class Base, class Type>
class Kind : public Base {
public:
    Type TweenType() const { return m_Type; }
    void UpdateTween(float t) final { m_Step(t); }

protected:
    /// `step` is called only while the target is alive, so it may capture it plainly.
    void Begin(Type type, Tracked& target, std::function<void(float)> step, Timing timing) {
        m_Type = type;
        m_Step = Bind(&target, std::move(step));
        this->StartOn(target, std::move(timing));
    }
    template <class T>
    void BeginClamped(Type type, Tracked& owner, T& field, T target, Timing timing) {
        Begin(
            type, owner, [&field, span = Span<T>{field, target}](float t) { field = span.Within(t); }, timing);
    }
    void BeginFree(Type type, const Property<Vec2>& property, Vec2 target, Timing timing) {
        const Span<Vec2> span{property.Get(), target};
        Begin(
            type, *property.Target, [set = property.Set, span](float t) { set(span.At(t)); }, timing);
    }

private:
    Type m_Type{};
    std::function<void(float)> m_Step;
};

enum class AudioTweenType { Volume = 0 };

template <class Base>
class AudioTween final : public Kind<Base, AudioTweenType> {
public:
    void VolumeTween(AudioSource& audioSource, float targetVolume, Timing timing) {
        this->BeginClamped(AudioTweenType::Volume, audioSource, audioSource.Volume, targetVolume, timing);
    }
};

enum class CanvasGroupTweenType { Alpha = 0 };

template <class Base>
class CanvasGroupTween final : public Kind<Base, CanvasGroupTweenType> {
public:
    void AlphaTween(CanvasGroup& canvasGroup, float targetAlpha, Timing timing) {
        this->BeginClamped(CanvasGroupTweenType::Alpha, canvasGroup, canvasGroup.Alpha, targetAlpha, timing);
    }
};

/// What the kinds for images, sprites and texts have in common.
template <class Base, class Type, class Target>
class ColorKind : public Kind<Base, Type> {
public:
    void ColorTween(Target& graphic, Color targetColor, Timing timing) {
        this->BeginClamped(Type::Color, graphic, graphic.Color, targetColor, timing);
    }
    void ColorAlphaTween(Target& graphic, float targetAlpha, Timing timing) {
        ColorTween(graphic, graphic.Color.WithAlpha(targetAlpha), timing);
    }
};

enum class ImageTweenType { Color = 0, Fill = 1 };

template <class Base>
class ImageTween final : public ColorKind<Base, ImageTweenType, Image> {
public:
    void FillAmountTween(Image& image, float targetFill, Timing timing) {
        this->BeginClamped(ImageTweenType::Fill, image, image.FillAmount, targetFill, timing);
    }
};

enum class SpriteRendererTweenType { Color = 0, Size = 1 };

template <class Base>
class SpriteRendererTween final : public ColorKind<Base, SpriteRendererTweenType, Image> {
public:
    void SizeTween(Image& sprite, Vec2 targetSize, Timing timing) {
        const Span<Vec2> size{sprite.Owner().Size(), targetSize};
        const auto step = [&sprite, size](float t) { sprite.Owner().SetSize(size.At(t)); };
        this->Begin(SpriteRendererTweenType::Size, sprite, step, timing);
    }
};

template <class Base, class Type>
class NumberKind : public ColorKind<Base, Type, Text> {
public:
    /// The first number shows at once, even before a delay.
    void ChangeNumber(Text& text, int currentNumber, int targetNumber, Timing timing) {
        const Span<float> number{static_cast<float>(currentNumber), static_cast<float>(targetNumber)};
        const auto step = [&text, number](float t) { text.Content = std::to_string(RoundToInt(number.Within(t))); };
        text.Content = std::to_string(currentNumber);
        this->Begin(Type::Number, text, step, timing);
    }
};

enum class TextTweenType { Color = 0, Number = 1, FontSize = 2 };

template <class Base>
class TextTween final : public NumberKind<Base, TextTweenType> {
public:
    /// In whole sizes. A text's Size is also the most that it grows to when it sizes itself, so there is one thing to
    /// move whether or not resizing is on.
    void FontSizeTween(Text& text, int targetSize, bool /*isResizeEnabled*/, Timing timing) {
        const Span<float> size{text.Style.Size, static_cast<float>(targetSize)};
        const auto step = [&text, size](float t) { text.Style.Size = std::rint(size.Within(t)); };
        this->Begin(TextTweenType::FontSize, text, step, timing);
    }
};

enum class RendererTweenType { MaterialLerp = 0 };

template <class Base>
class RendererTween final : public Kind<Base, RendererTweenType> {
public:
    /// Works on the renderer's own material, so each step sets out from where the one before left it.
    void MaterialLerpTween(Graphic& renderer, const MaterialPtr& targetMat, Timing timing) {
        const auto step = [own = renderer.Material, targetMat](float t) {
            if (own && targetMat) {
                own->Blend(Material(*own), *targetMat, t);
            }
        };
        this->Begin(RendererTweenType::MaterialLerp, renderer, step, timing);
    }
};

/// What the kinds for rectangles and transforms have in common.
template <class Base, class Type>
class PoseKind : public Kind<Base, Type> {
public:
    /// In degrees.
    void RotTween(Object& object, float targetRot, Timing timing) {
        const Span<float> angle{object.Rotation(), targetRot};
        this->Begin(
            Type::Rotation, object, [&object, angle](float t) { object.SetRotation(AngleAt(angle, t)); }, timing);
    }
    void ScaleTween(Object& object, Vec2 targetScale, Timing timing) {
        this->BeginFree(Type::Scale, Prop::ScaleXY(object), targetScale, timing);
    }
};

enum class RectTransformTweenType { Position = 0, Rotation = 1, Scale = 2, Size = 3 };

template <class Base>
class RectTransformTween final : public PoseKind<Base, RectTransformTweenType> {
public:
    /// Of the anchored position.
    void PosTween(Object& rect, Vec2 targetPos, Timing timing) {
        this->BeginFree(RectTransformTweenType::Position, Prop::AnchoredPosition(rect), targetPos, timing);
    }
    void SizeTween(Object& rect, Vec2 targetSize, Timing timing) {
        this->BeginFree(RectTransformTweenType::Size, Prop::SizeDelta(rect), targetSize, timing);
    }
};

enum class TransformTweenType { Position = 0, Rotation = 1, Scale = 2 };

template <class Base>
class TransformTween final : public PoseKind<Base, TransformTweenType> {
public:
    /// Of the local position.
    void PosTween(Object& transform, Vec2 targetPos, Timing timing) {
        this->BeginFree(TransformTweenType::Position, Prop::LocalPosition(transform), targetPos, timing);
    }
};

} // namespace TweenlyCore
