// How the line steps, jumps, teleports and is taken back.

#include "gameplay/control/gameplay_controller.h"

#include "framework/sound/audio_consts.h"
#include "gameplay/cells/node.h"
#include "gameplay/control/movement_controller.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/line/line_controller.h"

namespace {

/// A drag from a terminal must point nearer than this to an end cell, in degrees.
constexpr float JUMP_ANGLE = 60;
/// How much nearer to its new cell than to its old one the head must be. The cells' touch targets meet, and a finger
/// that trembles on the border must not step to and fro.
constexpr float STEP_MARGIN = 0.1f;

Direction AlongAxis(float offset, float deadZone, Direction positive) {
    if (std::abs(offset) <= deadZone) {
        return Direction::None;
    }
    return offset > 0 ? positive : Rotator::Opposite(positive);
}

LineType TypeOfStep(const INode& from, const INode& to) {
    const bool doubled = from.Type() == NodeType::DoubleLine && to.Type() == NodeType::DoubleLine;
    const bool firstJoin = from.NumberOfConnections() < 2 || to.NumberOfConnections() < 2;
    return doubled && firstJoin ? LineType::Dotted : LineType::Default;
}

} // namespace

bool GameplayController::MovingVertically() const {
    return CurrentMovingDirection == Direction::Up || CurrentMovingDirection == Direction::Down;
}

float GameplayController::DeadZoneRange() const {
    return DeadZoneActive ? std::max(MinimumDeadZone, m_DeadZoneRange * MovementController->CurrentSpeed()) : 0;
}

void GameplayController::StartLine(INode& start) {
    ConnectedNode = start;
    MovementController->SetTransformPosition(start.Centre());
    OnStart.Raise(&start);
    PlayClick();
}

void GameplayController::DragTo(Vec2 finger) {
    MousePosition = finger;
    if (ConnectedNode->Type() == NodeType::HTCTerminal && HTCMovementManaging()) {
        return;
    }
    const auto [primary, secondary] = ChooseDirections();
    const bool registers = primary != Direction::None || secondary != Direction::None;
    if (registers && !TryStep(primary) && !TryStep(secondary)) {
        Refuse();
    }
}

/// The axis along which the finger is farther from the connected cell comes first.
std::pair<Direction, Direction> GameplayController::ChooseDirections() const {
    const Vec2 offset = MousePosition - ConnectedNode->Centre();
    if (std::abs(offset.x) == std::abs(offset.y)) {
        return {Direction::None, Direction::None};
    }
    const Direction horizontal = AlongAxis(offset.x, MovingVertically() ? DeadZoneRange() : 0, Direction::Right);
    const Direction vertical = AlongAxis(offset.y, MovingVertically() ? 0 : DeadZoneRange(), Direction::Up);
    return std::abs(offset.x) > std::abs(offset.y) ? std::pair(horizontal, vertical) : std::pair(vertical, horizontal);
}

bool GameplayController::TryStep(Direction direction) {
    const MovementCheck check = MoveCheck(direction);
    if (!check.CanMove) {
        return false;
    }
    CurrentMovingDirection = direction;
    if (check.Forward) {
        SetConnectionType(TypeOfStep(*ConnectedNode, *check.NodeTo));
    } else if (ConnectedNode->Type() == NodeType::HTCTerminal) {
        // A terminal holds on to the line, so that a jump can be aimed any way. Only a cut takes it back.
        SeatHead(false);
        return true;
    }
    Move(direction, check.Forward, *check.NodeTo);
    return true;
}

/// The head stays where the last move left it.
void GameplayController::Refuse() {
    if (glm::distance(MousePosition, ConnectedNode->Centre()) > WrongDirectionEffectMinDistance) {
        EffectsManager->WrongDirectionEffect(ConnectedNode->Centre());
    }
}

INode* GameplayController::Neighbour(Direction direction) const {
    return direction == Direction::None ? nullptr : CellAt(ConnectedNode->Position() + Offset(direction));
}

const CellState& GameplayController::StateOf(const INode& node) {
    // Every cell of a played board is a Node. The editor's cells, which have no rules, are taken for holes.
    static const CellState HOLE = CellState::Of(NodeType::Disabled);
    const auto* played = dynamic_cast<const Node*>(&node);
    return played ? played->State() : HOLE;
}

bool GameplayController::CanMoveTo(const INode& cell) const {
    if (!ConnectedNode) {
        return false;
    }
    if (CanLeap(cell)) {
        return true;
    }
    const Direction direction = DirectionBetween(ConnectedNode->Position(), cell.Position());
    return Neighbour(direction) == &cell && &cell != ConnectedNode->PreviousNode() && CanStep(cell, direction);
}

/// A step from the connected cell into its neighbour `to`, not back to the cell before it.
bool GameplayController::CanStep(const INode& to, Direction direction) const {
    const INode& from = *ConnectedNode;
    const INode* before = from.PreviousNode();
    const std::optional<NodeType> cameFrom = before ? std::optional(before->Type()) : std::nullopt;
    const auto* played = dynamic_cast<const Node*>(&to);
    return played && MayStep(StateOf(from), played->State(), direction, cameFrom, played->JoinsWith(from));
}

bool GameplayController::CanLeap(const INode& to) const {
    return ConnectedNode && &to != ConnectedNode && MayLeap(StateOf(*ConnectedNode), StateOf(to));
}

GameplayController::MovementCheck GameplayController::MoveCheck(Direction direction) {
    INode* to = Neighbour(direction);
    if (!to) {
        return {};
    }
    if (to == ConnectedNode->PreviousNode()) {
        return {.CanMove = true, .Forward = false, .NodeTo = to};
    }
    if (CanStep(*to, direction)) {
        return {.CanMove = true, .NodeTo = to};
    }
    if (to->Type() == NodeType::End) {
        TryEnterEndNode();
    }
    return {.NodeTo = to};
}

