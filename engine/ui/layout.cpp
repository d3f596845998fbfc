/*
 * Runs layout in three passes over the enabled elements, parents before children except in the
 * middle one. Constrain hands sizes down, Fit measures from the leaves up, and Arrange then places
 * children by the sizes so settled. Groups work out slots in Plan, and the shared Arrange turns
 * these into placements unless the plan equals the last one applied. Step does this for the whole
 * list, while Rebuild does it at once for one subtree and without that shortcut.
 */
#include "engine/ui/layout.h"

#include "engine/render/graphic.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

/// Sizes pass through anchors and back, so they are only ever compared to this precision.
constexpr float SIZE_TOLERANCE = 1e-3f;

PerRun<std::vector<LayoutElement*>> s_Elements;

bool TakesPart(const Object& child) {
    // IgnoreLayout sets the flag only when it is enabled, so for a child in an inactive branch the
    // component itself is looked up.
    const bool ignored = child.ActiveInHierarchy() ? child.Visuals.IgnoresLayout : child.Get<IgnoreLayout>() != nullptr;
    return child.ActiveSelf() && !ignored;
}

template <class Visit>
void ForEachLaidOut(const Object& parent, const Visit& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (Object& child = parent.ChildAt(i); TakesPart(child)) {
            visit(child);
        }
    }
}

int CountLaidOut(const Object& parent) {
    int count = 0;
    ForEachLaidOut(parent, [&](Object&) { ++count; });
    return count;
}

void Resize(Object& object, Vec2 size) {
    if (glm::distance(object.Size(), size) > SIZE_TOLERANCE) {
        object.SetSize(size);
    }
}

/// What the padding leaves of a group's rectangle, measured as slots are.
Rect Interior(const Object& group, const Margins& padding) {
    return {{padding.Left, padding.Bottom}, group.Size() - Vec2(padding.Right, padding.Top)};
}

/// The index into a vector of the direction that a stack runs in.
int Along(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

} // namespace

class LayoutPasses {
public:
    /// No element comes before one that is above it in the tree.
    static void Run(const std::vector<LayoutElement*>& elements, bool evenIfUnchanged) {
        for (LayoutElement* element : elements) {
            element->Constrain();
        }
        // Reversed, so that an inner fitter has its final size before an outer one adds it up.
        for (LayoutElement* element : std::views::reverse(elements)) {
            element->Fit();
        }
        for (LayoutElement* element : elements) {
            element->Arrange(evenIfUnchanged);
        }
    }
};

void LayoutElement::OnEnable() {
    s_Elements->push_back(this);
}

void LayoutElement::OnDisable() {
    std::erase(*s_Elements, this);
}

void LayoutGroup::Arrange(bool evenIfUnchanged) {
    m_Planned.clear();
    Plan(m_Planned);
    if (m_Planned == m_Applied && !evenIfUnchanged) {
        return;
    }
    // Hung from the top left, so that a list which grows at its end leaves the earlier positions as they are.
    const Vec2 corner(0, Owner().Size().y);
    for (const auto& [child, area] : m_Planned) {
        const Vec2 pivot = child->Placement().Pivot;
        // A 40 by 30 slot at (10, 60) with a central pivot, in a group 100 high, gives (30, 75) -
        // (0, 100) = (30, -25).
        const Vec2 position = area.Min + area.Size() * pivot - corner;
        // Plan reads child sizes back next time, so one that differs only by rounding is kept as
        // it is instead of drifting.
        const Vec2 size = glm::distance(child->Size(), area.Size()) > SIZE_TOLERANCE ? area.Size() : child->Size();
        child->SetPlacement({Anchor::TOP_LEFT, Anchor::TOP_LEFT, pivot, position, size});
    }
    std::swap(m_Planned, m_Applied);
}

Vec2 StackLayout::PreferredSize() const {
    const int along = Along(Settings.Axis);
    const int across = 1 - along;
    Vec2 size(0, 0);
    float gap = 0;
    ForEachLaidOut(Owner(), [&](const Object& child) {
        // The gap is 0 for the first child and Spacing from then on: lengths 30, 40 and 20 with
        // Spacing 5 come to 100.
        size[along] += std::exchange(gap, Settings.Spacing) + child.Size()[along];
        size[across] = std::max(size[across], child.Size()[across]);
    });
    return size + Settings.Padding.Total();
}

void StackLayout::Constrain() {
    if (!Settings.Stretch) {
        return;
    }
    const int across = 1 - Along(Settings.Axis);
    // Done before Fit, so that a child whose height follows from its width is measured at the
    // width it will have.
    const float breadth = Interior(Owner(), Settings.Padding).Size()[across];
    ForEachLaidOut(Owner(), [&](Object& child) {
        Vec2 size = child.Size();
        size[across] = breadth;
        Resize(child, size);
    });
}

