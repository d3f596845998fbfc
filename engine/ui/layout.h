#pragma once
// Automatic layout. It is brought up to date in every frame before drawing, inner sizes before outer positions; call
// Layout::Rebuild to read positions that depend on a change made just now. A group moves its children only when
// something that it goes by has changed, so in between they are free to be animated.

#include "engine/scene/object.h"

#include <vector>

namespace Engine {

enum class Axis { Horizontal, Vertical };

/// Something that takes part in layout, which is done in three passes over the tree.
class LayoutElement : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutPasses;

    /// From the outside in: gives children the sizes that do not depend on their content.
    virtual void Constrain() {}
    /// From the inside out: sizes its own object.
    virtual void Fit() {}
    /// From the outside in: puts children in their places.
    virtual void Arrange(bool /*evenIfUnchanged*/) {}
};

/// Places the active children of its object.
class LayoutGroup : public LayoutElement {
public:
    /// The room that the children and the padding need.
    virtual Vec2 PreferredSize() const = 0;

protected:
    struct Slot {
        Object* Child;
        /// Measured from the lower-left corner of the group's rectangle.
        Rect Area;

        bool operator==(const Slot&) const = default;
    };

    /// Appends a slot for each child that takes part.
    virtual void Plan(std::vector<Slot>& slots) const = 0;

private:
    void Arrange(bool evenIfUnchanged) final;

    std::vector<Slot> m_Planned;
    std::vector<Slot> m_Applied; ///< only ever compared, for its children may be gone
};

/// Lines its active children up. Each keeps its own size unless Stretch says otherwise.
class StackLayout final : public LayoutGroup {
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

    Vec2 PreferredSize() const override;

private:
    void Constrain() override;
    void Plan(std::vector<Slot>& slots) const override;
};

/// Sets its active children out in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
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

    Vec2 PreferredSize() const override;

private:
    void Constrain() override;
    void Plan(std::vector<Slot>& slots) const override;
    /// The columns and the rows in use.
    Int2 Shape() const;
    Vec2 BlockSize(Int2 shape) const;
};

/// Sizes its object to the layout on it, or else to its graphic's preferred size.
class SizeFitter final : public LayoutElement {
public:
    struct Setup {
        bool Width = false;
        bool Height = true;
        Vec2 MinSize{0, 0};
    };
    SizeFitter() = default;
    explicit SizeFitter(const Setup& setup) : Settings(setup) {}

    Setup Settings;

private:
    void Fit() override;
};

/// Keeps its object out of its parent's layout.
class IgnoreLayout final : public Component {
private:
    void OnEnable() override { Owner().Visuals.IgnoresLayout = true; }
    void OnDisable() override { Owner().Visuals.IgnoresLayout = false; }
};

namespace Layout {

/// Lays out `root` and all below it now.
void Rebuild(Object& root);
/// For the host: fits the canvases and brings every layout up to date.
void Step();

/// Raised in every frame once everything is where it will be drawn: the time for one object to follow another.
inline Event<> OnSettled;

} // namespace Layout
} // namespace Engine
