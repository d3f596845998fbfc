/*
 * Keeps the board's cells in one flat array, with lists beside it for groups, objectives,
 * fireflies and stars. Initialize sizes the array and empties the lists, then SetNode fills one
 * slot at a time and files the cell. PopulateNodeArray runs the same two steps over the rows found
 * in the scene. The look-ups read what was filed, so a cell that changes type or group later stays
 * in its old lists until the board is filed anew.
 */
#include "gameplay/grid/node_grid.h"

#include "framework/utils/helper.h"

using Orvane::Utils::Helper;

namespace {

/// In world units.
constexpr float ARTWORK_PROBE_STEP = 0.1f;

} // namespace

// The caller picks the order: GridManager passes column then row, PopulateNodeArray row then
// column. The cell at x 2, y 0 starts with "2/0_" from the first and "0/2_" from the second.
std::string NodeGrid::CellName(int first, int second, NodeType type) {
    return fmt::format("{0}/{1}_{2}", first, second, ToString(type));
}

void NodeGrid::Initialize(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Nodes.assign(width * height, nullptr);
    NodeGroups.clear();
    ObjectiveNodes.clear();
    Fireflies.clear();
    Stars.clear();
}

void NodeGrid::SetNode(INode& node, int x, int y) {
    // Columns lie one after another: on a board 3 wide and 5 high, x 2, y 1 is slot 2 * 5 + 1 =
    // 11.
    m_Nodes.at(x * m_Height + y) = node;
    if (const int key = node.GetOffesetGroupID(); key != NO_GROUP) {
        AddToGroup(key, node);
    }
    const NodeType type = node.Type();
    if (node.IsObjective()) {
        // A later start or end cell takes the place of an earlier one, though both stay in
        // ObjectiveNodes.
        if (type == NodeType::Start) {
            StartNode = node;
        } else if (type == NodeType::End) {
            EndNode = node;
        }
        ObjectiveNodes.emplace_back(node);
    }
    if (type == NodeType::Firefly) {
        Fireflies.emplace_back(node);
    } else if (type == NodeType::Star) {
        Stars.emplace_back(node);
    }
}

INode* NodeGrid::GetNode(int x, int y) const {
    // Each axis is checked by itself, as a bad y can still give a valid slot: at height 5, x 0, y
    // 5 would land on x 1, y 0.
    return x >= 0 && x < m_Width && y >= 0 && y < m_Height ? m_Nodes[x * m_Height + y].Get() : nullptr;
}

INode* NodeGrid::GetAdjacentNode(int x, int y, Direction direction) const {
    const Int2 offset = Offset(direction);
    return direction == Direction::None ? nullptr : GetNode(x + offset.x, y + offset.y);
}

const NodeList* NodeGrid::GetGroupNodes(int groupID) const {
    const auto group = NodeGroups.find(groupID);
    return group == NodeGroups.end() ? nullptr : &group->second;
}

// Scans the whole board on each call and reads every slot, so the board must be fully filled.
NodeList NodeGrid::GetLinkedWifiNodes(int wifiGroupID) const {
    NodeList linked;
    std::ranges::copy_if(m_Nodes, std::back_inserter(linked), [&](const Ref<INode>& node) {
        return node->Type() == NodeType::Wifi && node->GroupID() == wifiGroupID;
    });
    return linked;
}

void NodeGrid::PopulateNodeArray() {
    const int rows = Owner().ChildCount();
    // The first row sets the width for all, so no other row may have fewer children.
    Initialize(rows > 0 ? Owner().ChildAt(0).ChildCount() : 0, rows);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            const Ref<INode> node = Owner().ChildAt(y).ChildAt(x).Get<INode>();
            node->SetPosition({x, y});
            node->SetName(CellName(y, x, node->Type()));
            SetNode(*node, x, y);
        }
    }
}

// Sides without a neighbour, as at the board's edge, are left out. Neighbours are found from each
// cell's own position, so that has to match its slot.
void NodeGrid::UpdateNavDirections() {
    for (const Ref<INode>& node : m_Nodes) {
        Directions open;
        std::ranges::copy_if(SIDES, std::back_inserter(open), [&](Direction side) {
            const INode* neighbour = GetAdjacentNode(node->Position().x, node->Position().y, side);
            return neighbour &&
                   Helper::DetectObjectTo(node->Centre(), neighbour->Centre(), PLAYABLE_ZONE, ARTWORK_PROBE_STEP);
        });
        node->SetNavDirections(std::move(open));
    }
}

void NodeGrid::ResetNodes() {
    for (INode* node : m_Nodes) {
        if (node) {
            node->ResetNode();
        }
    }
}

void NodeGrid::DestroyPreviousGrid() {
    Owner().DestroyChildrenNow();
    // Drops the references to the cells just destroyed from the array and the lists.
    Initialize(0, 0);
}

void NodeGrid::DebugNodeArray() const {
    for (const Ref<INode>& node : m_Nodes) {
        Log::Info(node->Name());
    }
}
