#pragma once
// The editor's cell on screen. A click steps through the kinds (the secondary button steps back), R turns the cell
// last pressed, and I moves a teleport to the next group. It holds level data only: whatever belongs to play either
// warns and gives a neutral answer, or throws.

#include "gameplay/cells/inode.h"
#include "levelgen/editor/cell.h"

namespace Orvane::LevelEditor {

class Node final : public Component, public INode {
public:
    /// The cell that the pointer is held down on, and the one pressed last.
    static inline Ref<Node> SelectedNode;
    static inline Ref<Node> LastSelectedNode;

    /// Its turn shows how the cell lies, and its colour whether it turns in play, or its group.
    Ref<Image> Connector;
    std::array<Color, Cell::GROUPS> GroupIDColors;
    bool Rotatable = false;
    bool Directional = false;

    void Rotate();
    void RotateToPointingDirection(const Directions& target) { m_Cell.RotateToPointingDirection(target); }
    void NextType();
    void PreviousType();
    void NextGroupId() { m_Cell.NextGroupId(); }
    void InputEditor();
    void OnPointerDown();
    void OnPointerUp() { SelectedNode = nullptr; }

    Object& SceneObject() const override { return Owner(); }
    NodeType Type() const override { return m_Cell.Type; }
    void SetType(NodeType type) override { m_Cell.Type = type; }
    const Directions& PointingDirections() const override { return m_Cell.PointingDirections; }
    /// Turns the cell until it points so.
    void SetPointingDirections(Directions directions) override { RotateToPointingDirection(directions); }
    const Directions& NavDirections() const override { return m_Cell.NavDirections; }
    void SetNavDirections(Directions directions) override { m_Cell.NavDirections = std::move(directions); }
    Int2 Position() const override { return m_Cell.Position; }
    void SetPosition(Int2 position) override { m_Cell.Position = position; }
    int GroupID() const override { return m_Cell.GroupID; }
    void SetGroupID(int groupID) override { m_Cell.GroupID = groupID; }
    int IDOffset() const override { return _IDOffset; }
    void SetIDOffset(int offset) { _IDOffset = offset; }
    void Initialize(const NodeData& nodeData) override;
    void SetupNode() override;
    bool IsConnected() const override { return false; }
    bool IsWellConnected() const override { return false; }

    // These warn.
    bool IsObjective() const override { return Warn("{0}.IsObjective not Implemented!"); }
    int GetOffesetGroupID() const override { return Warn("{0}.GetOffesetGroupID() not Implemented!"); }
    void OnClick() override { Warn("{0}.OnClick() not Implemented!"); }
    void Initialize() override { Warn("MapNode.Initialize() not implemented"); }
    void ResetNode() override { Warn("MapNode.ResetNode not implemented"); }
    bool CanConnectToNode(const INode&) const override { return Warn("MapNode.IsAlreadyConnected not implemented"); }
    void ConnectedFromNode(Direction, INode&) override { Warn("MapNode.ConnectedFromNode not implemented"); }
    bool CanConnectToDirection(Direction) const override {
        return Warn("MapNode.CanConnectInDirection not implemented");
    }
    bool CanConnectFromDirection(Direction) const override {
        return Warn("MapNode.CanConnectFromDirection not implemented");
    }
    INode* PreviousNode(int reverseIndex = 1) const override;
    void DisconnectToPrevious() override { Warn("MapNode.DisconnectToPrevious not implemented"); }
    void WrongConnection() override { Warn("MapNode.WrongConnection not implemented"); }
    void Connected(Direction) const { Warn("MapNode.Connected not implemented"); }
    void Disconnected() const { Warn("MapNode.Disconnected not implemented"); }

    // These throw.
    const NodeList& ConnectedNodes() const override { Refuse(); }
    int NumberOfConnections() const override { Refuse(); }
    bool IsConnectedTo(const INode&) const override { Refuse(); }
    bool IsGroupNode() const override { Refuse(); }
    void Connected(Direction, bool) override { Refuse(); }
    void Disconnected(bool) override { Refuse(); }
    void OnHover(bool, bool) override { Refuse(); }
    void OnTop(bool, bool) override { Refuse(); }
    void OnBackTo() override { Refuse(); }
    void Overload() override { Refuse(); }
    void Completed() override { Refuse(); }
    void Shown(bool) override { Refuse(); }

private:
    void OnEnable() override;
    void Update() override { InputEditor(); }

    /// Always false.
    bool Warn(std::string_view format) const;
    [[noreturn]] static void Refuse();
    Color LookColor() const;

    Cell m_Cell;
    int _IDOffset = 0;
    bool m_Hovered = false;
    std::optional<NodeType> m_Pictured;
    std::optional<Color> m_Heading; ///< the colour that the connector has, or is on its way to
};

/// The template of the editor's cell.
INode& BuildEditorNode(Object& root);

} // namespace Orvane::LevelEditor
