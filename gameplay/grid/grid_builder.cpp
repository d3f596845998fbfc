#include "gameplay/grid/grid_builder.h"

#include "gameplay/cells/cell_templates.h"
#include "gameplay/grid/grid_manager.h"

namespace {

constexpr Vec2 BOARD_SIZE = Vec2(LARGEST_BOARD) * CELL_PITCH;
/// Lifts the board into the calm of the sky, as far as the HUD lets the largest one go.
constexpr Vec2 BOARD_OFFSET{0, 130};

Object& BuildRow(Object& root) {
    root.SetSize({BOARD_SIZE.x, CELL_PITCH});
    return root.With<StackLayout>({.Axis = Axis::Horizontal});
}

} // namespace

GridManager& BuildGrid(Object& parent) {
    Object& board = parent.Child("Grid", Place::Centred(BOARD_SIZE, BOARD_OFFSET))
                        .With<StackLayout>({.Axis = Axis::Vertical, .Reversed = true});
    NodeGrid& grid = board.Add<NodeGrid>();

    GridManager& manager = board.Add<GridManager>();
    manager.NodeGrid = grid;
    manager.GridParent = board;
    manager.RowPrefab = {"Row", BuildRow};
    manager.NodePrefabsConfig = NodePrefabsConfig::Shipped();
    Resources::Register<NodePrefabsConfig>(std::string(NodePrefabsConfig::RESOURCE), NodePrefabsConfig::Shipped);
    return manager;
}
