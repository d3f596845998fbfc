/*
 * Grows and drains the trail through a multiplier between 0 and 1, which SetTrailLength turns into
 * the time of the first width key. The end of a touch starts a tween towards 0, and a new touch
 * stops it, so growth goes on from the value reached.
 */
#include "gameplay/line/connection_line_trail.h"

#include "gameplay/control/gameplay_controller.h"

void ConnectionLineTrail::OnEnable() {
    Listen(GameplayController::OnTouchBegan, &ConnectionLineTrail::StopReducingTrail);
    Listen(GameplayController::OnTouchEnded, &ConnectionLineTrail::ReduceTrail);
}

void ConnectionLineTrail::SetPositions(std::vector<Vec3> points) {
    for (Vec3& point : points) {
        point = {Owner().ToLocal(point), point.z};
    }
    m_LineRenderer->Points = std::move(points);
    IncrementTrailMultiplier();
    SetTrailLength(CalcualteLength());
}

float ConnectionLineTrail::CalcualteLength() {
    LineLength = PolylineLength(m_LineRenderer->Points);
    return LineLength;
}

void ConnectionLineTrail::IncrementTrailMultiplier() {
    TrailLengthMultiplier = Clamp01(TrailLengthMultiplier + Clock::Delta() / TrailLengthTweenTime);
}

void ConnectionLineTrail::SetTrailLength(float full) {
    // A line of 40 units with a base of 10 gives 0.25, so a full multiplier puts the key at 0.75
    // and a multiplier of 0 puts it at 1.
    const float ratio = full > TrailBaseLength ? TrailBaseLength / full : 1;
    m_LineRenderer->WidthCurve.Keys.front().Time = Clamp01(1 - TrailLengthMultiplier * ratio);
}

void ConnectionLineTrail::ReduceTrail() {
    StopReducingTrail();
    // The time shrinks with the multiplier: by default a full trail drains in 0.5 s, one at 0.4 in
    // 0.2 s.
    TrailLengthTween = Tween::Value(this, TrailLengthMultiplier, 0, TrailLengthMultiplier * TrailLengthTweenTime,
                                    [this](float value) { UpdateTrailLenghtMultiplier(value); });
}

void ConnectionLineTrail::UpdateTrailLenghtMultiplier(float value) {
    TrailLengthMultiplier = value;
    SetTrailLength(LineLength);
}

void MaskLine::Start() {
    for (const Ref<Object>& object : MaskedObjects) {
        Canvas& canvas = object->Ensure<Canvas>();
        canvas.OverrideSorting = true;
        canvas.SortingOrder = SORTING_ORDER;
    }
}
