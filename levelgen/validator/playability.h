#pragma once
// Whether a generated level is fit to be played. None of this needs a scene, and any thread may ask. The messages name
// level n as n + 1, as the player sees it.

#include "gameplay/content/gameplay_data.h"

namespace Orvane::LevelGenerator {

class Draft;

/// A start, an end, teleports in pairs, and both ends of a jump. A fault comes once for each cell that shows it.
std::vector<std::string> BoardFaults(int levelID, const GridData& grid);
/// The first step that repeats what may not be repeated, or lies in a hole.
std::optional<std::string> SolutionFault(int levelID, const std::vector<Path>& solution);
bool IsAllowedMultipleCrossings(NodeType type);
int CountNodesAtPosition(const std::vector<Path>& solution, int x, int y);

/// The first fault of those above, or else that the solution does not win under the rules of play; none for a level
/// that is playable. The walk knows nothing of those rules: it may step straight back, or place no objective.
std::optional<std::string> WhyUnplayable(int levelID, const GameplayData& level);
/// The level of a seed, if it is playable and has its three stars.
std::optional<GameplayData> TrySeed(Draft& draft, int seed);

int CountCells(const GridData& grid, NodeType type);

} // namespace Orvane::LevelGenerator
