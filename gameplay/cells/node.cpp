/*
 * Follows the line through a played cell and turns each change into rule state, animator flags and
 * events. Entering a cell puts the cell it came from on m_ConnectedNodes and marks a used side in
 * both cells; taking the line back pops the same lists, so they work as stacks and moves must be
 * undone last first. After either, CellState is asked whether the cell is satisfied, and
 * SetWellConnected announces a change. Only the entered cell records a join, so questions about
 * two cells read both their lists.
 */
#include "gameplay/cells/node.h"

#include "framework/core/delayed_calls.h"
#include "gameplay/audio/node_sound.h"
#include "gameplay/effects/cell_effects.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/haptics/haptics_controller.h"

namespace {

constexpr float CONNECTOR_FADE_TIME = 0.25f;
constexpr float MAX_IDLE_DELAY = 1;

// Compares by address, so a neighbour that the line came from twice counts as 2.
int TimesListed(const NodeList& nodes, const INode& node) {
    return static_cast<int>(std::ranges::count(nodes, &node, &Ref<INode>::Get));
}

} // namespace

void Node::Awake() {
    if (!Animator) {
        Animator = Owner().Get<Engine::Animator>();
    }
    if (!WrongConnectionEffect) {
        // The leading :: picks the type, since inside Node the bare name is the field.
        WrongConnectionEffect = Owner().GetInChildren<::WrongConnectionEffect>();
    }
    if (!NodeSound) {
        NodeSound = Owner().GetInChildren<::NodeSound>();
    }
}

void Node::TestColoredObject(const Mood& mood) {
    // The steps of a blend have no name, and would fill the log with blank lines.
    if (!mood.Name.empty()) {
        Log::Info(mood.Name);
    }
}

void Node::Initialize(const NodeData& nodeData) {
    m_Position = {nodeData.Position.at(0), nodeData.Position.at(1)};
    m_State.Load(nodeData);
    Initialize();
}

void Node::Initialize() {
    // Overload fades the connector to 0, so only an overloaded cell needs its alpha back. The fade
    // is killed first, or it would go on pulling the alpha down, and the test must come before
    // IsOverloaded is cleared below.
    if (m_State.IsOverloaded && Connector) {
        m_ConnectorFade.Kill();
        Connector->SetAlpha(1);
    }
    m_State.IsConnected = false;
    m_State.IsOverloaded = false;
    m_State.ConnectedDirections.clear();
    // Written directly, so OnWellConnected is not raised: whoever counts satisfied cells hears
    // nothing of a reset from here.
    m_IsWellConnected = false;
    m_ConnectedNodes.clear();
    SetupNode();
    SetupNodeAnimations();
}

void Node::ResetNode() {
    ResetAnimator();
    // Must come before Initialize, which starts a new wait for the idle animation. Stopped after
    // that, the wait would leave the idle animator at speed 0.
    StopAllRoutines();
    Initialize();
}

void Node::ResetAnimator() {
    // Not the kind's own version, in which a landing place that goes dark lights the others of its group.
    Node::SetEnergized(false);
    SetActivated(false);
    for (Engine::Animator* animator : Owner().GetAllInChildren<Engine::Animator>()) {
        animator->Rebind();
    }
}

void Node::SetupNodeAnimations() {
    StartRoutine(WaitForIdle(Random::Range(0.0f, MAX_IDLE_DELAY)));
}

// The animator stands still until the wait ends. A routine stopped in between leaves the speed at
// 0, so whoever stops it must set the speed back or start another wait.
Routine Node::WaitForIdle(float seconds) {
    if (IdleAnimator) {
        IdleAnimator->Speed = 0;
        co_await Seconds(seconds);
        IdleAnimator->Speed = 1;
    }
}

void Node::OnHideBoxes() {
    StartRoutine(FadeIn(0));
}

Routine Node::FadeIn(float delay) {
    co_await RealSeconds(delay);
    if (Type() != NodeType::Disabled && Type() != NodeType::Default) {
        SetTrigger(FadeInKey);
    }
}

INode* Node::PreviousNode(int reverseIndex) const {
    // With three entries, 1 gives the element at index 2 and 3 the one at index 0, while 0 and 4
    // give null.
    const bool exists = reverseIndex >= 1 && reverseIndex <= std::ssize(m_ConnectedNodes);
    return exists ? m_ConnectedNodes[m_ConnectedNodes.size() - reverseIndex].Get() : nullptr;
}

// If the line went from this cell to the other once and never came back, Inward is 0 and Outward
// is 1.
Joins Node::JoinsWith(const INode& other) const {
    return {.Inward = TimesListed(m_ConnectedNodes, other), .Outward = TimesListed(other.ConnectedNodes(), *this)};
}

bool Node::IsConnectedTo(const INode& to) const {
    const Joins joins = JoinsWith(to);
    return joins.Inward + joins.Outward > 0;
}

bool Node::CanConnectToNode(const INode& to) const {
    return m_State.MayJoin(to.Type(), JoinsWith(to));
}

bool Node::CanConnectToDirection(Direction direction) const {
    const INode* previous = PreviousNode();
    // A cell that the line has not entered, such as the one it begins in, has no previous type to
    // hand over.
    return m_State.MayLeave(direction, previous ? std::optional(previous->Type()) : std::nullopt);
}

// For a move Right from A to B, B uses its Left side and becomes active, then A uses its Right
// side and ceases to be. The entry is listed before either is told, so that both already count the
// new join when they check their objectives.
void Node::ConnectedFromNode(Direction direction, INode& from) {
    m_ConnectedNodes.emplace_back(from);
    Connected(Rotator::Opposite(direction), true);
    from.Connected(direction, false);
}

