#pragma once
// The built-in assets that a batch's levels are made from, for the game and the tools alike. Main thread only.

#include "levelgen/generator/draft.h"

namespace Orvane::LevelGenerator {

/// The hidden pack whose levels lend their scenery and mood.
inline constexpr std::string_view ENVIRONMENT_PACKAGE_ID = "e";

/// The first asset with that id, if there is one.
const GeneratorParameters* FindParameters(std::string_view batchID);
/// Decided by the level number alone, and never the pack's last level. A miss is logged. Seeds RandomGenerator.
const GameplayData* ChooseBackdrop(int levelID);
/// Throws std::runtime_error when an asset is missing.
Recipe RecipeOf(std::string_view batchID, int levelID);

} // namespace Orvane::LevelGenerator
