/*
 * Turns and retypes a level cell, and converts it to and from its stored form. Become lays the
 * cell as its kind's template does, and Rotate advances Turns and the directions together, so that
 * the two stay in step. Stored data has no turn count, so Initialize finds it again by turning the
 * template until it matches.
 */
#include "levelgen/editor/cell.h"

namespace Orvane::LevelEditor {
namespace {

constexpr int TURNS_ROUND = 4;

// A step back is given as steps forward, since the place is unsigned: with 6 kinds, PreviousType
// at place 0 adds 5 and lands on 5.
NodeType TypeAfter(NodeType type, std::size_t steps) {
    const auto place = static_cast<std::size_t>(std::ranges::find(NODE_TYPES, type) - NODE_TYPES.begin());
    return NODE_TYPES[(place + steps) % NODE_TYPES.size()];
}

} // namespace

const Directions& Cell::TemplateDirections(NodeType type) {
    return KindOf(type).Pointing;
}

void Cell::Initialize(const NodeData& data) {
    Type = data.Type;
    Position = {data.Position.at(0), data.Position.at(1)};
    GroupID = data.WifiIndex;
    // Type must be set by now, as the turning starts from its template. If no turn matches, the
    // cell keeps the template's directions and not the stored ones.
    RotateToPointingDirection(data.PointingDirections);
    NavDirections = data.NavDirections;
}

NodeData Cell::ToNodeData() const {
    NodeData data;
    data.Position = {Position.x, Position.y};
    data.Type = Type;
    data.PointingDirections = PointingDirections;
    data.NavDirections = NavDirections;
    data.WifiIndex = GroupID;
    return data;
}

void Cell::Become(NodeType type) {
    Type = type;
    Turns = 0;
    SetPointingDirections(TemplateDirections(type));
}

void Cell::NextType() {
    Become(TypeAfter(Type, 1));
}

void Cell::PreviousType() {
    Become(TypeAfter(Type, NODE_TYPES.size() - 1));
}

void Cell::NextGroupId() {
    if (Type == NodeType::Wifi) {
        GroupID = GroupID >= GROUPS - 1 ? 0 : GroupID + 1;
    }
}

void Cell::Rotate() {
    Turns = (Turns + 1) % TURNS_ROUND;
    UpdatePointingDirections();
}

// Stops at the first match, so a non-directional cell with two opposite sides settles on 0 turns
// or 1, never 2 or 3. When nothing matches, the fourth Rotate has brought it full circle.
bool Cell::RotateToPointingDirection(const Directions& target) {
    // The target may be this cell's own list, which Become changes.
    const Directions wanted = target; // NOLINT(performance-unnecessary-copy-initialization)
    Become(Type);
    for (int turns = 0; turns < TURNS_ROUND; ++turns) {
        if (KindOf(Type).Directional ? PointingDirections == wanted
                                     : std::ranges::is_permutation(PointingDirections, wanted)) {
            return true;
        }
        Rotate();
    }
    return false;
}

} // namespace Orvane::LevelEditor
