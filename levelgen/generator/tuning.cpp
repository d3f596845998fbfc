/*
 * Reads the three difficulty curves at a level number, building an engine Curve from the stored
 * keys on each call.
 */
#include "levelgen/generator/tuning.h"

namespace Orvane::LevelGenerator {
namespace {

float Evaluate(const DifficultyConfig::Keys& keys, int level) {
    Curve curve;
    for (const DifficultyConfig::Key& key : keys) {
        curve.Keys.push_back({key.Level, key.Value});
    }
    return curve.Evaluate(static_cast<float>(level));
}

} // namespace

int DifficultyConfig::GetPathFill(int level) const {
    // The cast drops the fraction, so 34.9 percent becomes 34.
    return static_cast<int>(Evaluate(PathFillCurve, level));
}

int DifficultyConfig::GetNodeFill(int level) const {
    return static_cast<int>(Evaluate(NodeFillCurve, level));
}

float DifficultyConfig::GetStraightLineProbability(int level) const {
    return Evaluate(StraightLineProbabilityCurve, level);
}

} // namespace Orvane::LevelGenerator