void Node::Connected(Direction direction, bool isIn) {
    m_State.Use(direction);
    OnConnected(isIn);
}

void Node::OnConnected(bool isIn) {
    SetActivated(isIn);
    OnNewConnection.Raise(true);
    CheckObjective();
}

void Node::DisconnectToPrevious() {
    if (INode* previous = PreviousNode()) {
        // First, so that a double line no longer counts the join that is being taken back.
        m_ConnectedNodes.pop_back();
        // The previous cell becomes the tip again before this one goes dark. Without a previous
        // cell nothing is undone, and only the routines below are stopped.
        previous->Disconnected(true);
        Disconnected(false);
    }
    StopAllRoutines();
    // The wait for the idle animation may have been among those routines.
    if (IdleAnimator) {
        IdleAnimator->Speed = 1;
    }
}

void Node::Disconnected(bool isIn) {
    // Popping an empty vector is undefined behaviour.
    if (m_State.Uses() > 0) {
        m_State.ConnectedDirections.pop_back();
    }
    // Collectibles are checked here because CheckObjective, which OnDisconnected calls, passes
    // over them.
    if ((IsObjective() || m_State.IsCollectible()) && !IsOverloaded()) {
        CheckWellConnected();
    }
    // The list holds entries only, so the cell that the line began in counts as unconnected once
    // its way out is taken back.
    if (m_ConnectedNodes.empty()) {
        m_State.IsConnected = false;
    }
    OnDisconnected(isIn);
}

void Node::OnDisconnected(bool isIn) {
    OnNewConnection.Raise(false);
    SetActivated(isIn);
    CheckObjective();
}

void Node::CheckObjective() {
    if (IsObjective() && !IsOverloaded()) {
        CheckWellConnected();
    }
}

void Node::CheckWellConnected() {
    if (m_State.IsSatisfied(IsConnectedToGroup())) {
        // Start and End are left out, so once satisfied they stay so here even when the rules no
        // longer hold; Initialize clears them.
        WellConnected();
    } else if (Type() != NodeType::Start && Type() != NodeType::End) {
        NotWellConnected();
    }
}

void Node::WellConnected() {
    if (!m_IsWellConnected) {
        Log::Info("IsWellConnected");
        SetWellConnected(true);
    }
}

void Node::NotWellConnected() {
    if (m_IsWellConnected && !IsOverloaded()) {
        SetWellConnected(false);
    }
}

// Listeners of OnEnergized still read the old IsWellConnected, while those of OnWellConnected read
// the new one.
void Node::SetWellConnected(bool state) {
    SetEnergized(state);
    m_IsWellConnected = state;
    OnWellConnected.Raise(*this, state);
}

std::vector<Node*> Node::PairedNodes() const {
    std::vector<Node*> others;
    // A cell without a group, or a group that the grid does not know, gives an empty list.
    if (const NodeList* group = IsGroupNode() ? GridManager::Instance()->GroupNodes(GetOffesetGroupID()) : nullptr) {
        for (INode* member : *group) {
            // The grid holds INodes, and those that are not played Nodes are skipped.
            if (auto* node = dynamic_cast<Node*>(member); node && node != this) {
                others.push_back(node);
            }
        }
    }
    return others;
}

Node* Node::PairedNode() const {
    const std::vector<Node*> others = PairedNodes();
    return others.empty() ? nullptr : others.front();
}

bool Node::IsConnectedToGroup() const {
    return std::ranges::any_of(PairedNodes(), [this](const Node* other) { return IsConnectedTo(*other); });
}

void Node::Overload() {
    // Set without SetWellConnected, so OnOverload is the only event raised here. IsOverloaded then
    // keeps NotWellConnected and CheckObjective from undoing it when the line leaves.
    m_IsWellConnected = true;
    m_State.IsOverloaded = true;
    if (Connector) {
        m_ConnectorFade = Tween::To(Prop::Alpha(*Connector), 0, CONNECTOR_FADE_TIME);
    }
    SetTrigger(OverloadKey);
    // The lambda captures nothing of the cell, so it does not need the cell to live through the
    // delay.
    DelayedCallsManager::WaitForSeconds([] { HapticsController::Instance()->PlayVibration(HapticType::HeavyImpact); },
                                        OVERLOAD_IMPACT_DELAY);
    OnOverload.Raise(true);
    Log::Info("Overloaded ({0}, {1})", m_Position.x, m_Position.y);
}

void Node::WrongConnection() {
    if (WrongConnectionEffect) {
        WrongConnectionEffect->Play();
    }
}

void Node::Shown(bool state) {
    // Of a show and a hide in one frame, the later must win.
    if (Animator) {
        Animator->ResetTrigger(state ? HideKey : ShowKey);
    }
    SetTrigger(state ? ShowKey : HideKey);
}

void Node::SetActivated(bool value) {
    SetBool(ActiveKey, value);
    OnActive.Raise(value);
}

void Node::SetEnergized(bool value) {
    SetBool(EnergizedKey, value);
    OnEnergized.Raise(value);
}

void Node::Orient(float degrees, Vec2 scale) {
    Owner().SetRotation(degrees);
    Owner().SetScale(scale);
}

void Node::SetBool(std::string_view key, bool value) {
    if (Animator) {
        Animator->SetBool(key, value);
    }
}

void Node::SetTrigger(std::string_view key) {
    if (Animator) {
        Animator->SetTrigger(key);
    }
}

void Node::PlaySound(std::string_view name) {
    if (NodeSound) {
        NodeSound->Play(name);
    }
}
