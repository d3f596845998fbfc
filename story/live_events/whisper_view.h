#pragma once
// The whisper itself: a wisp of light that wakes off screen, is moved along its flight by the controller, and either
// fades away or swells into nothing once it has been carried to the excerpt box. It takes touches only while awake.

#include "framework/core/delayed_calls.h"
#include "story/live_events/whisper_sound.h"

namespace Orvane::LiveEvents {

class WhisperView final : public Component {
public:
    static constexpr std::string_view TARGET_TAG = "WhisperRaycastTarget";
    // The animator's triggers. Its first state is the waking.
    static constexpr std::string_view HIDE = "Hide";
    static constexpr std::string_view COLLECT = "Collect";
    /// Where it waits, in its parent, until it wakes: past the edge of any screen.
    static constexpr Vec2 AWAY{-1000, -1000};
    static constexpr float WAKE_DELAY = 0.1f;

    Ref<LiveEvents::WhisperSound> WhisperSound;
    /// What a finger finds; it carries TARGET_TAG.
    Ref<Graphic> TouchTarget;
    /// The sparks that it sheds as it goes, left behind where they fell.
    Ref<ParticleSystem> Trail;
    /// Not moved along the flight, and not to be touched.
    bool Hidden = true;
    /// When a flight to the box has arrived.
    Event<> OnPositionReached;

    Engine::Animator& Animator();

    /// Takes it off screen and wakes it there a moment later, with a murmur.
    void Initialize();
    /// Puts it at a point of its parent, turned along the way it came. A move too short to have a way keeps the turn.
    void MoveTo(Vec2 position);
    /// Carries it to a point of the world, turning towards it on the way.
    void FlyTo(Vec2 world, float seconds, float turnSeconds);
    void Hide() { PutAway(HIDE); }
    void Collect() { PutAway(COLLECT); }

private:
    void Wake();
    void PutAway(std::string_view trigger);
    void SetTouchable(bool touchable);
    void Arrive() { OnPositionReached.Raise(); }

    Ref<Engine::Animator> m_Animator;
    Tween m_Waking;
};

} // namespace Orvane::LiveEvents

using Orvane::LiveEvents::WhisperView;
