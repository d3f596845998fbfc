/*
 * Builds the stored form of a board, either blank or copied cell by cell from a live grid.
 */
#include "gameplay/content/grid_data.h"

#include "gameplay/grid/node_grid.h"

NodeData::NodeData(const INode& node)
    : Position{node.Position().x, node.Position().y},
      Type(node.Type()),
      PointingDirections(node.PointingDirections()),
      NavDirections(node.NavDirections()),
      WifiIndex(node.GroupID()) {}

GridData::GridData(int width, int height) : GridWidth(width), GridHeight(height), NodeData(width * height) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            GetNodeData(x, y).Position = {x, y};
        }
    }
}

// The delegated constructor must size the list first: SetNodeData assigns into existing slots, and
// at() throws on an empty list.
GridData::GridData(const NodeGrid& grid) : GridData(grid.Width(), grid.Height()) {
    for (int x = 0; x < GridWidth; ++x) {
        for (int y = 0; y < GridHeight; ++y) {
            SetNodeData(x, y, ::NodeData(*grid.GetNode(x, y)));
        }
    }
}
