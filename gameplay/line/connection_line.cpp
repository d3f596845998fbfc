/*
 * Keeps a segment's points in the main renderer and mirrors them to the core and the mask after a
 * change. Only x and y are converted between world and board space; z is a depth worked out from
 * the index. MoveTo and a growing SetPositionCount write through SetPosition, so they raise
 * OnLastPositionSet too, while shrinking does not.
 */
#include "gameplay/line/connection_line.h"

#include "framework/utils/line_extensions.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;

} // namespace

float PolylineLength(const std::vector<Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

void FadingStrokes::FadeTo(float alpha, bool instant) {
    for (LineRenderer* stroke : Owner().GetAllInChildren<LineRenderer>(Search::All)) {
        // A fade still running on the stroke would go on writing its alpha over the new one.
        Tween::KillAll(stroke);
        if (instant) {
            stroke->SetStartColor(stroke->StartColor().WithAlpha(alpha));
            stroke->SetEndColor(stroke->EndColor().WithAlpha(alpha));
        } else {
            PorthavenGames::Utils::LineRendererExtensions::DoFade(*stroke, alpha, FADE_TIME);
        }
    }
}

int ConnectionLine::PositionCount() const {
    return m_LineRenderer ? static_cast<int>(m_LineRenderer->Points.size()) : 0;
}

void ConnectionLine::SetPositionCount(int count) {
    const int before = PositionCount();
    if (!m_LineRenderer || count == before) {
        return;
    }
    std::vector<Vec3>& points = m_LineRenderer->Points;
    points.resize(count, points.empty() ? Vec3() : points.back());
    // Growing from 2 to 3 points, the new point first copies point 1, depth included. SetPosition
    // then gives it the depth of index 2, which is 9.98 with the default offset. A first point has
    // none before it and skips this.
    if (count > before && count > 1) {
        SetPosition(LAST_POINT, GetPosition(count - 2));
    } else {
        CopyPoints();
    }
}

Vec3 ConnectionLine::GetPosition(int index) const {
    const int count = PositionCount();
    if (count == 0) {
        return Vec3();
    }
    const Vec3 point = m_LineRenderer->Points[index < 0 || index >= count ? count - 1 : index];
    return {Owner().ToWorld(point), point.z};
}

std::vector<Vec3> ConnectionLine::GetPositions() const {
    std::vector<Vec3> positions;
    for (int i = 0; i < PositionCount(); ++i) {
        positions.push_back(GetPosition(i));
    }
    return positions;
}

void ConnectionLine::SetPosition(int index, Vec2 position) {
    if (index == LAST_POINT) {
        index = PositionCount() - 1;
    }
    // Unlike GetPosition, this does not fall back to the last point: at() throws for an index
    // outside the line, and so does LAST_POINT on an empty one. The renderer must be set.
    m_LineRenderer->Points.at(index) = {Owner().ToLocal(position),
                                        LineZOffset - DEPTH_STEP * static_cast<float>(index)};
    CopyPoints();
    OnLastPositionSet.Raise(position);
}

void ConnectionLine::CopyPoints() {
    if (m_CoreLineRenderer) {
        m_CoreLineRenderer->Points = m_LineRenderer->Points;
    }
    if (m_MaskLineRenderer) {
        m_MaskLineRenderer->Points = m_LineRenderer->Points;
        for (Vec3& point : m_MaskLineRenderer->Points) {
            // One step deeper than the line: where point 3 lies at 9.97, its mask lies at 9.98.
            point.z += DEPTH_STEP;
        }
    }
}

void ConnectionLine::MoveTo(Vec2 target, int index, float speed, bool ease) {
    const Vec2 point = GetPosition(index);
    const float distance = glm::distance(point, target);
    LineInPosition = distance < ARRIVAL_DISTANCE;
    // With 2 units left, a frame of 0.02 s and a speed of 10, an eased step is 0.4. Without
    // easing, `speed` is the whole step, so the caller has to allow for the frame time. Arrival
    // was judged before this step, so a step that reaches the target is reported by the next call.
    const float step = ease ? distance * Clock::Delta() * speed : speed;
    SetPosition(index, LineInPosition ? target : MoveTowards(point, target, step));
}

void ConnectionLine::IncrementNumerOfConnections() {
    if (m_LineRenderer) {
        ++NumberOfConnections;
    }
}

bool ConnectionLine::DecrementNumberOfConnections() {
    if (m_LineRenderer) {
        --NumberOfConnections;
    }
    return NumberOfConnections <= 0;
}

float ConnectionLine::CalcualteLength() {
    LineLength = PolylineLength(GetPositions());
    return LineLength;
}
