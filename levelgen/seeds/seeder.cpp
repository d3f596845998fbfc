/*
 * Reads seeds out of text lists, where the line's position is the level id. LoadList fetches the
 * whole asset on each call; Take cuts it into lines and lines into fields as views of that text,
 * and SeedOfLine parses the second field. Missing, blank and malformed entries all come out as
 * NO_SEED, so a listed 0 cannot be told from none.
 */
#include "levelgen/seeds/seeder.h"

#include "engine/engine.h"

#include <charconv>

namespace Orvane::LevelGenerator {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

std::optional<std::string> LoadList(std::string_view fileName) {
    const std::string resource = Seeder::ResourceOf(fileName);
    std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) {
        Log::Error("Did not find asset at Path: {0}", resource);
    }
    return text;
}

/// Takes what stands before the next separator off the text, and the separator with it.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the piece is the whole text, and the limit keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    // For text that is all white space the search returns npos, and npos + 1 wraps to 0, which
    // gives an empty view.
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

int SeedOfLine(std::string_view line, int levelID, std::string_view fileName) {
    if (Trimmed(line).empty()) {
        return Seeder::NO_SEED;
    }
    Take(line, ',');
    std::string_view field = Trimmed(Take(line, ','));
    // from_chars takes no plus sign, so "+42" loses it here. "+-5" keeps its plus and is refused,
    // where stripping it would let -5 through.
    if (field.starts_with('+') && !field.starts_with("+-")) {
        field.remove_prefix(1);
    }
    int seed = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), seed);
    // Both tests are needed: the first catches an empty field and a number too large for int, the
    // second leftovers as in "42abc".
    if (error != std::errc() || end != field.data() + field.size()) {
        Log::Error("The line of level {0} in {1} is malformed", levelID, Seeder::ResourceOf(fileName));
        return Seeder::NO_SEED;
    }
    return seed;
}

} // namespace

std::string Seeder::ListName(std::string_view batchKey, std::string_view batchID) {
    return fmt::format("{0}_{1}_Seeds", batchKey, batchID);
}

std::string Seeder::ResourceOf(std::string_view fileName) {
    constexpr std::string_view EXTENSION = ".txt";
    std::string name(fileName.empty() ? FILE_NAME : fileName);
    // Erases the extension wherever it occurs, not just at the end: "Infinite_1_Seeds.txt" becomes
    // "Seeds/Infinite_1_Seeds".
    for (std::size_t at = name.find(EXTENSION); at != name.npos; at = name.find(EXTENSION, at)) {
        name.erase(at, EXTENSION.size());
    }
    return "Seeds/" + name;
}

int Seeder::GetFromFile(int levelID, std::string_view fileName) {
    const std::string text = LoadList(fileName).value_or("");
    std::string_view rest = text;
    for (int line = 0; line < levelID && !rest.empty(); ++line) {
        Take(rest, '\n');
    }
    // An id past the end leaves nothing to take, and that blank line gives NO_SEED without an
    // error in the log.
    return levelID < 0 ? NO_SEED : SeedOfLine(Take(rest, '\n'), levelID, fileName);
}

std::vector<int> Seeder::GetAll(std::string_view fileName) {
    const std::string text = LoadList(fileName).value_or("");
    std::vector<int> seeds;
    // A blank line within the list still adds a NO_SEED, which keeps index and level id in step. A
    // final line feed adds no entry, though GetLineCount counts one more for it.
    for (std::string_view rest = text; !rest.empty();) {
        seeds.push_back(SeedOfLine(Take(rest, '\n'), static_cast<int>(seeds.size()), fileName));
    }
    return seeds;
}

int Seeder::GetLineCount(std::string_view fileName) {
    const std::optional<std::string> text = LoadList(fileName);
    return text ? 1 + static_cast<int>(std::ranges::count(*text, '\n') + std::ranges::count(*text, '\r')) : 0;
}

} // namespace Orvane::LevelGenerator
