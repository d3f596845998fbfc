/*
 * Shows the wisp through its waking, its flight, its trip to the box and its end. Initialize parks
 * it off screen, and after a short delay Wake makes it touchable and lets it murmur. MoveTo then
 * places it step by step until FlyTo hands it to tweens, whose end raises OnPositionReached. Hide
 * and Collect both go through PutAway.
 */
#include "story/live_events/whisper_view.h"

namespace Orvane::LiveEvents {
namespace {

/// Moves shorter than this, in the parent's units, say nothing about the way.
constexpr float LEAST_STEP = 0.01f;

float Heading(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

/// The same heading as `target`, within half a turn of `from`, so that a turn takes the short way round.
float Nearest(float from, float target) {
    // From 350 to a target of 10, the remainder of -340 is 20, so the turn ends at 370 instead of
    // going back.
    return from + std::remainder(target - from, 360.0f);
}

} // namespace

Engine::Animator& WhisperView::Animator() {
    if (!m_Animator) {
        m_Animator = Owner().Get<Engine::Animator>();
    }
    return *m_Animator;
}

void WhisperView::Initialize() {
    // Ends an unfinished FlyTo, which would otherwise drag the figure on and report an arrival
    // during the new flight.
    Tween::KillAll(&Owner());
    m_Waking.Kill();
    Hidden = true;
    SetTouchable(false);
    Owner().SetAnchoredPosition(AWAY);
    m_Waking = DelayedCallsManager::WaitForSeconds(Bind(this, &WhisperView::Wake), WAKE_DELAY);
}

void WhisperView::Wake() {
    Animator().Rebind();
    Hidden = false;
    SetTouchable(true);
    WhisperSound->Play();
}

void WhisperView::MoveTo(Vec2 position) {
    Object& figure = Owner();
    const Vec2 from = figure.AnchoredPosition();
    if (glm::length(position - from) >= LEAST_STEP) {
        figure.SetRotation(Heading(from, position));
    }
    figure.SetAnchoredPosition(position);
}

void WhisperView::FlyTo(Vec2 world, float seconds, float turnSeconds) {
    Object& figure = Owner();
    Tween::KillAll(&figure);
    WhisperSound->Play();
    const float turn = Nearest(figure.Rotation(), Heading(figure.Position(), world));
    Tween::To(Prop::Rotation(figure), turn, turnSeconds).SetEase(Ease::OutSine);
    Tween::To(Prop::Position(figure), world, seconds)
        .SetEase(Ease::InSine)
        .OnComplete(Bind(this, &WhisperView::Arrive));
}

void WhisperView::PutAway(std::string_view trigger) {
    // Otherwise a Wake still pending would bring the figure back after it was put away.
    m_Waking.Kill();
    Hidden = true;
    SetTouchable(false);
    Animator().SetTrigger(trigger);
}

void WhisperView::SetTouchable(bool touchable) {
    if (TouchTarget) {
        TouchTarget->SetEnabled(touchable);
    }
    if (Trail && touchable) {
        Trail->Play();
    } else if (Trail) {
        Trail->Stop();
    }
}

} // namespace Orvane::LiveEvents
