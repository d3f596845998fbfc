/*
 * Builds a board in the scene, either from level data or from a bare width and height, or takes up
 * cells that already stand there. Both GenerateGrid overloads hand BuildRows a function that makes
 * one cell, and BuildRows clears the old board, makes the rows and files each cell in NodeGrid.
 * NodeGrid holds the result, and the look-ups here read from it. LoadFromData and Initialize also
 * start the delayed OnInitialized event, which GenerateGrid by itself does not.
 */
#include "gameplay/grid/grid_manager.h"

#include "gameplay/cells/cell_templates.h"
#include "gameplay/cells/grouped_cells.h"

namespace {

constexpr float INITIALIZED_DELAY = 1;

} // namespace

void GridManager::Awake() {
    SceneSingletonBase::Awake();
    if (!NodeGrid) {
        NodeGrid = Scenes::Find<::NodeGrid>();
    }
}

NodeGrid& GridManager::LoadFromData(const GridData& gridData) {
    GenerateGrid(gridData);
    // BuildRows sizes the array to width times height, so it is empty only when a side is zero.
    // The rows in the scene are then counted instead.
    if (NodeGrid->Nodes().empty()) {
        NodeGrid->PopulateNodeArray();
    }
    StartRoutine(AnnounceInitialized());
    return *NodeGrid;
}

void GridManager::GenerateGrid(const GridData& gridData) {
    BuildRows(gridData.GridWidth, gridData.GridHeight, [&](Object& row, Int2 at) -> INode& {
        // SetNode reads the cell's type, group and objective flag as soon as this function
        // returns, so the cell has to be initialized in here.
        const NodeData& record = gridData.GetNodeData(at.x, at.y);
        INode& node = MakeCell(row, record.Type);
        node.SetName(::NodeGrid::CellName(at.x, at.y, record.Type));
        node.Initialize(record);
        return node;
    });
}

void GridManager::GenerateGrid(int width, int height, bool editorNode) {
    BuildRows(width, height, [&](Object& row, Int2 at) -> INode& {
        INode& node = editorNode ? EditorNodePrefab.Instantiate(row) : MakeCell(row, NodeType::Default);
        node.SetName(::NodeGrid::CellName(at.x, at.y, NodeType::Default));
        node.SetPosition(at);
        node.Initialize();
        return node;
    });
}

void GridManager::BuildRows(int width, int height, const std::function<INode&(Object&, Int2)>& makeCell) {
    // The old rows must go first: PopulateNodeArray later takes row y to be child y, and leftovers
    // would shift that count.
    NodeGrid->DestroyPreviousGrid();
    NodeGrid->Initialize(width, height);
    for (int y = 0; y < height; ++y) {
        Object& row = RowPrefab.Instantiate(NodeGrid->Owner());
        row.Name = fmt::format("Row {0}", y);
        for (int x = 0; x < width; ++x) {
            NodeGrid->SetNode(makeCell(row, {x, y}), x, y);
        }
    }
    FitFrame(width);
    Layout::Rebuild(NodeGrid->Owner());
}

/// A cell's glow reaches half a pitch beyond it, so a board keeps that much on either side. A phone shows the frame's
/// own width; a wider screen shows more of it, as the frame's canvas keeps its height there.
void GridManager::FitFrame(int width) const {
    if (!Frame) {
        return;
    }
    const Vec2 frame = Frame->Size();
    // On a 1536 by 2048 screen, a frame of 1080 by 1920 shows 1920 * 0.75 = 1440 units across.
    const float shown = std::max(frame.x, frame.y * Screen::Size().x / Screen::Size().y);
    // Half a pitch on each side adds up to one more: six columns need seven pitches.
    const float needed = static_cast<float>(width + 1) * CELL_PITCH;
    // Capped at 1, so a small board is never enlarged.
    Frame->SetScale(std::min(1.0f, shown / needed));
}

INode& GridManager::MakeCell(Object& row, NodeType type) const {
    const Template<::Node>* prefab = NodePrefabsConfig.GetPrefab(type);
    if (!prefab) {
        throw std::invalid_argument(fmt::format("No cell template of type {0}", ToString(type)));
    }
    return prefab->Instantiate(row);
}

void GridManager::Initialize() {
    // Files the cells before they are initialized, so the lists follow the type and group that
    // each has in the scene.
    NodeGrid->PopulateNodeArray();
    for (const Ref<INode>& node : NodeGrid->Nodes()) {
        node->Initialize();
    }
    StartRoutine(AnnounceInitialized());
}

Routine GridManager::AnnounceInitialized() {
    co_await Seconds(INITIALIZED_DELAY);
    OnInitialized.Raise();
}

void GridManager::ResetGrid() {
    if (NodeGrid) {
        NodeGrid->ResetNodes();
    }
}

void GridManager::ClearGrid() {
    GridParent->DestroyChildrenNow();
}

GridData GridManager::GetGridData(bool gameplay) {
    // Comes before the navigation directions, which are worked out from the positions that this
    // sets.
    NodeGrid->PopulateNodeArray();
    if (!gameplay) {
        NodeGrid->UpdateNavDirections();
    }
    return GridData(*NodeGrid);
}

// Goes by group key and tells cells apart by identity. Cells without a group are never filed under
// a key, so they get null.
INode* GridManager::GetPairedNode(const INode& node) const {
    if (const NodeList* group = GroupNodes(node.GetOffesetGroupID())) {
        for (INode* member : *group) {
            if (member && member != &node) {
                return member;
            }
        }
    }
    return nullptr;
}

// Goes by the Wifi cells' group number instead of the key, and tells cells apart by position. With
// three or more in a group, the first in column order wins.
Wifi* GridManager::GetPairNode(int groupID, const Wifi& node) const {
    for (INode* linked : NodeGrid->GetLinkedWifiNodes(groupID)) {
        if (linked->Position() != node.Position()) {
            return dynamic_cast<Wifi*>(linked);
        }
    }
    Log::Info("Could not find a pair node for id {0} for node named {1}", groupID, node.Name());
    return nullptr;
}
