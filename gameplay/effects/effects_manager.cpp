/*
 * Places short-lived circles and sparks, and animates the background and ripple materials. Circles
 * go through Spread, which spawns one from the template and starts it; its callers differ in
 * parent, position and measures. A spark reports its arrival to the manager, which passes it on
 * through its own event. The parents, the camera and the templates must be set before the first
 * effect is asked for, and the longer work runs in coroutines.
 */
#include "gameplay/effects/effects_manager.h"

#include "framework/core/delayed_calls.h"
#include "gameplay/cells/inode.h"
#include "gameplay/effects/board_effects.h"

namespace {

constexpr std::string_view DARK_COLOR_KEY = "Color1";
constexpr std::string_view LIGHT_COLOR_KEY = "Color2";
constexpr float RIPPLE_FIRST_AMMOUNT = 0.5f;
/// The depths that the log gives for a circle's place; drawing goes by the canvas's order.
constexpr float POINTER_CIRCLE_DEPTH = 100;
constexpr float RANDOM_CIRCLE_DEPTH = 0;

void LogPoint(Vec2 point, float depth) {
    Log::Info("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, depth);
}

/// Placed before it wakes, so that a trail does not begin at the parent's origin.
template <class Effect>
Effect& Spawn(const Template<Effect>& prefab, Object& parent, Vec2 position) {
    return Instantiate(prefab.Name, parent, [&](Object& root) -> Effect& {
        Effect& effect = prefab.Build(root);
        root.SetPosition(position);
        return effect;
    });
}

} // namespace

void EffectsManager::ChangeLevelEffect() {
    const Vec2 point = GameplayCamera->ScreenToWorld(Input::PointerPosition());
    LogPoint(point, POINTER_CIRCLE_DEPTH);
    // The camera is still raised over the result screen here, and drops back to the board as the next level loads.
    Spread(*ScreenEffectsParent, point, LevelEffectStartScale, LevelEffectEndScale, LevelEffectStartOpacity,
           LevelEffectLerpTime);
}

void EffectsManager::GlowOutEffect(Vec2 position, float startScale, float endScale, float startOpacity,
                                   float effectTime) {
    Spread(*EffectsParent, position, startScale, endScale, startOpacity, effectTime);
}

void EffectsManager::Spread(Object& parent, Vec2 position, float startScale, float endScale, float startOpacity,
                            float effectTime) {
    Spawn(CircleEffectPrefab, parent, position).Expand(startScale, endScale, startOpacity, effectTime);
}

void EffectsManager::ReceiverFeedback(Vec2 from, Vec2 to) {
    ReceiverFeedbackEffect& flight = Spawn(ReceiverFeedbackPrefab, *EffectsParent, from);
    // Added before the flight starts, so that the arrival cannot be missed even when both points
    // are the same and the flight takes no time.
    flight.OnEffectFinished.Add(this, &EffectsManager::OnFlightFinished);
    flight.DoEffect(from, to, ReceiverFeedbackSpeed);
}

void EffectsManager::OnFlightFinished(ReceiverFeedbackEffect& flight) {
    // The handler removes itself while the spark's event is still being raised, so the event has
    // to allow that. The spark itself lingers a while longer.
    flight.OnEffectFinished.Remove(this, &EffectsManager::OnFlightFinished);
    OnReceiverFeedbackEffectFinished.Raise();
}

void EffectsManager::WrongDirectionEffect(Vec2 /*position*/) {
    const auto now = static_cast<float>(Clock::RealTime());
    // Zero means that nothing has been noted yet. With a cooldown of 0.5, a call at 10.0 is noted,
    // one at 10.3 is ignored without prolonging the wait, and one at 10.5 is noted again.
    if (LastWrongDirectionEffectTime == 0 || now - LastWrongDirectionEffectTime >= WrongDirectionCooldown) {
        LastWrongDirectionEffectTime = now;
    }
}

void EffectsManager::LevelCompleteEffect(const Level& /*level*/) {
    CoroutineManager::StartCoroutine(RandomCircle());
}

Routine EffectsManager::RandomCircle() {
    // The margin holds the centre off the edges, not the whole circle: on a screen 1080 pixels
    // wide, a margin of 100 gives an x from 100 to 980.
    const float x = Random::Range(BigEffectPositionMargin, Screen::Width() - BigEffectPositionMargin);
    const float y = Random::Range(BigEffectPositionMargin, Screen::Height() - BigEffectPositionMargin);
    const Vec2 point = GameplayCamera->ScreenToWorld({x, y});
    LogPoint(point, RANDOM_CIRCLE_DEPTH);
    Spread(*ScreenEffectsParent, point, BigEffectStartScale, BigEffectEndScale, BigEffectStartOpacity,
           BigEffectLerpTime);
    co_await NextFrame{};
}

void EffectsManager::WifiNodeActivatedEffect(const std::vector<INode*>& cells) {
    std::vector<Vec2> positions;
    for (const INode* cell : cells) {
        // The centres are copied out now because the routine runs on over many frames, and so
        // needs neither the caller's vector nor the cells.
        positions.push_back(cell->Centre());
    }
    StartRoutine(CircleOnEach(std::move(positions)));
}

Routine EffectsManager::CircleOnEach(std::vector<Vec2> positions) {
    for (const Vec2& position : positions) {
        // With a delay of 0.2 the fourth circle starts 0.6 seconds after the first, whether or not
        // the earlier ones have faded. An empty list shows nothing.
        GlowOutEffect(position, NodeEffectStartScale, NodeEffectEndScale, NodeEffectStartOpacity, NodeEffectLerpTime);
        co_await Seconds(NodeEffectDelay);
    }
}

void EffectsManager::ChangeBackGround() {
    const float hue = Random::Range(0.0f, 1.0f);
    StartRoutine(BlendBackground(Color::FromHsv({hue, 1, DarkColorValue}), Color::FromHsv({hue, 1, LightColorValue})));
}

Routine EffectsManager::BlendBackground(Color dark, Color light) {
    // The old colours are read once, before the loop writes to the material. Reading them in each
    // step would mix from an already blended colour and bend the even blend.
    const Color oldDark = BackgroundMaterial->GetColor(DARK_COLOR_KEY);
    const Color oldLight = BackgroundMaterial->GetColor(LIGHT_COLOR_KEY);
    for (float elapsed = 0; elapsed <= LevelEffectLerpTime; elapsed += Clock::Delta()) {
        const float progress = InverseLerp(0, LevelEffectLerpTime, elapsed);
        BackgroundMaterial->SetColor(DARK_COLOR_KEY, Mix(oldDark, dark, progress));
        BackgroundMaterial->SetColor(LIGHT_COLOR_KEY, Mix(oldLight, light, progress));
        co_await NextFrame{};
    }
}

Routine EffectsManager::Ripple(Vec2 position) {
    // The fade, place and first strength are set a frame ahead of the timed loop, so that it does
    // not begin with the values of the last ripple.
    RippleMaterial->SetFloat(RIPPLE_FADE_KEY, RippleStartFade);
    RippleMaterial->SetVector(RIPPLE_POSITION_KEY, {position, 0, 0});
    RippleMaterial->SetFloat(RIPPLE_AMMOUNT_KEY, RIPPLE_FIRST_AMMOUNT);
    co_await NextFrame{};
    for (float elapsed = 0; elapsed < RippleDuration; elapsed += Clock::Delta()) {
        const float progress = InverseLerp(0, RippleDuration, elapsed);
        RippleMaterial->SetFloat(RIPPLE_TIME_KEY, elapsed);
        // The strength falls evenly: from 0.5 it is down to 0.25 halfway through.
        RippleMaterial->SetFloat(RIPPLE_AMMOUNT_KEY, RippleAmmount * (1 - progress));
        RippleMaterial->SetFloat(RIPPLE_FADE_KEY, Mix(RippleStartFade, RippleEndFade, progress));
        co_await NextFrame{};
    }
    // The loop stops before progress reaches 1, so a little strength is left over, and this clears
    // it.
    RippleMaterial->SetFloat(RIPPLE_AMMOUNT_KEY, 0);
}
