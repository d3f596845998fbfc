#pragma once
// Tools over the closed parts of a draft: they number its regions of holes, and open false trails through them.
// No shipped level is made with them.

#include "levelgen/generator/draft.h"

namespace Orvane::LevelGenerator {

class Regions {
public:
    static constexpr int NO_REGION = 0;
    /// For telling regions apart in a debug view, by number.
    static constexpr std::array<Color, 8> ContourColors{{
        {1, 1, 1, 1},
        {0, 0, 1, 1},
        {0, 1, 1, 1},
        {0.5f, 0.5f, 0.5f, 1},
        {0, 1, 0, 1},
        {1, 0, 1, 1},
        {1, 0, 0, 1},
        {1, 0.92156863f, 0.015686275f, 1},
    }};

    explicit Regions(Draft& draft);

    /// Numbers the regions from 1, in the order in which the rows meet them.
    void DetectContoursInPath();
    int GetContourSize(int region) const;
    /// The region's first hole beside a cell of the solution that a trail could leave from, if it has one.
    Cell* GetStartPointFromContour(int region);
    /// Wanders from there, and opens the trail if it finds its way back to the solution. Draws from RandomGenerator.
    void TryDrawPathInContour(int region);

    /// By column, then by row.
    std::array<std::array<int, Draft::HEIGHT>, Draft::WIDTH> Contours{};
    int ContourIDCounter = 0;

private:
    int& ContourOf(const Cell& cell) { return Contours[cell.Position.x][cell.Position.y]; }
    bool IsUnclaimed(const Cell& cell) { return cell.Type == NodeType::Disabled && ContourOf(cell) == NO_REGION; }
    void SetContour(const Cell& cell, int region);
    bool IsJunction(const Cell& cell) const;

    Draft& m_Draft;
    std::vector<Cell*> m_RowByRow;
};

} // namespace Orvane::LevelGenerator
