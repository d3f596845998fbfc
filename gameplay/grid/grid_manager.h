#pragma once
// Builds the board, answers the look-ups of the rest of the game, and writes the board back as level data.

#include "framework/core/scene_singleton.h"
#include "gameplay/cells/node_prefabs_config.h"
#include "gameplay/grid/node_grid.h"

class Wifi;

class GridManager final : public SceneSingleton<GridManager> {
public:
    /// Raised a second after each level's board is built.
    static inline Event<> OnInitialized;

    /// Found in the scene when left empty.
    Ref<::NodeGrid> NodeGrid;
    Template<> RowPrefab;
    Template<INode> EditorNodePrefab;
    ::NodePrefabsConfig NodePrefabsConfig;
    Ref<Object> GridParent;
    /// Scaled with each board, when set, so that the glows of its outer cells stay on screen.
    Ref<Object> Frame;

    /// Replaces the board with a level's. Its cells are in their places on return.
    ::NodeGrid& LoadFromData(const GridData& gridData);
    void GenerateGrid(const GridData& gridData);
    /// A board of plain dots, or of the editor's cells.
    void GenerateGrid(int width, int height, bool editorNode);
    /// Takes up a board that was placed in the scene.
    void Initialize();
    void ResetGrid();
    /// Destroys all below GridParent.
    void ClearGrid();
    /// Unless `gameplay` is set, the cells' navigation directions are first derived anew from the artwork.
    GridData GetGridData(bool gameplay);

    const NodeList& ObjectiveNodes() const { return NodeGrid->GetObjectiveNodes(); }
    const NodeList& Fireflies() const { return NodeGrid->GetFireflies(); }
    const NodeList& Stars() const { return NodeGrid->GetStars(); }
    INode* StartNode() const { return NodeGrid->GetStartNode(); }
    INode* EndNode() const { return NodeGrid->GetEndNode(); }
    /// By group key; none when no cell has that key.
    const NodeList* GroupNodes(int groupID) const { return NodeGrid->GetGroupNodes(groupID); }
    INode* Node(int x, int y) const { return NodeGrid->GetNode(x, y); }
    /// The first other cell of the same group, if there is one.
    INode* GetPairedNode(const INode& node) const;
    /// By group number. Logs a miss.
    Wifi* GetPairNode(int groupID, const Wifi& node) const;

private:
    void Awake() override;

    /// `makeCell` adds the cell of a position to its row.
    void BuildRows(int width, int height, const std::function<INode&(Object& row, Int2 position)>& makeCell);
    INode& MakeCell(Object& row, NodeType type) const;
    void FitFrame(int width) const;
    Routine AnnounceInitialized();
};
