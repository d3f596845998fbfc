#pragma once
// A level's board and its solution, as they are stored. x is the column from the left, y the row from the bottom.

#include "engine/engine.h"
#include "gameplay/content/direction.h"
#include "gameplay/content/node_type.h"

class INode;
class NodeGrid;

inline constexpr int NO_GROUP = -1;
/// The columns and rows that the screen has room for.
inline constexpr Int2 LARGEST_BOARD{7, 11};

struct NodeData {
    NodeData() = default;
    explicit NodeData(const INode& node);

    /// {x, y}
    std::vector<int> Position{0, 0};
    NodeType Type = NodeType::Default;
    /// Where the arms point; for a one-way cell, the entry side and then the exit side.
    Directions PointingDirections;
    /// The sides through which the grid lets the line pass.
    Directions NavDirections;
    /// The group of any paired kind, not only of Wifi cells.
    int WifiIndex = NO_GROUP;

    RECORD_FIELDS(Position, Type, PointingDirections, NavDirections, WifiIndex)
    bool operator==(const NodeData&) const = default;
};

struct GridData {
    GridData() = default;
    /// Plain dots that know their positions and lead nowhere.
    GridData(int width, int height);
    explicit GridData(const NodeGrid& grid);

    int GridWidth = 0;
    int GridHeight = 0;
    /// Column by column.
    std::vector<::NodeData> NodeData;

    bool Contains(Int2 cell) const { return cell.x >= 0 && cell.x < GridWidth && cell.y >= 0 && cell.y < GridHeight; }
    const ::NodeData& GetNodeData(int x, int y) const { return NodeData.at(x * GridHeight + y); }
    ::NodeData& GetNodeData(int x, int y) { return NodeData.at(x * GridHeight + y); }
    void SetNodeData(int x, int y, ::NodeData nodeData) { GetNodeData(x, y) = std::move(nodeData); }

    RECORD_FIELDS(GridWidth, GridHeight, NodeData)
    bool operator==(const GridData&) const = default;
};

/// One step of a solution.
struct Path {
    int x = 0;
    int y = 0;
    ::NodeType NodeType = ::NodeType::Default;

    Int2 Position() const { return {x, y}; }

    RECORD_FIELDS(x, y, NodeType)
    bool operator==(const Path&) const = default;
};

struct GuideData {
    /// From the start cell to the end cell, one step for each cell in drawing order.
    std::vector<Path> Solution;

    RECORD_FIELDS(Solution)
    bool operator==(const GuideData&) const = default;
};
