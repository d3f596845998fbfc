#pragma once
// The base of the cells that are played. The rules are CellState's; a Node keeps the line's bookkeeping, follows the
// rules as the line comes and goes, and shows the outcome through its animator and its events.

#include "gameplay/cells/inode.h"
#include "gameplay/mood/colored_object.h"
#include "gameplay/rules/cell_state.h"

class NodeSound;
class WrongConnectionEffect;

class Node : public ColoredObject, public INode {
public:
    // The animator's parameters.
    static constexpr const char* EnergizedKey = "Energized";
    static constexpr const char* ActiveKey = "Active";
    static constexpr const char* OverloadKey = "Overload";
    static constexpr const char* FadeInKey = "FadeIn";
    static constexpr const char* CompletedKey = "Completed";
    static constexpr const char* ShowKey = "Show";
    static constexpr const char* HideKey = "Hide";

    /// From an overload to its heavy vibration, in seconds.
    static constexpr float OVERLOAD_IMPACT_DELAY = 1.5f;

    explicit Node(CellState state) : m_State(std::move(state)) {}

    /// The cell's drawn dot or arms.
    Ref<Image> Connector;
    // Whichever of these the template leaves empty is looked for when the cell wakes. A cell does without any.
    Ref<::NodeSound> NodeSound;
    Ref<::WrongConnectionEffect> WrongConnectionEffect;
    Ref<Engine::Animator> Animator;
    /// Plays the idle motion, apart from the rest so that holding it back never delays the answer to a press.
    Ref<Engine::Animator> IdleAnimator;

    const CellState& State() const { return m_State; }
    bool IsOverloaded() const { return m_State.IsOverloaded; }

    Object& SceneObject() const final { return Owner(); }
    NodeType Type() const final { return m_State.Type(); }
    /// A played cell is the kind that its template made it, whatever it is told.
    void SetType(NodeType) final {}
    const Directions& PointingDirections() const final { return m_State.PointingDirections; }
    void SetPointingDirections(Directions directions) final { m_State.PointingDirections = std::move(directions); }
    const Directions& NavDirections() const final { return m_State.NavDirections; }
    void SetNavDirections(Directions directions) final { m_State.NavDirections = std::move(directions); }
    Int2 Position() const final { return m_Position; }
    void SetPosition(Int2 position) final { m_Position = position; }
    int GroupID() const final { return m_State.GroupID; }
    void SetGroupID(int groupID) final { m_State.GroupID = groupID; }
    int IDOffset() const final { return m_State.IDOffset(); }
    int GetOffesetGroupID() const final { return m_State.GroupKey(); }
    bool IsGroupNode() const final { return m_State.GroupKey() != NO_GROUP; }
    bool IsObjective() const final { return m_State.IsObjective(); }

    void Initialize() override;
    void Initialize(const NodeData& nodeData) final;
    void ResetNode() final;
    void SetupNode() override {}

    const NodeList& ConnectedNodes() const final { return m_ConnectedNodes; }
    INode* PreviousNode(int reverseIndex = 1) const final;
    int NumberOfConnections() const final { return m_State.Uses(); }
    bool IsConnected() const final { return m_State.IsConnected; }
    bool IsWellConnected() const final { return m_IsWellConnected; }
    bool IsConnectedTo(const INode& to) const final;
    /// How often the line has run from the other cell into this one (Inward) and back (Outward).
    Joins JoinsWith(const INode& other) const;

    bool CanConnectToNode(const INode& to) const final;
    bool CanConnectToDirection(Direction direction) const final;
    bool CanConnectFromDirection(Direction direction) const final { return m_State.MayEnter(direction); }

    void ConnectedFromNode(Direction direction, INode& from) final;
    void DisconnectToPrevious() final;
    void Connected(Direction direction, bool isIn) final;
    void Disconnected(bool isIn) final;

    void OnHover(bool /*state*/, bool /*forward*/) override {}
    void OnTop(bool /*state*/, bool /*forward*/) override {}
    void OnBackTo() override {}
    void OnClick() override {}
    void Overload() override;
    void Completed() final { SetTrigger(CompletedKey); }
    void WrongConnection() final;
    void Shown(bool state) final;
    /// For scene events: fades the cell in.
    void OnHideBoxes();

    virtual void SetActivated(bool value);
    virtual void SetEnergized(bool value);
    /// Each acts only on a change. An overloaded cell stays well connected.
    void WellConnected();
    void NotWellConnected();

    /// The other cells of the group, and the first of them.
    std::vector<Node*> PairedNodes() const;
    Node* PairedNode() const;
    bool IsConnectedToGroup() const;

protected:
    void Awake() override;
    void TestColoredObject(const Mood& mood) override;

    virtual void OnConnected(bool isIn);
    virtual void OnDisconnected(bool isIn);
    /// Brings the well-connected state into line with the rules.
    virtual void CheckWellConnected();
    /// Starts the idle animation, out of step with the other cells'.
    virtual void SetupNodeAnimations();

    /// CheckWellConnected, for an objective that has not been overloaded.
    void CheckObjective();
    /// Turns the cell to an angle, mirrored first by a scale of -1.
    void Orient(float degrees, Vec2 scale = {1, 1});
    void SetBool(std::string_view key, bool value);
    void SetTrigger(std::string_view key);
    void PlaySound(std::string_view name);

    CellState m_State;

private:
    void SetWellConnected(bool state);
    void ResetAnimator();
    Routine WaitForIdle(float seconds);
    Routine FadeIn(float delay);

    Int2 m_Position{0, 0};
    NodeList m_ConnectedNodes;
    bool m_IsWellConnected = false;
    Tween m_ConnectorFade;
};
