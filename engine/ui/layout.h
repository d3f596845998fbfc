#pragma once
// Automatic layout. It is brought up to date in every frame before drawing, inner sizes before outer positions; call
// Layout::Rebuild to read positions that depend on a change made just now.

#include "engine/scene/object.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

/// Lines its active children up. Each keeps its own size unless Stretch says otherwise.
class StackLayout final : public Component {
public:
    struct Setup {
        Engine::Axis Axis = Axis::Vertical;
        float Spacing = 0;
        /// Where the row or column sits in the rectangle, and each child across it.
        Vec2 Alignment = Anchor::CENTRE;
        Margins Padding;
        /// The first child is normally at the top or on the left.
        bool Reversed = false;
        /// Gives every child the full width of a column, or the full height of a row.
        bool Stretch = false;
        /// Spreads the children over equal shares of the length.
        bool Distribute = false;
    };
    StackLayout() = default;
    explicit StackLayout(const Setup& setup) : Settings(setup) {}

    Setup Settings;
};

/// Sets its active children out in equal cells, row by row from the top left.
class GridLayout final : public Component {
public:
    struct Setup {
        Vec2 CellSize{100, 100};
        Vec2 Spacing{0, 0};
        /// 0 for as many as fit.
        int Columns = 0;
        Vec2 Alignment = Anchor::TOP_LEFT;
        Margins Padding;
    };
    GridLayout() = default;
    explicit GridLayout(const Setup& setup) : Settings(setup) {}

    Setup Settings;
};

/// Sizes its object to the layout on it, or else to its graphic's preferred size.
class SizeFitter final : public Component {
public:
    struct Setup {
        bool Width = false;
        bool Height = true;
        Vec2 MinSize{0, 0};
    };
    SizeFitter() = default;
    explicit SizeFitter(const Setup& setup) : Settings(setup) {}

    Setup Settings;
};

/// Keeps its object out of its parent's layout.
class IgnoreLayout final : public Component {};

namespace Layout {

/// Lays out `root` and all below it now.
void Rebuild(Object& root);
/// For the host: fits the canvases and brings every layout up to date.
void Step();

} // namespace Layout
} // namespace Engine
