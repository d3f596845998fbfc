/*
 * Decides whether a generated level can be played, and says why not. WhyUnplayable looks at the
 * cells, then at the solution path, and last plays the path under the rules, stopping at the first
 * fault. TrySeed puts a draft's attempt through that and adds a demand for stars. The functions
 * keep no state, so BoardFaults and SolutionFault can also be asked on their own.
 */
#include "levelgen/validator/playability.h"

#include "gameplay/rules/board.h"
#include "levelgen/generator/draft.h"

namespace Orvane::LevelGenerator {

using enum NodeType;

namespace {

constexpr int MOST_CROSSINGS = 2;

} // namespace

int CountCells(const GridData& grid, NodeType type) {
    return static_cast<int>(std::ranges::count(grid.NodeData, type, &NodeData::Type));
}

std::vector<std::string> BoardFaults(int levelID, const GridData& grid) {
    const int shown = levelID + 1;
    std::vector<std::string> faults;
    for (const NodeData& cell : grid.NodeData) {
        // The count is of the whole board, so three Wifi cells give the same message three times.
        if (cell.Type == Wifi && CountCells(grid, Wifi) % 2 != 0) {
            faults.push_back(fmt::format("Error: Odd number of Wifi nodes detected in level {0}", shown));
        } else if (cell.Type == HTCTerminal && CountCells(grid, HTCEnd) == 0) {
            faults.push_back(fmt::format("Error: HTCEnd node not found in level {0}", shown));
        } else if (cell.Type == HTCEnd && CountCells(grid, HTCTerminal) == 0) {
            faults.push_back(fmt::format("Error: HTCTerminal node not found in level {0}", shown));
        }
    }
    if (CountCells(grid, Start) == 0) {
        faults.push_back(fmt::format("There's no start node in level {0}", shown));
    }
    if (CountCells(grid, End) == 0) {
        faults.push_back(fmt::format("There's no end node in level {0}", shown));
    }
    return faults;
}

// Walks the path in order and returns at the first bad step, so the order of the tests within a
// step decides which message is given.
std::optional<std::string> SolutionFault(int levelID, const std::vector<Path>& solution) {
    const int shown = levelID + 1;
    int starts = 0;
    int ends = 0;
    for (const auto& [x, y, type] : solution) {
        if (type == Start && ++starts > 1) {
            return fmt::format("Solution contains more than one Start NodeType in {0}", shown);
        }
        if (type == End && ++ends > 1) {
            return fmt::format("Solution contains more than one End NodeType in {0}", shown);
        }
        if (type == Disabled) {
            return fmt::format("Solution contains Disabled NodeType at {0},{1} in {2}", x, y, shown);
        }
        // Counts visits along the whole path, not just up to this step, so a cell visited too
        // often is reported at its first visit. A Default cell met twice passes and one met three
        // times fails; a Wifi cell fails at two.
        const int crossings = CountNodesAtPosition(solution, x, y);
        if (crossings > 1 && !IsAllowedMultipleCrossings(type)) {
            return fmt::format("Solution crosses NodeType {0} more than once at {1},{2} in {3}", ToString(type), x, y,
                               shown);
        }
        if (crossings > MOST_CROSSINGS) {
            return fmt::format("Solution crosses NodeType {0} more than twice at {1},{2} in {3}", ToString(type), x, y,
                               shown);
        }
    }
    return std::nullopt;
}

bool IsAllowedMultipleCrossings(NodeType type) {
    return type == Default || type == FourArm || type == DoubleLine || type == Firefly || type == Star;
}

int CountNodesAtPosition(const std::vector<Path>& solution, int x, int y) {
    return static_cast<int>(std::ranges::count(solution, Int2(x, y), &Path::Position));
}

std::optional<std::string> WhyUnplayable(int levelID, const GameplayData& level) {
    const std::vector<Path>& solution = level.GuideData.Solution;
    // Comes before the play-through, so PlaySolution is only given a board that has a start and an
    // end.
    if (const std::vector<std::string> faults = BoardFaults(levelID, level.GridData); !faults.empty()) {
        return faults.front();
    }
    if (std::optional<std::string> fault = SolutionFault(levelID, solution)) {
        return fault;
    }
    // StepsDrawn tells how far the path got before the rules stopped it, or that it was drawn in
    // full without winning.
    if (const Verdict verdict = PlaySolution(level.GridData, solution); !verdict.Won) {
        return fmt::format("Solution does not win level {0}: it stops after {1} of {2} cells", levelID + 1,
                           verdict.StepsDrawn, solution.size());
    }
    return std::nullopt;
}

std::optional<GameplayData> TrySeed(Draft& draft, int seed) {
    // Attempt must run first, as the path and the export are its results. Too few stars on the
    // path rejects the seed before the costlier export and play-through.
    if (!draft.Attempt(seed) || draft.CountTypeInPath(Star) < Draft::STARS) {
        return std::nullopt;
    }
    GameplayData level = draft.Export();
    // The path may hold more stars than needed, but the exported board must have exactly STARS.
    // The level id 0 only words the message, which is dropped here.
    if (CountCells(level.GridData, Star) != Draft::STARS || WhyUnplayable(0, level)) {
        return std::nullopt;
    }
    return level;
}

} // namespace Orvane::LevelGenerator
