/*
 * Moves and lights one current connector as the line passes terminals and their ends. Connecting
 * and disconnecting decide which connector is tracked and whether it is Moving; the two move
 * handlers only shift it while that flag is set. Without a current connector the setters do
 * nothing.
 */
#include "gameplay/line/htc_connector.h"

#include "gameplay/cells/inode.h"
#include "gameplay/control/gameplay_controller.h"

namespace {

bool IsTerminal(const INode* node) {
    return node->Type() == NodeType::HTCTerminal;
}

bool IsTerminalEnd(const INode* node) {
    return node->Type() == NodeType::HTCEnd;
}

} // namespace

void HTCConnector::Awake() {
    if (!Animator) {
        Animator = Owner().Get<Engine::Animator>();
    }
}

void HTCConnectorController::OnEnable() {
    Moving = false;
    Listen(GameplayController::OnNodeConnected, &HTCConnectorController::OnNodeConnected);
    Listen(GameplayController::OnNodeDisconnected, &HTCConnectorController::OnNodeDisconnected);
    Listen(GameplayController::OnMoveTo, &HTCConnectorController::OnMoveTo);
    Listen(GameplayController::OnBackTo, &HTCConnectorController::OnBackTo);
}

void HTCConnectorController::SetConnectorEnergized(bool energized) {
    if (CurrentHTCConnector) {
        CurrentHTCConnector->SetEnergized(energized);
    }
}

void HTCConnectorController::SetConnectorPosition(Vec2 position) {
    if (CurrentHTCConnector) {
        CurrentHTCConnector->SetPosition(position);
    }
}

void HTCConnectorController::Track(const INode& terminal, Vec2 position) {
    CurrentHTCConnector = terminal.SceneObject().GetInChildren<HTCConnector>(Search::All);
    Moving = true;
    SetConnectorPosition(position);
    SetConnectorEnergized(true);
}

void HTCConnectorController::OnNodeConnected(INode* from, INode* to) {
    // The jump has to be tested first, because the next branch takes every other way out of a
    // terminal and switches the connector off. During the jump it stays lit and Moving.
    if (IsTerminal(from) && IsTerminalEnd(to)) {
        SetConnectorPosition(to->Centre());
    } else if (IsTerminal(from)) {
        Moving = false;
        SetConnectorEnergized(false);
    } else if (IsTerminal(to)) {
        Track(*to, to->Centre());
    } else if (IsTerminalEnd(from)) {
        // The connector stays lit where it is; it only stops following the line.
        Moving = false;
    }
}

void HTCConnectorController::OnNodeDisconnected(INode* from, INode* to) {
    // Runs before Track, which replaces the current connector. When the line falls back from one
    // terminal to the end of an earlier jump, the first connector is put back and switched off
    // before the earlier one is picked up.
    if (IsTerminal(from)) {
        Moving = false;
        SetConnectorPosition(from->Centre());
        SetConnectorEnergized(false);
    }
    if (IsTerminalEnd(to)) {
        // The connector is looked up under the terminal, not the end, so the end must have a
        // previous node here.
        Track(*to->PreviousNode(), to->Centre());
    } else if (IsTerminal(to)) {
        Track(*to, to->Centre());
    }
}

void HTCConnectorController::OnMoveTo(Vec2 position, bool forward, INode* from, INode* to) {
    if (!Moving) {
        return;
    }
    if (forward ? IsTerminalEnd(to) : IsTerminal(to)) {
        SetConnectorPosition(position);
    } else if (from) {
        // On any other move the connector waits at the centre of the cell being left.
        SetConnectorPosition(from->Centre());
    }
}

void HTCConnectorController::OnBackTo(Vec2 position, bool forward, INode* to) {
    if (Moving && (forward ? IsTerminal(to) : IsTerminalEnd(to))) {
        SetConnectorPosition(position);
    }
}
