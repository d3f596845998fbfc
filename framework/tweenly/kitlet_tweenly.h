#pragma once
// The utility family's twin of tweenly.h, with a list and a host of its own. Its tweens stand still until there is a
// host, from Tweenly::Init or placed in a scene, and it has none for a group's alpha or an image's fill.

#include "framework/tweenly/extensions.h"

namespace Kitlet::Tweenly {

using Equations = TweenlyCore::Easing;

struct TweenlyData {
    static constexpr float LERP_SPEED = 16;
    static constexpr float ULTRA_SHORT_ANIM_TIME = 0.15f;
    static constexpr float SHORT_ANIM_TIME = 0.3f;
    static constexpr float MID_ANIM_TIME = 0.5f;
    static constexpr float LONG_ANIM_TIME = 1;
};

class Tweenly final : public TweenlyCore::Runner<Tweenly> {
private:
    void Awake() override { Owner().KeepAcrossScenes(); }
};

using TweenlyCore::ITween;

class BaseTween : public TweenlyCore::TweenOn<Tweenly> {
public:
    Ref<Object> gameObject;
};

enum class ImageTweenType { Color = 0 };
enum class TextMeshProUGUITweenType { Color = 0, Number = 1 };

using AudioTween = TweenlyCore::AudioTween<BaseTween>;
using ImageTween = TweenlyCore::ColorKind<BaseTween, ImageTweenType, Image>;
using RectTransformTween = TweenlyCore::RectTransformTween<BaseTween>;
using RendererTween = TweenlyCore::RendererTween<BaseTween>;
using SpriteRendererTween = TweenlyCore::SpriteRendererTween<BaseTween>;
using TextMeshProUGUITween = TweenlyCore::NumberKind<BaseTween, TextMeshProUGUITweenType>;
using TextTween = TweenlyCore::TextTween<BaseTween>;
using TransformTween = TweenlyCore::TransformTween<BaseTween>;

using AudioExtension = TweenlyCore::AudioExtension<AudioTween>;
using ImageExtension = TweenlyCore::ColorExtension<ImageTween, Image>;
using RectTransformExtension = TweenlyCore::RectTransformExtension<RectTransformTween>;
using RendererExtension = TweenlyCore::RendererExtension<RendererTween>;
using SpriteRendererExtension = TweenlyCore::SpriteRendererExtension<SpriteRendererTween>;
using TextExtension = TweenlyCore::TextExtension<TextTween>;
using TextMeshProUGUIExtension = TweenlyCore::NumberExtension<TextMeshProUGUITween>;
using TransformExtension = TweenlyCore::TransformExtension<TransformTween>;

} // namespace Kitlet::Tweenly