bool GameplayController::HTCMovementManaging() {
    INode* target = JumpTarget();
    if (target) {
        SetConnectionType(LineType::Dashed);
        Move(Direction::None, true, *target);
    }
    return target;
}

/// The free end cell of the terminal's group that the finger points at most nearly.
INode* GameplayController::JumpTarget() const {
    const INode& terminal = *ConnectedNode;
    const NodeList* group = GridController->GroupNodes(terminal.GetOffesetGroupID());
    if (!group) {
        return nullptr;
    }
    INode* best = nullptr;
    float bestAngle = JUMP_ANGLE;
    for (INode* member : *group) {
        const bool free = CanLeap(*member);
        const float angle = AngleBetween(MousePosition - terminal.Centre(), member->Centre() - terminal.Centre());
        if (free && angle < bestAngle) {
            best = member;
            bestAngle = angle;
        }
    }
    return best;
}

void GameplayController::SetConnectionType(LineType type) {
    if (type != LineController->GetCurrentLineType()) {
        LineController->SetLinePosition(ConnectedNode->Centre(), LAST_POINT);
        LineController->NewLine(*ConnectedNode, type);
    }
}

void GameplayController::Move(Direction direction, bool forward, INode& nodeTo) {
    MovingForward = forward;
    const Vec2 head = MovementController->GetMovePosition(*ConnectedNode, nodeTo, MousePosition);
    OnMoveTo.Raise(head, forward, ConnectedNode, &nodeTo);
    TryConnectNodes(direction, forward, nodeTo);
}

/// Puts the head on the connected cell's centre.
void GameplayController::SeatHead(bool forward) {
    MovingForward = forward;
    MovementController->SetTransformPosition(ConnectedNode->Centre());
    OnMoveTo.Raise(ConnectedNode->Centre(), forward, nullptr, ConnectedNode);
}

/// Makes the step once the head lies over the cell that it is heading for. A jump passes over any others.
void GameplayController::TryConnectNodes(Direction direction, bool forward, INode& nodeTo) {
    const Vec2 head = LineController->GetLinePosition(LAST_POINT);
    if (!IsPositionOverNode(head, forward) || HoverNode != &nodeTo ||
        glm::distance(head, ConnectedNode->Centre()) - glm::distance(head, nodeTo.Centre()) < STEP_MARGIN) {
        return;
    }
    if (!forward) {
        DisconnectNode(ConnectedNode, &nodeTo);
        return;
    }

    LineController->IncrementLine();
    Connect(direction, nodeTo);
    CheckHideNodeFTUE(nodeTo);
    switch (nodeTo.Type()) {
    case NodeType::Wifi:
        EndTouch();
        break;
    case NodeType::HTCTerminal:
        CheckHTCFTUE();
        break;
    case NodeType::HTCEnd:
        CheckHideHTCFTUE();
        break;
    case NodeType::End:
        EndTouch();
        CheckWin();
        break;
    default:
        break;
    }
}

void GameplayController::Connect(Direction direction, INode& to) {
    OnNodeConnected.Raise(ConnectedNode, &to);
    to.ConnectedFromNode(direction, *ConnectedNode);
    ConnectedNode = to;
    PlayClick();
}

void GameplayController::MakeWifiConnection(INode& to) {
    Connect(Direction::None, to);
    LineController->NewLine(to, LineType::Default);
    SeatHead(true);
}

void GameplayController::DisconnectNode(INode* from, INode* to) {
    if (!to || !ConnectedNode || from != ConnectedNode || to != from->PreviousNode()) {
        return;
    }
    OnNodeDisconnected.Raise(from, to);
    from->DisconnectToPrevious();
    ConnectedNode = to;
    LineController->DecrementLine();
    PlayClick();
    if (from->IsObjective() || to->IsObjective()) {
        CheckEndNodeUnlcoked();
    }
}

void GameplayController::MoveBackToNode(int x, int y) {
    INode* node = CellAt({x, y});
    if (node && ConnectedNode && (node->IsConnected() || node == ConnectedNode)) {
        MovementController->CompleteMove();
        CutBackTo(*node);
    }
}

void GameplayController::CutBackTo(INode& node) {
    OnBackToNode.Raise();
    MoveBackToNodeInstant(node);
    PlaySound(AudioConsts::LINE_CANCEL);
}

void GameplayController::MoveBackToNodeInstant(INode& node) {
    LineController->SetMovingForward(false);
    Ref<ConnectionLine> copied;
    while (ConnectedNode != &node && ConnectedNode->PreviousNode()) {
        LineController->RefreshLinePositionCount();
        if (copied != LineController->CurrentLine) {
            copied = LineController->CurrentLine;
            LineController->CurrentLineToFadeLine();
        }
        DisconnectNode(ConnectedNode, ConnectedNode->PreviousNode());
    }
    SeatHead(false);
    LineController->StartFadeLines();
    ConnectedNode->OnBackTo();
}

/// Draws the line by itself: so many cells along one axis, then so many along the other, and so on.
void GameplayController::MoveGridSlots(const std::vector<int>& moves, bool startVertically) {
    bool vertical = startVertically;
    for (const int count : moves) {
        const Direction direction =
            AlongAxis(static_cast<float>(count), 0, vertical ? Direction::Up : Direction::Right);
        for (int step = 0; step < std::abs(count) && Neighbour(direction); ++step) {
            INode* next = Neighbour(direction);
            LineController->IncrementLine();
            Connect(direction, *next);
            OnMoveTo.Raise(next->Centre(), true, next, next);
        }
        vertical = !vertical;
    }
}
