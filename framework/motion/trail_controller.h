#pragma once

#include "engine/engine.h"

/// Blends the gradient of the TrailRenderer beside it into another, on game time.
class TrailController final : public Component {
public:
    /// Shown whenever the component is enabled.
    Gradient From;
    Gradient FromTo;
    float Duration = 0;

    void ChangeGradient() { m_Animating = true; }

    /// The blend, keyed wherever either gradient has a key: of any kind, for its colour only, or for its alpha only.
    static Gradient Lerp(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, true, true); }
    static Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, true, false); }
    static Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, false, true); }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static Gradient Blend(const Gradient& a, const Gradient& b, float t, bool atColorKeys, bool atAlphaKeys);

    Ref<TrailRenderer> Trail;
    bool m_Animating = false;
    float m_TimeElapsed = 0;
};
