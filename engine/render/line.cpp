/*
 * Draws lines and trails as strokes, dashes or dots. Both gather their points, set the mesh's
 * space and then call DrawThrough, which measures the points by length and cuts them wherever the
 * width or the colour needs a new point. A trail collects its points in Update, one for each new
 * clock time, and drops them by age; drawing leaves them untouched.
 */
#include "engine/render/line.h"

#include "engine/core/clock.h"
#include "engine/render/mesh_writer.h"

#include <algorithm>

namespace Engine {
namespace {

/// Into how many pieces an eased stretch of a width curve is cut.
constexpr int EASED_PIECES = 8;
/// Of the pitch, with its round ends.
constexpr float DASH_SHARE = 0.62f;
/// Dots and dashes that would lie closer than this many pixels are drawn as a solid line.
constexpr float MIN_PITCH = 1;

/// A stroke laid along points, and measured by the distance from its start.
class Course {
public:
    // Keeps references, so the stroke and the points must outlive the course. The points (0,0),
    // (3,4) and (3,10) give the distances 0, 5 and 11.
    Course(const Stroke& stroke, const std::vector<Vec2>& points) : m_Stroke(stroke), m_Points(points) {
        m_Distances.reserve(points.size());
        m_Distances.push_back(0);
        for (std::size_t i = 1; i < points.size(); ++i) {
            m_Distances.push_back(m_Distances.back() + glm::distance(points[i - 1], points[i]));
        }
    }

    float Length() const { return m_Distances.back(); }

    // Needs at least two points and a length above zero, which DrawThrough checks beforehand.
    StrokePoint At(float distance) const {
        // Leaving the first and the last distance out of the search keeps `next` between 1 and the
        // last index, so that a distance of exactly the whole length still falls in the last
        // segment.
        const auto after = std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
        const std::size_t next = after - m_Distances.begin();
        const float along = InverseLerp(m_Distances[next - 1], m_Distances[next], distance);
        const float time = distance / Length();
        return {Mix(m_Points[next - 1], m_Points[next], along), m_Stroke.Width * m_Stroke.WidthCurve.Evaluate(time),
                m_Stroke.ColorGradient.Evaluate(time)};
    }

    /// A point wherever the direction, or the way that the width or the colour runs, changes.
    std::vector<StrokePoint> Between(float from, float to) const {
        std::vector<float> stops{from, to};
        const auto stopAt = [&](float distance) {
            // Both ends are in the list already, so stops that fall on them or outside are
            // dropped.
            if (distance > from && distance < to) {
                stops.push_back(distance);
            }
        };
        std::ranges::for_each(m_Distances, stopAt);
        ForEachKeyTime([&](float time) { stopAt(time * Length()); });
        // Stops come from the points, the width and the colours in turn, and must be put in order
        // along the line.
        std::ranges::sort(stops);
        std::vector<StrokePoint> points(stops.size());
        std::ranges::transform(stops, points.begin(), [this](float distance) { return At(distance); });
        return points;
    }

private:
    void ForEachKeyTime(const auto& visit) const {
        float previous = 0;
        for (const Curve::Key& key : m_Stroke.WidthCurve.Keys) {
            // Width runs straight between two points of a stroke, so an eased stretch is
            // approximated in steps. From a key at 0 to an eased one at 1, the visits are 0.125,
            // 0.25 and so on up to 1.
            const int pieces = key.Ease == Ease::Linear ? 1 : EASED_PIECES;
            for (int piece = 1; piece <= pieces; ++piece) {
                visit(Mix(previous, key.Time, static_cast<float>(piece) / pieces));
            }
            previous = key.Time;
        }
        for (const Gradient::ColorKey& key : m_Stroke.ColorGradient.ColorKeys) {
            visit(key.Time);
        }
        for (const Gradient::AlphaKey& key : m_Stroke.ColorGradient.AlphaKeys) {
            visit(key.Time);
        }
    }

    const Stroke& m_Stroke;
    const std::vector<Vec2>& m_Points;
    std::vector<float> m_Distances;
};

// Needs at least one point.
Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) {
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return {bounds.Min - margin, bounds.Max + margin};
}

float WidestOf(const Stroke& stroke) {
    float widest = 0;
    for (const Curve::Key& key : stroke.WidthCurve.Keys) {
        widest = std::max(widest, key.Value * stroke.Width);
    }
    return widest;
}

void DrawSolid(MeshWriter& mesh, const std::vector<StrokePoint>& points, float softness) {
    // A capsule has a single width and colour, so it can stand in only for one straight, uniform
    // piece.
    if (points.size() == 2 && points[0].Width == points[1].Width && points[0].Color == points[1].Color) {
        mesh.AddCapsule(points[0], points[1].Position, softness);
    } else {
        mesh.AddStroke(points, softness);
    }
}

/// Sets the key at one end of the gradient, or adds one there.
template <class Key>
void SetKey(std::vector<Key>& keys, const Key& key) {
    const auto found = std::ranges::find(keys, key.Time, &Key::Time);
    if (found != keys.end()) {
        *found = key;
    } else {
        keys.push_back(key);
    }
}

void SetColorAt(Gradient& gradient, float time, Color color) {
    // Colour and alpha have separate keys, so the colour's key is kept opaque and the alpha goes
    // into its own.
    SetKey(gradient.ColorKeys, {color.WithAlpha(1), time});
    SetKey(gradient.AlphaKeys, {color.a, time});
}

} // namespace

