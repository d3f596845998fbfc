/*
 * Binds the shared tween templates to one runner, Tweenly. A started tween goes through BaseTween,
 * whose AddToRunner calls Tweenly::Add; that makes sure of the host, then puts the tween in the
 * runner's list, which the host's Update works through. The aliases below only fix which runner
 * each kind of tween and extension uses.
 */
#pragma once
// The framework's own tween runner, beside the engine's. Its host is made with the first tween.
//
//     fade = ImageExtension::TweenoColorAlpha(image, 0, {Tweenly::ShortAnimTime, Tweenly::EaseType::EaseOut});

#include "framework/tweenly/extensions.h"

namespace PorthavenFramework::Core::Tweenly {

// Durations in the unit of Clock::Time, for Timing::animTime. They form a base class so that they
// can be named through Tweenly and TweenlyUtils alike.
struct AnimTimes {
    static constexpr float UltraShortAnimTime = 0.15f;
    static constexpr float ShortAnimTime = 0.3f;
    static constexpr float MidAnimTime = 0.5f;
    static constexpr float LongAnimTime = 1;
};

class TweenlyUtils : public TweenlyCore::Easing, public AnimTimes {};

// Passing itself to Runner gives it a host and lists shared with no other runner.
class Tweenly final : public TweenlyCore::Runner<Tweenly>, public AnimTimes {
public:
    // Hides Runner::Add, so tweens that call Host::Add arrive here. Init runs on every call, which
    // also replaces a host that has since been destroyed.
    static void Add(std::shared_ptr<TweenlyCore::TweenBody> baseTween) {
        Init();
        Runner::Add(std::move(baseTween));
    }
};

namespace Tweens {

using TweenlyCore::ITween;
using BaseTween = TweenlyCore::TweenOn<Tweenly>;

enum class TextMeshProTweenType { Color = 0, Number = 1 };

using AudioTween = TweenlyCore::AudioTween<BaseTween>;
using CanvasGroupTween = TweenlyCore::CanvasGroupTween<BaseTween>;
using ImageTween = TweenlyCore::ImageTween<BaseTween>;
using RectTransformTween = TweenlyCore::RectTransformTween<BaseTween>;
using RendererTween = TweenlyCore::RendererTween<BaseTween>;
using SpriteRendererTween = TweenlyCore::SpriteRendererTween<BaseTween>;
using TextMeshProTween = TweenlyCore::NumberKind<BaseTween, TextMeshProTweenType>;
using TextTween = TweenlyCore::TextTween<BaseTween>;
using TransformTween = TweenlyCore::TransformTween<BaseTween>;

} // namespace Tweens

namespace Extensions {

using AudioExtension = TweenlyCore::AudioExtension<Tweens::AudioTween>;
using CanvasGroupExtension = TweenlyCore::CanvasGroupExtension<Tweens::CanvasGroupTween>;
using ImageExtension = TweenlyCore::ImageExtension<Tweens::ImageTween>;
using RectTransformExtension = TweenlyCore::RectTransformExtension<Tweens::RectTransformTween>;
using RendererExtension = TweenlyCore::RendererExtension<Tweens::RendererTween>;
using SpriteRendererExtension = TweenlyCore::SpriteRendererExtension<Tweens::SpriteRendererTween>;
using TextExtension = TweenlyCore::TextExtension<Tweens::TextTween>;
using TextMeshProExtension = TweenlyCore::NumberExtension<Tweens::TextMeshProTween>;
using TransformExtension = TweenlyCore::TransformExtension<Tweens::TransformTween>;

} // namespace Extensions
} // namespace PorthavenFramework::Core::Tweenly
