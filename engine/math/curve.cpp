#include "engine/math/curve.h"

#include "engine/math/math.h"

#include <numbers>

namespace Engine {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
float Swing(float t, float tension) {
    return t * t * ((tension + 1) * t - tension);
}
/// Swings a tenth past the end.
float Back(float t) {
    return Swing(t, 1.70158f);
}
/// Swings twice as far, for an ease that gives it only half the way.
float WideBack(float t) {
    return Swing(t, 2.5949094f);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// Blends between the nearest keys on either side of `time`.
template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time, T whenEmpty) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.Time <= time && (!before || key.Time >= before->Time)) {
            before = &key;
        } else if (key.Time > time && (!after || key.Time < after->Time)) {
            after = &key;
        }
    }
    if (before && after) {
        return Mix(before->*value, after->*value, InverseLerp(before->Time, after->Time, time));
    }
    const Key* only = before ? before : after;
    return only ? only->*value : whenEmpty;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // clang-format off
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuint: return Quint(t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::InOutQuint: return InOut(Quint, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(WideBack, t);
    case Ease::Step: return 0;
    }
    // clang-format on
    return t;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::find_if(Keys, [time](const Key& key) { return key.Time > time; });
    if (next == Keys.begin()) {
        return next->Value;
    }
    const Key& previous = *(next - 1);
    if (next == Keys.end()) {
        return previous.Value;
    }
    return Mix(previous.Value, next->Value, Eased(next->Ease, InverseLerp(previous.Time, next->Time, time)));
}

Gradient Gradient::Between(Color start, Color end) {
    return {{{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    return Sample(ColorKeys, &ColorKey::Color, time, Color::WHITE)
        .WithAlpha(Sample(AlphaKeys, &AlphaKey::Alpha, time, 1.0f));
}

} // namespace Engine
