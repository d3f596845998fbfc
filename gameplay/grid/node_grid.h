#pragma once
// The board: its cells by column and row, and the lists that they are filed in. Its object holds one child for each
// row, bottom first, and each row one child for each cell, leftmost first.

#include "gameplay/cells/inode.h"

class NodeGrid final : public Component {
public:
    /// The tag of the artwork that the line may run over.
    static constexpr std::string_view PLAYABLE_ZONE = "Playable_Zone";

    /// "{first}/{second}_{type}"
    static std::string CellName(int first, int second, NodeType type);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Every cell, column by column.
    const NodeList& Nodes() const { return m_Nodes; }

    /// Makes room for a board, and empties the lists.
    void Initialize(int width, int height);
    /// Stores a cell and files it in the lists that it belongs in.
    void SetNode(INode& node, int x, int y);

    // Each gives nothing off the board.
    INode* GetNode(int x, int y) const;
    INode* GetAdjacentNode(int x, int y, Direction direction) const;

    /// By group key; none when no cell has that key.
    const NodeList* GetGroupNodes(int groupID) const;
    /// By group number.
    NodeList GetLinkedWifiNodes(int wifiGroupID) const;
    /// The start and end cells included.
    const NodeList& GetObjectiveNodes() const { return ObjectiveNodes; }
    const NodeList& GetFireflies() const { return Fireflies; }
    const NodeList& GetStars() const { return Stars; }
    INode* GetStartNode() const { return StartNode; }
    INode* GetEndNode() const { return EndNode; }

    /// Files the cells that are in the scene anew, and names them row first.
    void PopulateNodeArray();
    /// Lets the line pass between all neighbours that no artwork but the playable zone's lies between.
    void UpdateNavDirections();
    void ResetNodes();
    void DestroyPreviousGrid();
    void DebugNodeArray() const;

private:
    void AddToGroup(int key, INode& node) { NodeGroups[key].emplace_back(node); }

    int m_Width = 0;
    int m_Height = 0;
    NodeList m_Nodes;
    std::map<int, NodeList> NodeGroups;
    NodeList ObjectiveNodes;
    NodeList Fireflies;
    NodeList Stars;
    Ref<INode> StartNode;
    Ref<INode> EndNode;
};
