/*
 * Composes clips for showing, hiding and idling, and wires three of them into an animator. Rest
 * poses are read when a function is called, so call it while the object is at rest, not in
 * mid-motion. Pop and Slide take Fade's three clips and add a track to each. The In and Out clips
 * have no key at 0, so either can take over from the other halfway.
 */
#include "engine/animation/stock.h"

namespace Engine::Stock {
namespace {

constexpr float POP_SCALE = 0.7f;

} // namespace

Motion Fade(Object& object, float seconds) {
    return {Clip().Hold(Prop::Opacity(object), 0), Clip(seconds).To(Prop::Opacity(object), 1),
            Clip(seconds).To(Prop::Opacity(object), 0, Ease::InOutSine)};
}

Motion Pop(Object& object, float seconds) {
    const Vec2 rest = object.Scale();
    Motion motion = Fade(object, seconds);
    motion.Away.Hold(Prop::ScaleXY(object), rest * POP_SCALE);
    // Fade has already given the clip its length, which To uses as the time of its key.
    motion.In.To(Prop::ScaleXY(object), rest, Ease::OutBack);
    motion.Out.To(Prop::ScaleXY(object), rest * POP_SCALE, Ease::InQuad);
    return motion;
}

Motion Slide(Object& object, Vec2 offset, float seconds) {
    const Vec2 rest = object.AnchoredPosition();
    Motion motion = Fade(object, seconds);
    motion.Away.Hold(Prop::AnchoredPosition(object), rest + offset);
    motion.In.To(Prop::AnchoredPosition(object), rest, Ease::OutCubic);
    motion.Out.To(Prop::AnchoredPosition(object), rest + offset, Ease::InCubic);
    return motion;
}

Clip Breathe(Object& object, float amount, float seconds) {
    const Vec2 rest = object.Scale();
    // Ends on the scale it begins with, so the loop has no seam: by default rest, 1.06 times rest
    // at 1.2 s, and rest again at 2.4 s.
    return Clip(seconds)
        .Keyed(Prop::ScaleXY(object), {{0, rest}, {seconds / 2, rest * (1 + amount)}, {seconds, rest}})
        .Looped();
}

Clip Pulse(Object& object, float amount, float seconds) {
    const Vec2 rest = object.Scale();
    return Clip(seconds).Keyed(Prop::ScaleXY(object),
                               {{seconds / 3, rest * (1 + amount), Ease::OutQuad}, {seconds, rest}});
}

void ShowHide(Animator& animator, Motion motion, ShowHideSetup setup) {
    if (setup.StartShown) {
        animator.SetBool(setup.Key, true);
    }
    animator.AddState("Away", std::move(motion.Away), setup.Layer);
    // AtEnd uses the clip's present length, so whatever lengthens the clip has to be added before
    // this.
    animator.AddState("Show", std::move(motion.In.AtEnd(std::move(setup.OnShown))), setup.Layer)
        .When({If(setup.Key)})
        .InstantIf(setup.InstantKey);
    animator.AddState("Hide", std::move(motion.Out.AtEnd(std::move(setup.OnHidden))), setup.Layer)
        .From("Show", {IfNot(setup.Key)})
        .InstantIf(setup.InstantKey);
    if (setup.StartShown) {
        animator.Play("Show", setup.Layer, 1);
    }
}

} // namespace Engine::Stock
