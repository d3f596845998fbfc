#pragma once
// One segment of the player's line: a run of connections of one type. Its first NumberOfConnections points lie on the
// centres of the cells that it joins, and one more may follow the finger.
//
// Positions come and go as world positions, but are kept in the board's own space, so the line stays on its cells
// while the board is scaled. Compare them with a tolerance.

#include "engine/engine.h"
#include "gameplay/line/line_type.h"

/// The index of a segment's last point.
inline constexpr int LAST_POINT = -1;

/// Fades strokes in and out with the board.
class FadingStrokes : public Component {
public:
    static constexpr float FADE_TIME = 1;

    void ShowLine(bool instant) { FadeTo(1, instant); }
    void HideLine(bool instant) { FadeTo(0, instant); }

    Ref<LineRenderer> m_LineRenderer;

private:
    void FadeTo(float alpha, bool instant);
};

class ConnectionLine : public FadingStrokes {
public:
    /// The depth falls by this much from each point to the next.
    static constexpr float DEPTH_STEP = 0.01f;

    int PositionCount() const;
    /// A new last point starts on the one before it.
    void SetPositionCount(int count);
    /// An index past the end reads the last point.
    Vec3 GetPosition(int index) const;
    std::vector<Vec3> GetPositions() const;
    void SetPosition(int index, Vec2 position);
    /// One step of a point towards a target; LineInPosition tells when it is there. An eased step is a share of the
    /// way that is left, and any other a distance.
    void MoveTo(Vec2 target, int index, float speed, bool ease);

    void IncrementNumerOfConnections();
    /// True when no connection is left.
    bool DecrementNumberOfConnections();

    float CalcualteLength();
    float Length() const { return LineLength; }
    LineType GetLineType() const { return CurrentType; }
    void SetType(LineType type) { CurrentType = type; }

    /// Lies under the line and covers the guide lines.
    Ref<LineRenderer> m_MaskLineRenderer;
    /// The bright thread along the middle of the line, if it has one.
    Ref<LineRenderer> m_CoreLineRenderer;
    /// The depth of point 0.
    float LineZOffset = 10;
    Event<Vec2> OnLastPositionSet;
    int NumberOfConnections = 0;
    bool LineInPosition = false;
    /// Whether it begins where the segment before it ends: not so at the start cell, nor after a teleport.
    bool Joined = false;

private:
    void CopyPoints();

    float LineLength = 0;
    LineType CurrentType = LineType::Default;
};

/// The sum of the distances from each point to the next.
float PolylineLength(const std::vector<Vec3>& points);
