/*
 * Gathers what one level is made from: the difficulty curves read at the level number, a copy of
 * the batch's parameters, and a pointer to the backdrop level. RecipeOf runs both lookups before
 * it tests any result, so the backdrop draw has normally reseeded RandomGenerator even when it
 * throws.
 */
#include "levelgen/generator/batch.h"

#include "flow/data/persistent_data.h"
#include "gameplay/content/packages_data.h"
#include "levelgen/seeds/random_generator.h"

namespace Orvane::LevelGenerator {

const GeneratorParameters* FindParameters(std::string_view batchID) {
    const std::vector<GeneratorParameters*>& all = PersistentData::GeneratorParameters();
    const auto found = std::ranges::find(all, batchID, &GeneratorParameters::BatchID);
    return found == all.end() ? nullptr : *found;
}

const GameplayData* ChooseBackdrop(int levelID) {
    const PackagesData* content = PersistentData::PackagesData();
    if (!content) {
        return nullptr;
    }
    const Package* pack = content->Package(ENVIRONMENT_PACKAGE_ID);
    RandomGenerator::Initialize(levelID);
    // The upper bound is exclusive: ten levels give 1 to 9. A missing pack, or one with a single
    // level, gives the bounds 1 and 1, never an upper below the lower.
    const int number = RandomGenerator::GetInt(1, std::max(pack ? pack->NumberOfLevels() : 0, 1));
    return content->Level(ENVIRONMENT_PACKAGE_ID, number, true);
}

Recipe RecipeOf(std::string_view batchID, int levelID) {
    const DifficultyConfig* curves = PersistentData::DifficultyConfig();
    const GeneratorParameters* parameters = FindParameters(batchID);
    const GameplayData* backdrop = ChooseBackdrop(levelID);
    if (!curves || !parameters || !backdrop) {
        throw std::runtime_error(fmt::format("batch \"{0}\" lacks its curves, parameters or backdrops", batchID));
    }
    return {curves->At(levelID), *parameters, backdrop};
}

} // namespace Orvane::LevelGenerator
