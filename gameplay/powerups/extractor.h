#pragma once
// Reads the lines on the board back as steps that can be compared with a level's solution.

#include "engine/engine.h"
#include "gameplay/content/grid_data.h"

class ConnectionLine;

class Extractor {
public:
    /// In the world, without the point that follows the finger.
    static std::vector<Vec2> GetPositionsFromLine(const ConnectionLine& line);
    static std::vector<Path> GetPathFromLine(const ConnectionLine& line);
    /// The player's whole line. A cell where two segments meet is one step, as it is in a solution.
    static std::vector<Path> GetPathFromPlayer();
    /// The solution up to the end of the latest hint; empty when there is none.
    static std::vector<Path> GetPathFromCompass();
    /// The hint if there is one, or else the player's line.
    static std::vector<Path> GetPath();
};
