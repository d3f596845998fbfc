#pragma once
// The shared stock of motion, so that everything on screen comes and goes in the same manner.

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Engine::Stock {

inline constexpr float QUICK = 0.2f;
inline constexpr float NORMAL = 0.35f;
inline constexpr float SLOW = 0.5f;

/// A way of appearing and disappearing.
struct Motion {
    Clip Away; ///< the hidden pose
    Clip In;
    Clip Out;
};

// An object's present scale and position are taken as its pose at rest.
Motion Fade(Object& object, float seconds = NORMAL);
Motion Pop(Object& object, float seconds = NORMAL);
/// Fades in while gliding to rest from `offset` away.
Motion Slide(Object& object, Vec2 offset, float seconds = NORMAL);

/// Swells and shrinks without end.
Clip Breathe(Object& object, float amount = 0.06f, float seconds = 2.4f);
/// Swells once and settles.
Clip Pulse(Object& object, float amount = 0.2f, float seconds = NORMAL);

struct ShowHideSetup {
    Action OnShown;
    Action OnHidden;
    std::string Key = "Show";
    std::string InstantKey = "Instant";
    /// For something that is on screen until it is first hidden.
    bool StartShown = false;
    int Layer = 0;
};

/// Gives an animator the states "Away", "Show" and "Hide", driven by a bool. OnHidden follows only a showing.
void ShowHide(Animator& animator, Motion motion, ShowHideSetup setup = {});

} // namespace Engine::Stock
