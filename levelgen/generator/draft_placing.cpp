// The special cells along the solution, and the decoys round them.

#include "levelgen/generator/draft.h"

#include "levelgen/seeds/random_generator.h"

namespace Orvane::LevelGenerator {

using enum NodeType;

namespace {

constexpr int LEAST_NODE_FILL = 1;
// A fill of 66 gives a spacing of about 1.52, rounded to 2, while 67 would give 1.49 and so 1.
// PlaceNodesInPath needs at least 2, because the edge before index 1 is the first one, which has
// no From to read. The lower limit keeps the division away from zero.
constexpr int GREATEST_NODE_FILL = 66;
/// How many percent an attempt may fall short of its node fill.
constexpr int FILL_TOLERANCE = 5;
/// A decoy with fewer ways in and out than this would be a dead end.
constexpr int DECOY_SIDES = 2;

/// The quotient is meant to be rounded on the way: a fill of 8 gives 12 for some lengths and 13 for others.
int SpacingOf(int nodeFill, int length) {
    const auto edges = static_cast<float>(length);
    return static_cast<int>(std::nearbyint(edges / (static_cast<float>(nodeFill) / 100.0f * edges)));
}

bool Turns(NodeType type) {
    return KindOf(type).Rotatable;
}

/// The two-sided arms but the one-way straight.
bool HasDecoys(NodeType type) {
    const NodeKind& kind = KindOf(type);
    return (kind.Family == TwoArmStraight || kind.Family == TwoArmElbow) && !kind.Directional;
}

} // namespace

bool Draft::PlaceNodesInPath() {
    const int fill = Recipe.Difficulty.NodeFillAmount;
    if (fill < LEAST_NODE_FILL || fill > GREATEST_NODE_FILL) {
        return false;
    }
    // Pairs go first, so that their cells are typed and reserved when the loop looks for room.
    PlacePairs();

    const int length = static_cast<int>(Path.size());
    const int spacing = SpacingOf(fill, length);
    for (int index = spacing; index < length; index += spacing) {
        const Edge& previous = Path[index - 1];
        const Edge& current = Path[index];
        Cell& node = *current.From;
        if (!CanPlaceNode(previous, current)) {
            continue;
        }
        const int passes = CountInPath(node);
        if (IsStarDue(index)) {
            SetNodeType(node, Star);
        } else if (passes == 1) {
            if (!PlaceArm(previous, current)) {
                return false;
            }
        } else if (passes == 2 && current.Direction == previous.Direction && Recipe.Parameters.Uses(FourArm)) {
            // A four-arm goes where the solution crosses itself and runs straight on. Other cells
            // that are passed twice stay plain and are not reserved.
            SetNodeType(node, FourArm);
        } else {
            continue;
        }
        Reserve(node);
    }

    // The start, the end and the pairs count here too. With 40 edges and a fill of 20, from 6 to 8
    // reservations pass, that is 15 to 20 percent.
    const float percent = static_cast<float>(NodePlacements.size()) / static_cast<float>(length) * 100.0f;
    return static_cast<float>(fill - FILL_TOLERANCE) <= percent && percent <= static_cast<float>(fill);
}

void Draft::PlacePairs() {
    const auto place = [this](Cell& cell, NodeType type) {
        SetNodeType(cell, type);
        // TryLeap has already reserved the target of a leap. A teleport's target is not entered
        // again, but a jump's is, so a jump usually adds three entries in all and a teleport two.
        // Changing this shifts the fill that PlaceNodesInPath measures.
        if (type != Wifi || !IsReserved(cell.Position)) {
            Reserve(cell);
        }
    };
    const auto placeEnds = [&place](const Edges& edges, NodeType from, NodeType to) {
        for (const Edge& edge : edges) {
            place(*edge.From, from);
            place(*edge.To, to);
        }
    };
    placeEnds(DoubleLineEdges, DoubleLine, DoubleLine);
    placeEnds(HTCEdges, HTCTerminal, HTCEnd);
    placeEnds(TeleporterEdges, Wifi, Wifi);
}

bool Draft::CanPlaceNode(const Edge& previous, const Edge& current) const {
    const Int2 position = current.From->Position;
    // Special cells are kept apart: both neighbours along the solution must still be plain, and no
    // side may touch a reserved position. Targets of leaps that were taken back are still
    // reserved, so a cell can be refused beside one that looks empty.
    return !IsReserved(position) && previous.From->Type == Disabled && current.To->Type == Disabled &&
           std::ranges::none_of(SIDES, [&](Direction side) { return IsReserved(position + Offset(side)); });
}

/// Each third of the solution has a star, and none comes before those of the earlier thirds.
bool Draft::IsStarDue(int index) const {
    const int stars = CountTypeInPath(Star);
    const int third = static_cast<int>(Path.size()) / STARS;
    // With 40 edges a third is 13, so the first star fits at indices below 13, the second at 14 to
    // 25 and the third at 27 to 38. A third that passes without its star also shuts out the later
    // ones, as the count stays behind.
    return stars < STARS && Recipe.Parameters.Uses(Star) && stars * third < index && index < (stars + 1) * third;
}

bool Draft::PlaceArm(const Edge& previous, const Edge& current) {
    Cell& node = *current.From;
    const bool straight = current.Direction == previous.Direction;
    std::vector<NodeType> choices = straight ? GetProbabilities({TwoArmStraight, TwoArmStraightD, Blocker})
                                             : GetProbabilities({TwoArmElbow, Blocker});
    if (!straight) {
        choices.push_back(TwoArmElbowR);
    } else if (node.NavDirections.size() == SIDES.size()) {
        // On a border cell a straight run follows the border, and a quarter turn would point the
        // arm off the grid. This is also the one case in which the list can end up empty.
        choices.push_back(TwoArmStraightR);
    }
    if (choices.empty()) {
        return false;
    }

    // The draw is an index, so the order of the choices, with the turning arm last, decides what a
    // seed places. Listing one more mechanic can change the result of the same draw.
    SetNodeType(node, choices[RandomGenerator::GetInt(0, static_cast<int>(choices.size()))]);
    if (node.Type == Blocker) {
        node.RotateToPointingDirection({current.Direction});
    } else {
        UpdatePointingDirection(previous, current, Turns(node.Type));
    }
    return true;
}

std::vector<NodeType> Draft::GetProbabilities(std::vector<NodeType> types) const {
    // This filters and does not weigh: the types in use keep their given order, and each stands in
    // the list once.
    std::erase_if(types, [this](NodeType type) { return !Recipe.Parameters.Uses(type); });
    return types;
}

/// Lays an arm along the solution; one that turns is then left a quarter or a half turn away from that.
void Draft::UpdatePointingDirection(const Edge& previous, const Edge& current, bool rotatable) {
    Cell& node = *current.From;
    // The arm points back to where the solution came from and on to where it goes: entering
    // rightwards and leaving upwards gives left and up.
    node.RotateToPointingDirection({Rotator::Opposite(previous.Direction), current.Direction});
    if (rotatable) {
        node.Rotate();
        // This draw is made for turning arms only, so the type chosen also shifts the draws that
        // follow.
        if (RandomGenerator::GetFloat() < 0.5f) {
            node.Rotate();
        }
    }
}

void Draft::EnableNodesInPath() {
    // This must come after the placing, which takes Disabled to mean a free cell. The first edge
    // can be skipped because its To is the From of the next.
    for (const Edge& edge : Path) {
        if (!edge.From) {
            continue;
        }
        for (Cell* cell : {edge.From, edge.To}) {
            if (cell->Type == Disabled) {
                SetNodeType(*cell, Default);
            }
        }
        for (const Cell* cell : {edge.From, edge.To}) {
            if (HasDecoys(cell->Type)) {
                SetNodesinSquareCluster(*cell, Default);
            }
        }
    }
}

/// Opens all the free cells round the centre, or none of them.
void Draft::SetNodesinSquareCluster(const Cell& centre, NodeType type) {
    std::vector<Cell*> opened;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            Cell* cell = At(centre.Position + Int2(x, y));
            if (cell && cell->Type == Disabled && CountInPath(*cell) == 0) {
                // The cells are opened before they are judged, so that they count as each other's
                // neighbours. Only those opened here are closed again on failure; the solution and
                // earlier decoys stay as they were.
                SetNodeType(*cell, type);
                opened.push_back(cell);
            }
        }
    }
    if (!ValidateSquareCluster(opened)) {
        for (Cell* cell : opened) {
            SetNodeType(*cell, Disabled);
        }
    }
}

bool Draft::ValidateSquareCluster(const std::vector<Cell*>& cells) {
    const auto connects = [this](const Cell& cell, Direction side) {
        const Cell* next = Adjacent(cell, side);
        // Clusters are opened while later edges of the solution are still Disabled, so a closed
        // cell that the solution passes counts as open already. Other special cells connect only
        // if they turn or point at this one.
        return next &&
               (next->Type == Default || Turns(next->Type) || (next->Type == Disabled && CountInPath(*next) > 0) ||
                Holds(next->PointingDirections, Rotator::Opposite(side)));
    };
    return std::ranges::all_of(cells, [&](const Cell* cell) {
        return std::ranges::count_if(SIDES, [&](Direction side) { return connects(*cell, side); }) >= DECOY_SIDES;
    });
}

} // namespace Orvane::LevelGenerator
