/*
 * Numbers the connected groups of closed cells in a draft, and can cut a false trail through one
 * of them. DetectContoursInPath has to run first, since the size, start and trail methods look
 * regions up by the numbers it writes. Opening a trail changes cell types in the draft but leaves
 * those numbers as they are.
 */
#include "levelgen/generator/regions.h"

#include "levelgen/seeds/random_generator.h"

namespace Orvane::LevelGenerator {
namespace {

using enum NodeType;

/// A trail cannot leave or join the solution at these.
constexpr std::array SEALED{TwoArmElbow, TwoArmStraight, TwoArmStraightD, Start, End, HTCEnd, Wifi};

void Open(const std::vector<Cell*>& trail) {
    for (Cell* cell : trail) {
        if (cell->Type == Disabled) {
            cell->Become(Default);
        }
    }
}

} // namespace

Regions::Regions(Draft& draft) : m_Draft(draft) {
    for (int y = 0; y < Draft::HEIGHT; ++y) {
        for (int x = 0; x < Draft::WIDTH; ++x) {
            m_RowByRow.push_back(draft.At({x, y}));
        }
    }
}

void Regions::DetectContoursInPath() {
    ContourIDCounter = 0;
    for (const Cell* cell : m_RowByRow) {
        if (IsUnclaimed(*cell)) {
            SetContour(*cell, ++ContourIDCounter);
        }
    }
}

void Regions::SetContour(const Cell& cell, int region) {
    // Writing the number before recursing stops the fill from coming back to this cell. Cells that
    // touch only at a corner fall into different regions unless another way joins them.
    ContourOf(cell) = region;
    for (const Direction side : SIDES) {
        if (const Cell* next = m_Draft.Adjacent(cell, side); next && IsUnclaimed(*next)) {
            SetContour(*next, region);
        }
    }
}

int Regions::GetContourSize(int region) const {
    int size = 0;
    for (const auto& column : Contours) {
        size += static_cast<int>(std::ranges::count(column, region));
    }
    return size;
}

bool Regions::IsJunction(const Cell& cell) const {
    return m_Draft.CountInPath(cell) > 0 && std::ranges::find(SEALED, cell.Type) == SEALED.end();
}

Cell* Regions::GetStartPointFromContour(int region) {
    for (Cell* cell : m_RowByRow) {
        // NavDirections holds only sides on the grid, so the neighbour is never null here.
        const auto leadsToJunction = [&](Direction side) { return IsJunction(*m_Draft.Adjacent(*cell, side)); };
        if (cell->Type == Disabled && ContourOf(*cell) == region &&
            std::ranges::any_of(cell->NavDirections, leadsToJunction)) {
            return cell;
        }
    }
    return nullptr;
}

void Regions::TryDrawPathInContour(int region) {
    const GeneratorParameters& parameters = m_Draft.Recipe.Parameters;
    // With sizes of 4 and 10 this is 3, so the trail may rejoin the solution from step 3 on.
    const int earliestReturn = (parameters.MaxContourSize - parameters.MinContourSize) / 2;
    std::vector<Cell*> trail{GetStartPointFromContour(region)};
    // A region without a starting hole puts a null in front, and the loop does not run. Refused
    // draws use up steps too.
    for (int step = 0; trail.front() && step < parameters.MaxContourSize; ++step) {
        const Cell& last = *trail.back();
        const Directions& ways = last.NavDirections;
        const Direction side = ways[RandomGenerator::GetInt(0, static_cast<int>(ways.size()))];
        Cell* next = m_Draft.Adjacent(last, side);
        if (Holds(last.PointingDirections, Rotator::Opposite(side)) || std::ranges::count(trail, next) > 0) {
            continue;
        }
        if (m_Draft.CountInPath(*next) == 0) {
            trail.push_back(next);
        } else if (step >= earliestReturn && trail.size() > 1 && IsJunction(*next)) {
            // Nothing is opened before this point, so a trail that never gets back leaves the
            // draft unchanged.
            trail.push_back(next);
            Open(trail);
            return;
        }
    }
}

} // namespace Orvane::LevelGenerator
