// The draft's grid, and the course of an attempt.

#include "levelgen/generator/draft.h"

#include "levelgen/seeds/random_generator.h"

namespace Orvane::LevelGenerator {
namespace {

/// The walk draws from a cell's list by position, so this order is part of every level.
constexpr std::array WALKING_ORDER{Direction::Left, Direction::Right, Direction::Down, Direction::Up};

int GroupOf(const GameplayData* backdrop, Int2 position) {
    const bool lends = backdrop && backdrop->GridData.Contains(position);
    return lends ? backdrop->GridData.GetNodeData(position.x, position.y).WifiIndex : NO_GROUP;
}

} // namespace

// Each cell gets its position first, because the group lookup and Adjacent both read it. Only
// sides that stay on the grid are listed: two for a corner, three along a border, four inside.
Draft::Draft(LevelGenerator::Recipe recipe) : Recipe(std::move(recipe)) {
    // No attempt changes a cell's neighbours or its group, so they are set once.
    for (int x = 0; x < WIDTH; ++x) {
        for (int y = 0; y < HEIGHT; ++y) {
            Cell& cell = *At({x, y});
            cell.Position = {x, y};
            cell.GroupID = GroupOf(Recipe.Backdrop, cell.Position);
            std::ranges::copy_if(WALKING_ORDER, std::back_inserter(cell.NavDirections),
                                 [&](Direction side) { return Adjacent(cell, side) != nullptr; });
        }
    }
    SetupNodes();
}

bool Draft::Attempt(int seed) {
    // Leftovers of an earlier attempt must go before the first draw, as the walk reads
    // reservations, exhausted edges and cell types. A failed attempt leaves its half-made state in
    // place until the next call.
    ClearGeneratorProperties();
    SetupNodes();
    RandomGenerator::Initialize(seed);
    if (!GeneratePath() || !PlaceNodesInPath()) {
        return false;
    }
    EnableNodesInPath();
    return true;
}

void Draft::ClearGeneratorProperties() {
    NodePlacements.clear();
    for (Edges* edges : {&Path, &DoubleLineEdges, &HTCEdges, &TeleporterEdges, &ExhaustedEdges}) {
        edges->clear();
    }
}

void Draft::SetupNodes() {
    for (Cell& cell : m_Cells) {
        SetNodeType(cell, NodeType::Disabled);
    }
}

GameplayData Draft::Export() const {
    GameplayData level{.GuideData = {GetSolution()}};
    level.GridData.GridWidth = WIDTH;
    level.GridData.GridHeight = HEIGHT;
    std::ranges::transform(m_Cells, std::back_inserter(level.GridData.NodeData), &Cell::ToNodeData);
    if (Recipe.Backdrop) {
        level.EnvironmentData = Recipe.Backdrop->EnvironmentData;
    }
    return level;
}

std::vector<Path> Draft::GetSolution() const {
    std::vector<::Path> solution;
    // Taking each edge's To lists the start first, since the first edge has no From. Three moves
    // give four entries.
    for (const Edge& edge : Path) {
        solution.push_back({edge.To->Position.x, edge.To->Position.y, edge.To->Type});
    }
    return solution;
}

Cell* Draft::At(Int2 position) {
    // Testing both coordinates first matters, as an index alone could land on a wrong cell: {0,
    // 11} would become 11, which is {1, 0}. The last cell, {6, 10}, has index 76.
    const bool inside = position.x >= 0 && position.x < WIDTH && position.y >= 0 && position.y < HEIGHT;
    return inside ? &m_Cells[position.x * HEIGHT + position.y] : nullptr;
}

int Draft::CountTypeInPath(NodeType type) const {
    int ends = 0;
    for (const Edge& edge : Path) {
        // A cell in mid-path is the To of one edge and the From of the next, so each pass adds two
        // ends and the sum is halved.
        ends += (edge.From && edge.From->Type == type) + (edge.To->Type == type);
    }
    return ends / 2;
}

int Draft::CountInEdges(const Edges& edges, const Cell& cell) {
    int ends = 0;
    for (const Edge& edge : edges) {
        ends += (edge.From == &cell) + (edge.To == &cell);
    }
    return ends;
}

bool Draft::IsReserved(Int2 position) const {
    return std::ranges::find(NodePlacements, position) != NodePlacements.end();
}

Cell* Draft::FindNodePlacement() {
    // Without this test the loop below would never end on a full grid. Comparing sizes would not
    // do, as NodePlacements may hold duplicates.
    if (std::ranges::all_of(m_Cells, [this](const Cell& cell) { return IsReserved(cell.Position); })) {
        return nullptr;
    }
    while (true) {
        // The column is drawn before the row, and a reserved cell costs both draws.
        const int x = RandomGenerator::GetInt(0, WIDTH);
        const int y = RandomGenerator::GetInt(0, HEIGHT);
        if (!IsReserved({x, y})) {
            return At({x, y});
        }
    }
}

} // namespace Orvane::LevelGenerator
