/*
 * Moves scenery in two ways. DynamicMovementController raises a noise value each frame, and every
 * enabled DynamicElement turns it into an offset from its stored pose. Scroller works apart from
 * that signal, stepping its strips at the fixed rate and wrapping the first two.
 */
#include "gameplay/scenery/scenery_motion.h"

namespace {

float Signed(float strength, bool invert) {
    return invert ? -strength : strength;
}

} // namespace

void DynamicMovementController::Update() {
    const auto along = static_cast<float>(Clock::Time() * NoiseSpeed);
    OnMovementUpdate.Raise(Clamp01(PerlinNoise(along, along)));
}

void DynamicElement::OnEnable() {
    // The pose is taken once, so enabling again does not adopt a swung pose as the new centre.
    if (!StartPositioinSet) {
        SetStartPosition();
    }
    Listen(DynamicMovementController::OnMovementUpdate, &DynamicElement::UpdateMovement);
}

void DynamicElement::SetStartPosition() {
    StartPosition = Owner().LocalPosition();
    StartRotation = Owner().Rotation();
    MovementEnabled = true;
    StartPositioinSet = true;
}

void DynamicElement::UpdateMovement(float offset) {
    if (!MovementEnabled) {
        return;
    }
    // The wave is 1 at phase 0, -1 at 0.5 and 1 again at 1. With Delay 0.25, offset 0.5 and Spped
    // 1, the phase is 0.75 and the wave 0: the start pose.
    const float phase = std::fmod((Delay + offset) * Spped, 1.0f);
    const float wave = std::abs(2 * phase - 1) * 2 - 1;
    Owner().SetLocalPosition(StartPosition + wave * Vec2(Signed(XStrenght, InvertX), Signed(YStrenght, InvertY)));
    Owner().SetRotation(StartRotation + wave * Signed(ZRStrenght, InvertRZ));
}

void Scroller::Awake() {
    ScrollingVector = (Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * Signed(1, Inverse);
}

void Scroller::FixedUpdate() {
    const Vec2 step = ScrollingVector * Speed * Clock::FIXED_DELTA;
    for (const Ref<Object>& element : Elements) {
        const Affine ownAxes = Affine::From({0, 0}, element->Rotation(), {1, 1});
        element->SetLocalPosition(element->LocalPosition() + ownAxes.Vector(step));
    }
    if (Elements.size() >= 2) {
        Wrap(*Elements[0], *Elements[1]);
    }
}

void Scroller::Wrap(Object& first, Object& second) const {
    const float firstAlong = glm::dot(first.LocalPosition(), ScrollingVector);
    const float secondAlong = glm::dot(second.LocalPosition(), ScrollingVector);
    // Wrapping waits until both strips are past the origin. Strips at 1001 and 1 are 1000 apart,
    // so the leader goes to 1 - 1000 = -999 and the gap is kept.
    if (firstAlong <= 0 || secondAlong <= 0 || firstAlong == secondAlong) {
        return;
    }
    Object& leader = firstAlong > secondAlong ? first : second;
    const Object& other = firstAlong > secondAlong ? second : first;
    leader.SetLocalPosition(other.LocalPosition() - ScrollingVector * std::abs(firstAlong - secondAlong));
}
