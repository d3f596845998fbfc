/*
 * Keeps the cells that the line jumps between in step. A Wifi marks entrance and exit with
 * EnterKey, lights both, and has the head moved to the exit a frame later. An HTCTerminal lights
 * the HTCEnd cells of its group, and the one that is reached passes its own result back to the
 * terminal.
 */
#include "gameplay/cells/grouped_cells.h"

#include "framework/core/delayed_calls.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/line/line_point.h"

namespace {

/// Lights or darkens the places where a dashed jump from the cell's group may land.
void ActivateEndsOf(const Node& node, bool value) {
    for (Node* other : node.PairedNodes()) {
        if (other->Type() == NodeType::HTCEnd) {
            other->SetActivated(value);
        }
    }
}

} // namespace

Wifi* Wifi::MyPair() const {
    return dynamic_cast<Wifi*>(PairedNode());
}

void Wifi::OnConnected(bool) {
    OnNewConnection.Raise(true);
    CheckObjective();
}

void Wifi::OnDisconnected(bool isIn) {
    Node::OnDisconnected(isIn);
    DeactivateIfNotEntered();
}

void Wifi::CheckWellConnected() {
    Node::CheckWellConnected();
    // The base check has to run first: when the pair calls back here, this cell is already well
    // connected, which ends the mutual calls.
    if (Wifi* pair = MyPair(); IsWellConnected() && pair && !pair->IsWellConnected()) {
        pair->CheckWellConnected();
    }
}

void Wifi::SetEnergized(bool value) {
    Node::SetEnergized(value);
    if (value && NumberOfConnections() == 1) {
        PlaySound("Teleport_Out");
    }
}

void Wifi::SetActivated(bool value) {
    if (NumberOfConnections() == 0) {
        return;
    }
    Wifi* pair = MyPair();
    // A first direction of None means that the line came in by the jump. Activating an entrance
    // lights both cells, and deactivating it darkens both. The early return is needed because
    // front() must not meet an empty list.
    const bool isExit = m_State.ConnectedDirections.front() == Direction::None;
    if (isExit) {
        SetBool(EnterKey, !value);
    } else if (value) {
        SetEnter(true);
    } else {
        SetExit(false);
    }
    if (pair && value && !isExit) {
        pair->SetExit(true);
    } else if (pair) {
        pair->SetEnter(value);
    }
    OnActive.Raise(value);
}

void Wifi::SetEnter(bool value) {
    SetBool(EnterKey, true);
    SetBool(ActiveKey, value);
}

void Wifi::SetExit(bool value) {
    SetBool(EnterKey, false);
    SetBool(ActiveKey, value);
    // Stopping the old move first leaves at most one pending, and lets SetExit(false) call off a
    // jump in the frame before it happens.
    CoroutineManager::StopCoroutine(m_PendingMove);
    if (value) {
        m_PendingMove = DelayedCallsManager::WaitForNextFrame(Bind(this, &Wifi::MoveCursor));
    }
}

void Wifi::MoveCursor() {
    if (LinePointController* head = LinePointController::Existing()) {
        head->ForceMoveToPoint(Centre());
    }
    PlaySound("Teleport_In");
}

void Wifi::DeactivateIfNotEntered() {
    // Both keys are set only on a lit entrance. Darkening the pair through SetExit also cancels a
    // move that is still pending.
    if (Animator && Animator->GetBool(ActiveKey) && Animator->GetBool(EnterKey)) {
        SetEnter(false);
        if (Wifi* pair = MyPair()) {
            pair->SetExit(false);
        }
    }
}

void HTCTerminal::SetActivated(bool value) {
    // A connected terminal ignores deactivation, so its landings stay lit after the head has moved
    // on.
    if (Animator && (value || !IsConnected())) {
        const bool active = value && IsConnected();
        SetBool(ActiveKey, active);
        ActivateEndsOf(*this, active);
    }
}

void HTCEnd::OnConnected(bool) {
    OnNewConnection.Raise(true);
    CheckObjective();
}

void HTCEnd::OnDisconnected(bool) {
    OnNewConnection.Raise(false);
    CheckObjective();
}

void HTCEnd::CheckWellConnected() {
    Node::CheckWellConnected();
    // Without a previous node the cast gives null, and neither branch runs.
    auto* terminal = dynamic_cast<Node*>(PreviousNode());
    if (terminal && IsWellConnected()) {
        terminal->WellConnected();
    } else if (terminal) {
        terminal->NotWellConnected();
    }
}

void HTCEnd::SetEnergized(bool value) {
    Node::SetEnergized(value);
    ActivateEndsOf(*this, !value);
}

void HTCEnd::OnHover(bool state, bool forward) {
    // The head also backs out of cells that are not the line's tip, and only the tip can be taken back.
    if (!state && !forward && NumberOfConnections() == 1) {
        GameplayController::Instance()->DisconnectNode(this, PreviousNode());
    }
}

void DoubleLine::CheckWellConnected() {
    Node::CheckWellConnected();
    SetBool(Energized2Key, IsDoubleConnected());
}

bool DoubleLine::IsDoubleConnected() const {
    const Directions& used = m_State.ConnectedDirections;
    return std::ranges::any_of(used, [&](Direction side) { return std::ranges::count(used, side) > 2; });
}
