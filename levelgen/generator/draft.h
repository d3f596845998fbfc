#pragma once
// A level in the making. An attempt walks a random solution over a grid of editor cells, makes some of its cells
// special, and opens decoys round them:
//
//     Draft draft({.Difficulty = curves.At(level), .Parameters = parameters});
//     if (draft.Attempt(seed)) {
//         GameplayData level = draft.Export();
//
// The order of the draws and every test on the way, single precision included, are what a seed means: change none.
// An attempt that succeeds may still not be winnable (see Playability). A draft needs no scene and no run, and any
// thread may use its own.

#include "gameplay/content/gameplay_data.h"
#include "levelgen/editor/cell.h"
#include "levelgen/generator/tuning.h"

namespace Orvane::LevelGenerator {

using LevelEditor::Cell;

/// One step of the solution. The first has no From; it, the jumps and the teleports have no direction.
struct Edge {
    Cell* From = nullptr;
    Cell* To = nullptr;
    ::Direction Direction = ::Direction::None;

    Edge Reversed() const { return {To, From, Rotator::Opposite(Direction)}; }
    bool operator==(const Edge&) const = default;
};
using Edges = std::vector<Edge>;

/// A position that is taken.
using NodePlacement = Int2;

/// All that decides a level, but for its seed.
struct Recipe {
    LevelGenerator::Difficulty Difficulty;
    GeneratorParameters Parameters;
    /// The level whose scenery and mood are borrowed, and whose cells lend their group ids. It outlives the draft.
    const GameplayData* Backdrop = nullptr;
};

class Draft {
public:
    static constexpr int WIDTH = 7;
    static constexpr int HEIGHT = 11;
    static constexpr int STARS = 3;

    explicit Draft(LevelGenerator::Recipe recipe);
    // The edges point into the grid.
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    /// Starts afresh and takes all the steps below. A recipe that breaks its limits only ever fails.
    bool Attempt(int seed);
    /// As level number 0. Its cells keep the navigation lists of the full grid.
    GameplayData Export() const;
    std::vector<::Path> GetSolution() const;

    void ClearGeneratorProperties();
    void SetupNodes();
    bool GeneratePath();
    /// True when the share of special cells comes out close enough to the node fill.
    bool PlaceNodesInPath();
    void EnableNodesInPath();

    /// None off the grid.
    Cell* At(Int2 position);
    Cell* Adjacent(const Cell& cell, Direction side) { return At(cell.Position + Offset(side)); }
    /// How often the solution passes the cell: 1 for the start, and 0 for the cell that it ends on.
    int CountInPath(const Cell& cell) const { return CountInEdges(Path, cell) / 2; }
    /// A cell that is passed twice counts twice.
    int CountTypeInPath(NodeType type) const;
    /// How often the cell is an end of one of the edges.
    static int CountInEdges(const Edges& edges, const Cell& cell);

    const LevelGenerator::Recipe Recipe;
    Edges Path;
    /// With duplicates, which count towards the node fill.
    std::vector<NodePlacement> NodePlacements;
    // Those edges of the path that are retraces, jumps and teleports.
    Edges DoubleLineEdges;
    Edges HTCEdges;
    Edges TeleporterEdges;
    /// Taken back, and not to be walked again.
    Edges ExhaustedEdges;
    int TotalMoves = 0;

private:
    class Walk;

    static void SetNodeType(Cell& cell, NodeType type) { cell.Become(type); }
    bool IsReserved(Int2 position) const;
    void Reserve(const Cell& cell) { NodePlacements.push_back(cell.Position); }
    /// A random cell that is not reserved; none, and no draw, once they all are.
    Cell* FindNodePlacement();

    void PlacePairs();
    bool CanPlaceNode(const Edge& previous, const Edge& current) const;
    bool IsStarDue(int index) const;
    /// False when the mechanics leave nothing to choose from.
    bool PlaceArm(const Edge& previous, const Edge& current);
    std::vector<NodeType> GetProbabilities(std::vector<NodeType> types) const;
    static void UpdatePointingDirection(const Edge& previous, const Edge& current, bool rotatable);

    void SetNodesinSquareCluster(const Cell& centre, NodeType type);
    bool ValidateSquareCluster(const std::vector<Cell*>& cells);

    /// Column by column.
    std::array<Cell, WIDTH * HEIGHT> m_Cells;
};

} // namespace Orvane::LevelGenerator
