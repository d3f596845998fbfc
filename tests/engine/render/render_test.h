#pragma once

#include "tests/support/source_root.h"
#include "tests/support/stage_test.h"

/// A stage with a few pictures of its own, and eyes for single pixels.
class RenderTest : public StageTest {
protected:
    static constexpr Color RED{1, 0, 0};
    static constexpr Color GREEN{0, 1, 0};
    static constexpr Color BLUE{0, 0, 1};

    RenderTest() : StageTest(WithTestPictures()) {}

    static HostOptions WithTestPictures() {
        HostOptions options = DefaultOptions();
        options.ContentRoot = SourceRoot() / "tests/engine/render/content";
        return options;
    }

    /// A rectangle by its centre, in pixels from the screen's bottom-left corner.
    static Place At(Vec2 centre, Vec2 size = {0, 0}) { return Place::At(Anchor::BOTTOM_LEFT, centre, size); }

    /// A live overlay canvas whose units are logical pixels.
    Object& Overlay(int order = 0) { return Scenes::Active().Child("Overlay").With<Canvas>({.SortingOrder = order}); }

    void Look() {
        Step();
        Seen = Screen::Capture();
    }

    /// What was seen at a point of the logical screen.
    Color ColorAt(Vec2 point) const {
        const Int2 pixel = point * Vec2(Seen.Width, Seen.Height) / Screen::Size();
        return Seen.At(pixel.x, Seen.Height - 1 - pixel.y);
    }

    Bitmap Seen;
};

namespace Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.ToHex();
}

} // namespace Engine

MATCHER_P(Resembles, expected, "") {
    constexpr float TOLERANCE = 0.02f;
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= TOLERANCE;
}
