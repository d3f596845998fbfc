// What a press, a drag and a release mean, and what lies under the finger and under the line's head.

#include "gameplay/control/gameplay_controller.h"

#include "gameplay/cells/inode.h"
#include "gameplay/control/movement_controller.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/line/line_controller.h"
#include "story/live_events/whisper_controller.h"
#include "story/live_events/whisper_view.h"

namespace {

constexpr std::string_view NODE_TAG = INode::TARGET_TAG;
/// How near the head must be to count as on a cell's centre.
constexpr float ON_CENTRE = 0.05f;
/// The line follows the finger in strides no longer than this, a fraction of a cell, however far it went in a frame.
constexpr float STRIDE = 0.25f;

INode* NodeAt(Vec2 screenPoint) {
    for (const RayHit& hit : EventSystem::RaycastAll(screenPoint)) {
        if (INode* node = hit.Target->Tag == NODE_TAG ? hit.Target->GetInParents<INode>() : nullptr) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

void GameplayController::StartTouch() {
    if (!Interactable || LevelComplete) {
        return;
    }
    if (IsMouseOverWhisper()) {
        WhisperController::Instance()->OnClick();
        return;
    }
    if (IsButtonAt(InputManager->GetInputPosition())) {
        return;
    }
    // The last release's glide would otherwise go on pulling at the line under the new touch.
    MovementController->CompleteMove();
    Touching = true;
    MousePosition = FingerPosition();
    if (!IsMouseOverNode()) {
        return;
    }

    INode& node = *HoverNode;
    MovementController->ResetSpeed();
    if (!TakeHold(node) && !node.IsConnected() && &node != ConnectedNode) {
        Log::Info("OnClickedNode");
        node.OnClick();
        CheckTapFTUE(node);
    }
}

/// Starts, resumes, cuts or teleports the line, if a press on the cell does any of these.
bool GameplayController::TakeHold(INode& node) {
    if (BackTrackFTUE && !CheckBackTrackFTUE(node)) {
        return false;
    }
    if (node.Type() == NodeType::Start && !node.IsConnected()) {
        StartLine(node);
        Grab();
        node.OnClick();
        return true;
    }

    if (&node == ConnectedNode) {
        SeatHead(MovingForward);
        PlayClick();
    } else if (ConnectedNode && node.IsConnected()) {
        CutBackTo(node);
    } else if (ConnectedNode && ConnectedNode->Type() == NodeType::Wifi && CanLeap(node)) {
        // A press makes a teleport; a jump is made by a drag.
        MakeWifiConnection(node);
    } else {
        return false;
    }
    Grab();
    return true;
}

void GameplayController::Grab() {
    Grabbing = true;
    OnTouchBegan.Raise();
}

bool GameplayController::AcceptsDrags() const {
    return Interactable && !BackTrackFTUE && !LevelComplete;
}

void GameplayController::Touch() {
    if (AcceptsDrags()) {
        FollowFinger();
    }
}

Vec2 GameplayController::FingerPosition() const {
    return Camera->ScreenToWorld(InputManager->GetInputPosition());
}

void GameplayController::FollowFinger() {
    if (Grabbing) {
        MovementController->UpdateSpeed();
        for (const Vec2 screenPoint : InputManager->GetInputPath()) {
            if (const Vec2 point = Camera->ScreenToWorld(screenPoint); glm::distance(MousePosition, point) > STRIDE) {
                SweepTo(point);
            }
        }
        SweepTo(FingerPosition());
    }
    MousePosition = FingerPosition();
}

void GameplayController::SweepTo(Vec2 finger) {
    // Entering a teleport or the end cell lets go of the line midway, and a level that loads takes its cells away.
    while (Grabbing && ConnectedNode) {
        const bool arrives = glm::distance(MousePosition, finger) <= STRIDE;
        DragTo(arrives ? finger : MoveTowards(MousePosition, finger, STRIDE));
        if (arrives) {
            return;
        }
    }
}

void GameplayController::EndTouch() {
    if (!AcceptsDrags()) {
        return;
    }
    if (Grabbing && ConnectedNode) {
        MovementController->ResetSpeed();
        GlideBack();
    }
    OnTouchEnded.Raise();
    Touching = false;
    Grabbing = false;
}

void GameplayController::GlideBack() {
    const auto follow = [this] {
        if (ConnectedNode) {
            OnBackTo.Raise(MovementController->CurrentPosition(), MovingForward, ConnectedNode);
        }
    };
    const auto settle = [this] {
        if (ConnectedNode) {
            // The board may have been scaled since the glide took aim.
            OnBackTo.Raise(ConnectedNode->Centre(), MovingForward, ConnectedNode);
            LineController->RefreshLinePositionCount();
            ConnectedNode->OnBackTo();
        }
        Interactable = true;
    };
    MovementController->LerpMoveTo(ConnectedNode->Centre(), Bind(this, follow), Bind(this, settle));
}

/// Ends a touch whose board is going away.
void GameplayController::LetGo() {
    if (std::exchange(Grabbing, false)) {
        OnTouchEnded.Raise();
    }
    Touching = false;
}

bool GameplayController::IsMouseOverWhisper() const {
    return std::ranges::any_of(EventSystem::RaycastAll(InputManager->GetInputPosition()), [](const RayHit& hit) {
        return hit.Target->Tag == WHISPER_TAG && hit.Target->GetInParents<WhisperView>();
    });
}

bool GameplayController::IsButtonAt(Vec2 screenPoint) {
    const std::vector<RayHit> hits = EventSystem::RaycastAll(screenPoint);
    for (const Object* object = hits.empty() ? nullptr : hits.front().Target; object; object = object->Parent()) {
        if (object->Tag == NODE_TAG) {
            return false;
        }
        if (const PointerTarget* target = object->Visuals.PointerTarget; target && target->IsInteractable()) {
            return true;
        }
    }
    return false;
}

bool GameplayController::IsMouseOverNode() {
    HoverNode = NodeAt(InputManager->GetInputPosition());
    return HoverNode;
}

/// Also tells the cells where the head is, on every call: the collectibles count on being told again.
bool GameplayController::IsPositionOverNode(Vec2 position, bool forward) {
    INode* node = NodeAt(Camera->WorldToScreen(position));
    INode* hovered = std::exchange(HoverNode, node);
    if (node) {
        node->OnHover(true, forward);
    }
    if (hovered && hovered != node) {
        hovered->OnHover(false, forward);
    }

    INode* onCentre = node && glm::distance(position, node->Centre()) <= ON_CENTRE ? node : nullptr;
    INode* touched = std::exchange(TouchingNode, onCentre);
    if (onCentre) {
        onCentre->OnTop(true, forward);
    }
    if (node && touched && touched != onCentre) {
        touched->OnTop(false, forward);
    }
    return node;
}
