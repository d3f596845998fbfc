/*
 * Wraps the start operations of the tween kinds in static functions grouped by target. Each
 * wrapper passes its target, end value and timing through Launch to a member of T, and the choice
 * of T decides which runner the tween belongs to. Since a template's member is compiled only when
 * used, T needs just the operations that are called.
 */
#pragma once
// The short way to start a tween, for either runner. Each operation makes a tween of the kind T, starts it and
// returns it.

#include "framework/tweenly/kinds.h"

namespace TweenlyCore {

// T is named by the caller while Operation is deduced from a member pointer, so a start operation
// must not be overloaded. Forwarding keeps the target a reference, which lets the tween act on the
// object itself and not on a copy.
template <class T, class Operation, class... Args>
std::shared_ptr<T> Launch(Operation start, Args&&... args) {
    auto tween = std::make_shared<T>();
    std::invoke(start, *tween, std::forward<Args>(args)...);
    return tween;
}

template <class T>
struct AudioExtension {
    static auto TweenoVolume(AudioSource& audioSource, float targetVolume, Timing timing) {
        return Launch<T>(&T::VolumeTween, audioSource, targetVolume, timing);
    }
};

template <class T>
struct CanvasGroupExtension {
    static auto TweenoAlpha(CanvasGroup& canvasGroup, float targetAlpha, Timing timing) {
        return Launch<T>(&T::AlphaTween, canvasGroup, targetAlpha, timing);
    }
};

template <class T, class Target>
struct ColorExtension {
    static auto TweenoColor(Target& graphic, Color targetColor, Timing timing) {
        return Launch<T>(&T::ColorTween, graphic, targetColor, timing);
    }
    // The other channels are taken from the colour at the start, and each step writes the whole
    // colour. From (1, 0, 0, 1) to alpha 0.2, the halfway colour is (1, 0, 0, 0.6) under linear
    // easing.
    static auto TweenoColorAlpha(Target& graphic, float targetAlpha, Timing timing) {
        return Launch<T>(&T::ColorAlphaTween, graphic, targetAlpha, timing);
    }
};

template <class T>
struct ImageExtension : ColorExtension<T, Image> {
    static auto TweenoFill(Image& image, float targetFill, Timing timing) {
        return Launch<T>(&T::FillAmountTween, image, targetFill, timing);
    }
};

// Sprites are Image objects here too; what differs from ImageExtension is the size operation in
// place of the fill.
template <class T>
struct SpriteRendererExtension : ColorExtension<T, Image> {
    static auto TweenoSize(Image& sprite, Vec2 targetSize, Timing timing) {
        return Launch<T>(&T::SizeTween, sprite, targetSize, timing);
    }
};

// Kept apart from TextExtension so that it also suits a kind that has no font size operation.
template <class T>
struct NumberExtension : ColorExtension<T, Text> {
    // Counting starts from currentNumber, whatever the text says beforehand, and each step
    // replaces the whole content with a rounded number.
    static auto TweenoChangeNumber(Text& text, int currentNumber, int targetNumber, Timing timing) {
        return Launch<T>(&T::ChangeNumber, text, currentNumber, targetNumber, timing);
    }
};

template <class T>
struct TextExtension : NumberExtension<T> {
    // The size moves in whole steps: from 20 to 31, a quarter of the way is 22.75 and is set as
    // 23. The isResizeEnabled flag makes no difference to the result.
    static auto TweenoFontSize(Text& text, int targetSize, bool isResizeEnabled, Timing timing) {
        return Launch<T>(&T::FontSizeTween, text, targetSize, isResizeEnabled, timing);
    }
};

template <class T>
struct RendererExtension {
    // With a null targetMat the tween still runs but changes nothing.
    static auto TweenoMaterialLerp(Graphic& renderer, MaterialPtr targetMat, Timing timing) {
        return Launch<T>(&T::MaterialLerpTween, renderer, targetMat, timing);
    }
};

template <class T>
struct RectTransformExtension {
    static auto TweenoRtMove(Object& rect, Vec2 targetPos, Timing timing) {
        return Launch<T>(&T::PosTween, rect, targetPos, timing);
    }
    // From 350 to 10 degrees it turns 20 degrees onward, not 340 back. For the same reason a
    // target of 360 from 0 does not turn at all.
    static auto TweenoRtRotate(Object& rect, float targetRot, Timing timing) {
        return Launch<T>(&T::RotTween, rect, targetRot, timing);
    }
    static auto TweenoRtSize(Object& rect, Vec2 targetSize, Timing timing) {
        return Launch<T>(&T::SizeTween, rect, targetSize, timing);
    }
    static auto TweenoRtScale(Object& rect, Vec2 targetScale, Timing timing) {
        return Launch<T>(&T::ScaleTween, rect, targetScale, timing);
    }
};

// Differs from RectTransformExtension in its T, whose PosTween moves the local position instead of
// the anchored one, and in having no size operation.
template <class T>
struct TransformExtension {
    static auto TweenoMove(Object& transform, Vec2 targetPos, Timing timing) {
        return Launch<T>(&T::PosTween, transform, targetPos, timing);
    }
    static auto TweenoRotate(Object& transform, float targetRotation, Timing timing) {
        return Launch<T>(&T::RotTween, transform, targetRotation, timing);
    }
    static auto TweenoScale(Object& transform, Vec2 targetScale, Timing timing) {
        return Launch<T>(&T::ScaleTween, transform, targetScale, timing);
    }
};

} // namespace TweenlyCore
