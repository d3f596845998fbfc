#pragma once
// Running a line through objects, measuring it and fading it.

#include "engine/engine.h"

namespace PorthavenGames::Utils {

class LineRendererExtensions {
public:
    static constexpr int LAST_POINT = -1;

    /// One point for each object, at its position. `objects` holds pointers or Refs.
    template <class Objects = std::vector<Object*>>
    static LineRenderer& SetPositions(LineRenderer& line, const Objects& objects, float zOffset = 0) {
        line.Points.clear();
        for (const Object* object : objects) {
            const Vec2 world = object->Position();
            line.Points.emplace_back(line.WorldSpace ? world : line.Owner().ToLocal(world), zOffset);
        }
        return line;
    }

    /// The length from the first point to that one. An index past the end means the last point too.
    static float Lenght(const LineRenderer& line, int index = LAST_POINT);
    /// Takes the colours of both ends to that alpha.
    static Tween DoFade(Stroke& line, float toAlpha, float duration);
};

} // namespace PorthavenGames::Utils
