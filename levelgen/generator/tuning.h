#pragma once
// The designer's two assets. A stored seed means its level only together with them: after any change to either, the
// seeds must be found anew, and every player's levels change.

#include "engine/engine.h"
#include "gameplay/content/node_type.h"

namespace Orvane::LevelGenerator {

struct Difficulty {
    /// Percent of the grid's links that the solution runs along.
    int PathFillAmount = 0;
    /// Percent of the solution's steps that are special cells, from 1 to 66.
    int NodeFillAmount = 0;
    /// Each further step the same way is less likely by 1 minus this.
    float StraightLineProbability = 1;
};

struct DifficultyConfig {
    static constexpr std::string_view RESOURCE = "Scriptable Objects/Difficulty Config";

    struct Key {
        float Level = 0;
        float Value = 0;

        RECORD_FIELDS(Level, Value)
    };
    /// Ascending by level; straight between its keys, and flat beyond them.
    using Keys = std::vector<Key>;

    Keys PathFillCurve;
    Keys NodeFillCurve;
    Keys StraightLineProbabilityCurve;

    int GetPathFill(int level) const;
    int GetNodeFill(int level) const;
    float GetStraightLineProbability(int level) const;
    Difficulty At(int level) const {
        return {GetPathFill(level), GetNodeFill(level), GetStraightLineProbability(level)};
    }

    RECORD_FIELDS(PathFillCurve, NodeFillCurve, StraightLineProbabilityCurve)
};

/// One for each batch of levels.
struct GeneratorParameters {
    static constexpr std::string_view FOLDER = "Scriptable Objects/Generator Parameters";

    std::string BatchKey = "Batch";
    std::string BatchID;
    /// How many levels a run of Worker::GenerateLevels makes.
    int BatchSize = 1;
    /// The walk gives up after this iteration.
    int IterationsCap = 200;
    // The most retraces, jumps and teleports in one solution.
    int DoubleLineEdgeCap = 2;
    int HTCEdgeCap = 1;
    int TeleporterEdgeCap = 1;
    // For Regions::TryDrawPathInContour.
    int MinContourSize = 0;
    int MaxContourSize = 0;
    /// The arms that turn are placed whether or not they are listed.
    std::vector<NodeType> MechanicsToUse;

    bool Uses(NodeType mechanic) const { return std::ranges::find(MechanicsToUse, mechanic) != MechanicsToUse.end(); }

    RECORD_FIELDS(BatchKey, BatchID, BatchSize, IterationsCap, DoubleLineEdgeCap, HTCEdgeCap, TeleporterEdgeCap,
                  MinContourSize, MaxContourSize, MechanicsToUse)
};

} // namespace Orvane::LevelGenerator
