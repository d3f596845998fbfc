#pragma once
// A cell of the board, as the grid and the controllers see it. The cells that are played are Nodes; the level
// editor has cells of its own, which need only the level data.
//
// A move from A to its neighbour B in direction d is legal when B is not A's PreviousNode (that takes the line back),
// each CanConnectToNode the other, A CanConnectToDirection(d) and B CanConnectFromDirection(Opposite(d)).

#include "engine/engine.h"
#include "gameplay/content/grid_data.h"

class INode;
using NodeList = std::vector<Ref<INode>>;

class INode {
public:
    /// The tag of a cell's touch target, which lies below the cell in the tree.
    static constexpr std::string_view TARGET_TAG = "NodeRaycastTarget";

    virtual ~INode() = default;

    /// The cell became, or ceased to be, well connected.
    Event<bool> OnEnergized;
    /// The line's tip came into the cell, or moved on.
    Event<bool> OnActive;
    Event<bool> OnOverload;
    /// True for every use of a side, false for every use taken back.
    Event<bool> OnNewConnection;
    Event<INode&, bool> OnWellConnected;

    // In the scene

    virtual Object& SceneObject() const = 0;
    /// In the world.
    Vec2 Centre() const { return SceneObject().Position(); }
    const std::string& Name() const { return SceneObject().Name; }
    void SetName(std::string name) { SceneObject().Name = std::move(name); }

    // Level data

    virtual NodeType Type() const = 0;
    virtual void SetType(NodeType type) = 0;
    virtual const Directions& PointingDirections() const = 0;
    virtual void SetPointingDirections(Directions directions) = 0;
    virtual const Directions& NavDirections() const = 0;
    virtual void SetNavDirections(Directions directions) = 0;
    /// On the grid.
    virtual Int2 Position() const = 0;
    virtual void SetPosition(Int2 position) = 0;
    virtual int GroupID() const = 0;
    virtual void SetGroupID(int groupID) = 0;
    virtual int IDOffset() const = 0;
    /// The key that the grid files the cell's group under: GroupID + IDOffset.
    virtual int GetOffesetGroupID() const = 0;
    virtual bool IsGroupNode() const = 0;
    virtual bool IsObjective() const = 0;

    /// Forgets the line and sets the cell up.
    virtual void Initialize() = 0;
    virtual void Initialize(const NodeData& nodeData) = 0;
    /// Initialize, for a cell that has been played: also stops its animations and routines.
    virtual void ResetNode() = 0;
    /// Orients and dresses the cell after its directions changed.
    virtual void SetupNode() = 0;

    // The line

    /// The cells that the line entered this one from, in order.
    virtual const NodeList& ConnectedNodes() const = 0;
    /// Counted from the last, which is 1; none when there is no such cell.
    virtual INode* PreviousNode(int reverseIndex = 1) const = 0;
    /// The used sides: 1 at the tip, 2 when crossed once, 4 when crossed twice.
    virtual int NumberOfConnections() const = 0;
    virtual bool IsConnected() const = 0;
    /// Whether the cell's objective is satisfied, or the collectible collected.
    virtual bool IsWellConnected() const = 0;
    /// Whether the line runs between the two, either way.
    virtual bool IsConnectedTo(const INode& to) const = 0;

    virtual bool CanConnectToNode(const INode& to) const = 0;
    /// Whether the line may leave towards that side.
    virtual bool CanConnectToDirection(Direction direction) const = 0;
    /// Whether the line may enter through that side.
    virtual bool CanConnectFromDirection(Direction direction) const = 0;

    /// The line came here from `from` by the move `direction`. Tells both cells.
    virtual void ConnectedFromNode(Direction direction, INode& from) = 0;
    /// Takes the line back out of this cell, its tip. Tells both cells.
    virtual void DisconnectToPrevious() = 0;
    /// One cell's share of those two. `isIn` tells whether the tip is now in this cell.
    virtual void Connected(Direction direction, bool isIn) = 0;
    virtual void Disconnected(bool isIn) = 0;

    // What happens to the cell. `forward` tells whether the line is being extended.

    /// The line's head is over the cell, or has left it.
    virtual void OnHover(bool state, bool forward) = 0;
    /// The head is on the cell's very centre, or has left it.
    virtual void OnTop(bool state, bool forward) = 0;
    /// The head has returned to the cell, after a release or a cut.
    virtual void OnBackTo() = 0;
    virtual void OnClick() = 0;
    /// The power-up hit the cell: it counts as satisfied from now on.
    virtual void Overload() = 0;
    /// The level was won.
    virtual void Completed() = 0;
    /// Blinks, to show that the cell is still missing.
    virtual void WrongConnection() = 0;
    virtual void Shown(bool state) = 0;
};
