/*
 * Flies a firefly to its slot and drops its double into the meter. The firefly has one flight at a
 * time, held in m_Flight, and a new one kills the last. Both legs end in a burst and an event, by
 * which the result screen chains the next step.
 */
#include "menus/results/end_level_firefly.h"

namespace {

constexpr float SCALE_AT_BAR = 0.75f;
constexpr float TURN_AT_BAR = 180;

} // namespace

void EndLevelFirefly::OnDisable() {
    m_Flight.Kill();
    // The double's tweens are not held in m_Flight, so they are stopped through their target.
    Tween::KillAll(FireflyToBar.Get());
    FireflyToBar->SetActive(false);
}

void EndLevelFirefly::ActivateFirefly(bool) {
    // Overwrites the delay in the path, and Delay() reports this value from here on.
    Firefly.delay = TAKE_OFF_DELAY;
    Owner().SetAnchoredPosition(Firefly.start);
    m_Flight.Kill();
    // The path is laid only at take-off, since the camera carries the firefly along until then.
    m_Flight = Tween::Sequence(this).AppendWait(Delay()).OnComplete(Bind(this, &EndLevelFirefly::FollowPath));
}

void EndLevelFirefly::FollowPath() {
    m_Flight = Tween::Path(Prop::Position(Owner()), Firefly.waypoints, Duration())
                   .SetEase(Ease::OutSine)
                   .OnComplete(Bind(this, &EndLevelFirefly::TweenComplete));
}

void EndLevelFirefly::TweenTo(Vec2 position, float moveTime) {
    m_Flight.Kill();
    m_Flight =
        Tween::To(Prop::Position(Owner()), position, moveTime).OnComplete(Bind(this, &EndLevelFirefly::TweenComplete));
}

void EndLevelFirefly::TweenComplete() {
    FireflyBurst->Play();
    OnTweenFinished.Raise(*this);
}

void EndLevelFirefly::SendFireflyToBar(Vec2 position, float moveTime) {
    Object& twin = *FireflyToBar;
    twin.SetActive(true);
    // The last drop left the double down at the bar, turned and shrunk, so it is set back onto the
    // firefly before it falls again.
    twin.SetLocalPosition({0, 0});
    twin.SetRotation(0);
    twin.SetScale(1);
    Tween::KillAll(&twin);
    Tween::To(Prop::Scale(twin), SCALE_AT_BAR, moveTime);
    Tween::To(Prop::Rotation(twin), TURN_AT_BAR, moveTime);
    // Keeps its own x and takes just the height: from (2, 5) to a bar at (0, -4) it falls to (2,
    // -4).
    Tween::To(Prop::Position(twin), {twin.Position().x, position.y}, moveTime)
        .SetEase(Ease::InQuad)
        .OnComplete(Bind(this, &EndLevelFirefly::ReachedBar));
}

void EndLevelFirefly::ReachedBar() {
    OnFireflyToBar.Raise(*this);
    // The burst is moved to where the double landed before the double is switched off.
    FireflyToBarBurst->Owner().SetPosition(FireflyToBar->Position());
    FireflyToBarBurst->Play();
    FireflyToBar->SetActive(false);
}
