#pragma once
// The stored seeds: a text asset for each batch, whose line n reads "<anything>,<seed>" for level n.

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::LevelGenerator {

class Seeder {
public:
    static constexpr std::string_view FILE_PATH = "Assets/_Game/Level Generator/Resources/Seeds/";
    static constexpr std::string_view FILE_NAME = "Seed";
    static constexpr int NO_SEED = 0;

    /// "Infinite_1_Seeds"
    static std::string ListName(std::string_view batchKey, std::string_view batchID);
    /// The list's resource path.
    static std::string ResourceOf(std::string_view fileName);

    // A missing list and a malformed line are logged as errors, and give no seed.
    static int GetFromFile(int levelID, std::string_view fileName);
    /// One for each line.
    static std::vector<int> GetAll(std::string_view fileName);
    /// One more than the line feeds and carriage returns in the list; 0 when it is missing.
    static int GetLineCount(std::string_view fileName);

    // The game never changes its content: `orvane-tools seeds` writes the lists.
    static void WriteToFile(int /*seed*/, std::string_view /*fileName*/) {}
    static void CreateFile(std::string_view /*fileName*/) {}

    std::any MyProperty;
};

} // namespace Orvane::LevelGenerator
