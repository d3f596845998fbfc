/*
 * Recolours a trail over time. Enabling shows From and resets the clock; after ChangeGradient,
 * Update sets a fresh blend each frame until Duration has passed.
 */
#include "framework/motion/trail_controller.h"

void TrailController::Awake() {
    Trail = Owner().Get<TrailRenderer>();
    Trail->Material = Material::Make("Sprites/Default");
}

void TrailController::OnEnable() {
    m_TimeElapsed = 0;
    Trail->ColorGradient = From;
}

void TrailController::Update() {
    // Tested before the division below, so a Duration of 0 ends the animation without dividing by
    // it.
    m_Animating = m_Animating && m_TimeElapsed < Duration;
    if (m_Animating) {
        Trail->ColorGradient = Lerp(From, FromTo, m_TimeElapsed / Duration);
        m_TimeElapsed += Clock::Delta();
    }
}

Gradient TrailController::Blend(const Gradient& a, const Gradient& b, float t, bool atColorKeys, bool atAlphaKeys) {
    Gradient blend;
    const auto keyAt = [&](const auto& keys) {
        for (const auto& key : keys) {
            // Colour and alpha keys are added in pairs, so checking one list covers both. Keys at
            // 0 and 1 in one gradient and at 0, 0.5 and 1 in the other give three keys, not five.
            if (std::ranges::count(blend.ColorKeys, key.Time, &Gradient::ColorKey::Time) == 0) {
                const Color color = Engine::Lerp(a.Evaluate(key.Time), b.Evaluate(key.Time), t);
                blend.ColorKeys.push_back({color, key.Time});
                blend.AlphaKeys.push_back({color.a, key.Time});
            }
        }
    };
    if (atColorKeys) {
        keyAt(a.ColorKeys);
        keyAt(b.ColorKeys);
    }
    if (atAlphaKeys) {
        keyAt(a.AlphaKeys);
        keyAt(b.AlphaKeys);
    }
    return blend;
}
