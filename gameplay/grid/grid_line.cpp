/*
 * Picks the look of each guide line from the two cells that it joins, and refreshes it as they
 * change. A controller listens to its own cell, the neighbours, turning arms and used power-ups,
 * and answers by running SetLine on its lines. SetLine finds the neighbour, gives up on a step
 * that can never open, and otherwise chooses the sprite and fades to the asked opacity. Neighbours
 * are known only after a refresh, so listening to them waits for the end of the frame.
 */
#include "gameplay/grid/grid_line.h"

#include "gameplay/cells/arms.h"
#include "gameplay/cells/plain_cells.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/powerups/power_ups_controller.h"

namespace {

constexpr float FADE_TIME = 0.25f;

bool Points(const INode& node, Direction side) {
    return Holds(node.PointingDirections(), side);
}

// A fixed arm must already point to the side. One that can turn passes here, and IsRotatable
// reports the turn it needs.
bool CanEverOpen(const INode& node, Direction side) {
    return node.Type() != NodeType::Disabled && Holds(node.NavDirections(), side) &&
           (!KindOf(node.Type()).IsFixedArm() || Points(node, side));
}

/// Whether a cell's own state shuts one of its sides for now.
bool IsShut(const Node& node, Direction side) {
    switch (node.Type()) {
    case NodeType::Blocker:
        return !node.IsConnected() && Points(node, side);
    case NodeType::HTCEnd:
        // Open only while connected with no more than one connection, whereas HTCTerminal below is
        // open only until it is connected.
        return !node.IsConnected() || node.NumberOfConnections() > 1;
    case NodeType::HTCTerminal:
        return node.IsConnected();
    case NodeType::End:
        return !node.CanConnectFromDirection(side);
    case NodeType::Wifi:
        // Having used Direction::None raises the limit by one: a single connection then leaves the
        // sides open and a second shuts them. Without it, the first one shuts them.
        return node.NumberOfConnections() > (node.State().HasUsed(Direction::None) ? 1 : 0);
    default:
        return false;
    }
}

} // namespace

bool GridLine::IsValidPath(const INode& from, const INode& to, ::Direction direction) {
    return CanEverOpen(from, direction) && CanEverOpen(to, Rotator::Opposite(direction));
}

bool GridLine::IsRotatable(const INode& from, const INode& to, ::Direction direction) {
    return (KindOf(to.Type()).Rotatable && !Points(to, Rotator::Opposite(direction))) ||
           (KindOf(from.Type()).Rotatable && !Points(from, direction));
}

void GridLine::SetLine(float targetAlpha) {
    if (!NodeGrid) {
        NodeGrid = GridManager::Instance()->NodeGrid;
    }
    // Null at the edge of the board, or when the neighbour is not a Node; the line then stays as
    // it is.
    To = dynamic_cast<Node*>(NodeGrid->GetAdjacentNode(From->Position().x, From->Position().y, Direction));
    if (!To || !IsValidPath(*From, *To, Direction)) {
        return;
    }
    if (const Sprite& sprite = Sprites[static_cast<int>(ChooseType())]; Line->Sprite != sprite) {
        Line->Sprite = sprite;
        Line->Owner().SetSize(sprite.Size());
    }
    // Every move refreshes dozens of lines, nearly all of them to the opacity that they have or are bound for.
    if (std::exchange(TargetAlpha, targetAlpha) != targetAlpha) {
        // The old fade must end first, or two tweens would write the same alpha.
        m_Fade.Kill();
        m_Fade = Tween::To(Prop::Alpha(*Line), targetAlpha, FADE_TIME);
    }
}

GridLineType GridLine::ChooseType() const {
    // Tested first, so two double-line cells stay dotted even when the step is blocked.
    if (From->Type() == NodeType::DoubleLine && To->Type() == NodeType::DoubleLine) {
        return GridLineType::Dotted;
    }
    return IsBlocked() ? GridLineType::Blocked : GridLineType::Straight;
}

bool GridLine::IsBlocked() const {
    // A step to the right leaves one cell by its right side and enters the next by its left.
    const ::Direction entry = Rotator::Opposite(Direction);
    const bool wrongWay = To->State().Directional && !To->CanConnectFromDirection(entry) && !To->IsConnected();
    return IsShut(*From, Direction) || IsShut(*To, entry) || wrongWay || IsRotatable(*From, *To, Direction);
}

void GridLineController::OnEnable() {
    Listen(Arm::Rotated, &GridLineController::UpdateGridLines);
    Listen(PowerUpsController::OnPowerUpUsed, &GridLineController::OnPowerUpUsed);
    if (!GridLines.empty()) {
        Follow(*GridLines.front()->From);
        // The handle lets OnDisable stop the routine if the cell is switched off before the frame
        // ends.
        m_Binding = StartRoutine(FollowNeighbours());
    }
}

Routine GridLineController::FollowNeighbours() {
    co_await EndOfFrame();
    // A board that was built late in the frame has not started yet, and so does not know its neighbours.
    UpdateGridLines();
    for (const Ref<GridLine>& line : GridLines) {
        if (line->To) {
            Follow(*line->To);
        }
    }
}

void GridLineController::Follow(INode& node) {
    for (Event<bool>* event : {&node.OnEnergized, &node.OnActive, &node.OnOverload, &node.OnNewConnection}) {
        Listen(*event, &GridLineController::OnStateChanged);
    }
    if (auto* end = dynamic_cast<End*>(&node)) {
        Listen(end->OnUnlocked, &GridLineController::OnStateChanged);
    }
}

void GridLineController::UpdateGridLines() {
    for (const Ref<GridLine>& line : GridLines) {
        line->SetLine(TargetAlpha);
    }
}

void GridLineController::StayUpright() {
    const Object& cell = *Owner().Parent();
    // Seen through a mirror, a turn is undone by the same turn again.
    const bool mirrored = cell.Scale().x * cell.Scale().y < 0;
    // A cell turned by 90 needs -90 here, or 90 if one axis is mirrored. Mirroring both axes gives
    // a positive product and counts as unmirrored. Copying the scale undoes a mirror, as -1 times
    // -1 is 1.
    const float rotation = mirrored ? cell.Rotation() : -cell.Rotation();
    if (Owner().Rotation() != rotation || Owner().Scale() != cell.Scale()) {
        Owner().SetScale(cell.Scale());
        Owner().SetRotation(rotation);
    }
}