void StackLayout::Plan(std::vector<Slot>& slots) const {
    const int along = Along(Settings.Axis);
    const int across = 1 - along;
    const Rect interior = Interior(Owner(), Settings.Padding);
    const Vec2 room = interior.Size();

    ForEachLaidOut(Owner(), [&](Object& child) { slots.push_back({&child, {}}); });
    // Slots are dealt from the left or from the bottom, and a column begins at the top.
    if ((Settings.Axis == Axis::Vertical) != Settings.Reversed) {
        std::ranges::reverse(slots);
    }

    const auto count = static_cast<float>(slots.size());
    // Negative when the children overflow: the alignment then shares out the overhang, half at
    // each end for 0.5.
    const float slack = Settings.Distribute ? 0 : Owner().Size()[along] - PreferredSize()[along];
    float cursor = interior.Min[along] + slack * Settings.Alignment[along];
    for (Slot& slot : slots) {
        Vec2 size = slot.Child->Size();
        if (Settings.Stretch) {
            size[across] = room[across];
        }
        // With room 100, Spacing 5 and three children each share is (100 - 10) / 3 = 30. An empty
        // group never gets here, so count is not 0.
        const float share = Settings.Distribute ? (room[along] - Settings.Spacing * (count - 1)) / count : size[along];
        Vec2 corner;
        corner[along] = cursor + (share - size[along]) * Settings.Alignment[along];
        corner[across] = interior.Min[across] + (room[across] - size[across]) * Settings.Alignment[across];
        slot.Area = {corner, corner + size};
        cursor += share + Settings.Spacing;
    }
}

Int2 GridLayout::Shape() const {
    const float width = Interior(Owner(), Settings.Padding).Width();
    // One spacing is added because n cells have n - 1 gaps: width 320 with cells of 100 and
    // Spacing 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing that third column.
    const float fitting = (width + Settings.Spacing.x + SIZE_TOLERANCE) / (Settings.CellSize.x + Settings.Spacing.x);
    const int columns = Settings.Columns > 0 ? Settings.Columns : std::max(1, static_cast<int>(fitting));
    const int count = CountLaidOut(Owner());
    // Rows are rounded up, so 7 children in 3 columns take 3 rows; 2 children use only 2 columns,
    // and none give (0, 0).
    return {std::min(columns, count), (count + columns - 1) / columns};
}

Vec2 GridLayout::BlockSize(Int2 shape) const {
    // The gap after the last cell is taken off; with no cells that would be negative, hence the
    // floor of 0.
    return glm::max(Vec2(shape) * (Settings.CellSize + Settings.Spacing) - Settings.Spacing, 0.0f);
}

Vec2 GridLayout::PreferredSize() const {
    return BlockSize(Shape()) + Settings.Padding.Total();
}

void GridLayout::Constrain() {
    ForEachLaidOut(Owner(), [&](Object& child) { Resize(child, Settings.CellSize); });
}

void GridLayout::Plan(std::vector<Slot>& slots) const {
    const Int2 shape = Shape();
    const Rect interior = Interior(Owner(), Settings.Padding);
    const Vec2 origin = interior.Min + (interior.Size() - BlockSize(shape)) * Settings.Alignment;
    ForEachLaidOut(Owner(), [&](Object& child) {
        const int index = static_cast<int>(slots.size());
        // The slots dealt so far number the child, so the vector must start empty. Index 4 in 3
        // columns and 2 rows gets column 1 and y = 2 - 1 - 1 = 0, the bottom row.
        const Vec2 cell(index % shape.x, shape.y - 1 - index / shape.x);
        const Vec2 corner = origin + cell * (Settings.CellSize + Settings.Spacing);
        slots.push_back({&child, {corner, corner + Settings.CellSize}});
    });
}

void SizeFitter::Fit() {
    Vec2 size = Owner().Size();
    std::optional<Vec2> wish;
    if (const auto* group = Owner().Get<LayoutGroup>(); group && group->Enabled()) {
        wish = group->PreferredSize();
    } else if (const auto* graphic = Owner().Get<Graphic>()) {
        // A width that is kept is passed on, so that the height can be worked out for it.
        wish = graphic->PreferredSize(Settings.Width ? 0 : size.x);
    }
    if (!wish) {
        return;
    }
    const Vec2 fitted = glm::max(*wish, Settings.MinSize);
    size = {Settings.Width ? fitted.x : size.x, Settings.Height ? fitted.y : size.y};
    Resize(Owner(), size);
}

void Layout::Rebuild(Object& root) {
    if (Canvas* canvas = root.Get<Canvas>()) {
        canvas->FitToView();
    }
    // The passes take this list unsorted, so it has to come with parents ahead of their children.
    std::vector<LayoutElement*> elements = root.GetAllInChildren<LayoutElement>();
    std::erase_if(elements, [](const LayoutElement* element) { return !element->Enabled(); });
    LayoutPasses::Run(elements, true);
}

void Layout::Step() {
    Canvas::FitAll();
    const auto depth = [](const LayoutElement* element) { return Depth(element->Owner()); };
    // Sorting in place lets later frames pass this check until an element is enabled or moved in
    // the tree.
    if (!std::ranges::is_sorted(*s_Elements, {}, depth)) {
        std::ranges::stable_sort(*s_Elements, {}, depth);
    }
    LayoutPasses::Run(*s_Elements, false);
    OnSettled.Raise();
}

} // namespace Engine