Stroke::Stroke(const Setup& setup)
    : Width(setup.Width),
      Pattern(setup.Pattern),
      PatternPitch(setup.PatternPitch),
      Softness(setup.Softness),
      WorldSpace(setup.WorldSpace) {
    Color = setup.Color;
    Additive = setup.Additive;
    Material = setup.Material;
}

Color Stroke::StartColor() const {
    return ColorGradient.Evaluate(0);
}

Color Stroke::EndColor() const {
    return ColorGradient.Evaluate(1);
}

void Stroke::SetStartColor(Engine::Color color) {
    SetColorAt(ColorGradient, 0, color);
}

void Stroke::SetEndColor(Engine::Color color) {
    SetColorAt(ColorGradient, 1, color);
}

void Stroke::DrawThrough(MeshWriter& mesh, const std::vector<Vec2>& points) const {
    const float widest = WidestOf(*this);
    // The count is tested first because BoundsOf reads the first point. The margin is the full
    // width, twice what the stroke reaches from its middle.
    if (points.size() < 2 || !mesh.Shows(BoundsOf(points, widest))) {
        return;
    }
    const Course course(*this, points);
    // A property that was never set reads 0, which would hide the line; hence the test for it.
    const float fill = Material && Material->Has(Material::LINE_FILL) ? Material->GetFloat(Material::LINE_FILL) : 1;
    const float end = course.Length() * Clamp01(fill);
    // Written so that NaN is refused as well. An infinite length would keep the pattern's loop
    // from ending.
    if (!(end > 0) || !std::isfinite(end)) {
        return;
    }
    // Lets a gradient run over the line itself instead of the object's rectangle. The mesh's space
    // must be set by now.
    mesh.SpanGradient(BoundsOf(points, 0));

    const float pitch = PatternPitch * widest;
    // This also catches a pitch of zero, with which the loop below would never advance.
    if (Pattern == LinePattern::Solid || pitch * mesh.PixelsPerUnit().x < MIN_PITCH) {
        DrawSolid(mesh, course.Between(0, end), Softness);
        return;
    }
    // The round ends add one width to a dash. With a width of 4 and a pitch of 10 the dash is 2.2,
    // and 6.2 with its ends. If nothing is left for the dash, dots are drawn.
    const float dash = Pattern == LinePattern::Dashed ? pitch * DASH_SHARE - widest : 0;
    for (int i = 0; i * pitch <= end; ++i) {
        const float start = i * pitch;
        if (dash > 0) {
            // The last dash is cut off at the line's end.
            mesh.AddStroke(course.Between(start, std::min(start + dash, end)), Softness);
        } else {
            const StrokePoint dot = course.At(start);
            mesh.AddCapsule(dot, dot.Position, Softness);
        }
    }
}

void LineRenderer::Draw(MeshWriter& mesh) {
    if (WorldSpace) {
        // Write has set the object's own space; the points are in the world already.
        mesh.SetSpace({});
    }
    DrawThrough(mesh, std::vector<Vec2>(Points.begin(), Points.end()));
}

void TrailRenderer::Clear() {
    m_Footprints.clear();
}

void TrailRenderer::OnDisable() {
    // The base class must still take this graphic off its object. The footprints go too, or a
    // trail enabled again soon after would stretch from its old place.
    Stroke::OnDisable();
    Clear();
}

void TrailRenderer::Update() {
    const double now = Clock::Time();
    // While the clock stands still no footprint is added, so several updates at one time leave
    // just one.
    if (Emitting && (m_Footprints.empty() || m_Footprints.front().Time < now)) {
        m_Footprints.push_front({Owner().Position(), now});
    }
    // The oldest are at the back. This runs even when nothing is emitted, so that a stopped trail
    // still shrinks away.
    while (!m_Footprints.empty() && now - m_Footprints.back().Time > Lifetime) {
        m_Footprints.pop_back();
    }
}

void TrailRenderer::Draw(MeshWriter& mesh) {
    // Footprints are kept in the world. For a trail in its object's units they are brought into
    // that space, so that widths and the pattern's pitch scale with the object.
    const Affine space = WorldSpace ? Affine() : Owner().LocalToWorld();
    const Affine fromWorld = space.Inverse();
    std::vector<Vec2> points;
    if (Emitting) {
        // Tweens and animators have moved the object since Update.
        points.push_back(fromWorld.Point(Owner().Position()));
    }
    for (const Footprint& footprint : m_Footprints) {
        points.push_back(fromWorld.Point(footprint.Position));
    }
    mesh.SetSpace(space);
    DrawThrough(mesh, points);
}

} // namespace Engine
