#pragma once
// The brighter stretch just behind the head. It grows while the line is drawn and drains away after a release, by
// moving the first key of its width curve.

#include "gameplay/line/connection_line.h"

class ConnectionLineTrail : public FadingStrokes {
public:
    /// World positions, oldest first. Each call lets the trail grow by a frame's worth.
    void SetPositions(std::vector<Vec3> points);
    void ResetLine() { m_LineRenderer->Points.clear(); }

    float CalcualteLength();
    float Length() const { return LineLength; }

    /// How much of the line it covers when fully grown, in the board's units.
    float TrailBaseLength = 10;
    float TrailLengthTweenTime = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override { ResetLine(); }

    void IncrementTrailMultiplier();
    void SetTrailLength(float full);
    void ReduceTrail();
    void StopReducingTrail() { TrailLengthTween.Kill(); }
    void UpdateTrailLenghtMultiplier(float value);

    float TrailLengthMultiplier = 0;
    Tween TrailLengthTween;
    float LineLength = 0;
};

/// Draws lines after whatever else is on the board, the cells included.
class MaskLine : public Component {
public:
    static constexpr int SORTING_ORDER = 2;

    std::vector<Ref<Object>> MaskedObjects;

private:
    void Start() override;
};
