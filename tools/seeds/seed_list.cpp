/*
 * Holds a stored list of seeds to its standard by making each level again from its seed and its
 * place in the list. ListHistory gathers the boards in order, and Faults compares each new level
 * with that history before adding it. The checks for absent mechanics come after the adding, since
 * they count the latest level too. The place of a seed picks its recipe, so the order of the list
 * matters as much as its numbers.
 */
#include "tools/seeds/seed_list.h"

#include "levelgen/generator/batch.h"
#include "levelgen/seeds/seeder.h"
#include "levelgen/validator/playability.h"

using namespace Orvane::LevelGenerator;

namespace {

// Gives the first fault only, and the missing level must be ruled out before the others look
// inside it. The history must not hold this level yet, or its board would match itself.
std::optional<std::string> FaultOf(const std::optional<GameplayData>& level, const ListHistory& history) {
    if (!level) {
        return "its seed gives no level";
    }
    if (std::optional<std::string> fault = WhyUnplayable(history.NextLevel(), *level)) {
        return fault;
    }
    if (const int stars = CountCells(level->GridData, NodeType::Star); stars != Draft::STARS) {
        return fmt::format("it has {0} stars", stars);
    }
    if (history.Has(level->GridData)) {
        return "an earlier level has the same board";
    }
    return std::nullopt;
}

/// Whether the latest level completes a stretch without the mechanic.
bool HasLapsed(const ListHistory::Mechanic& mechanic, const ListHistory& history) {
    // The history already holds the latest level here. A mechanic never seen counts from its first
    // level: for one that starts at 4, the wait reaches 101 once level 103 is in (104 - 4 + 1),
    // after the 100 levels 4 to 103. Testing for equality reports a long absence once, not again
    // at each further level.
    const int waited = history.NextLevel() - mechanic.FirstLevel + 1;
    return history.LevelsSince(mechanic.Type).value_or(waited) == ListHistory::STRETCH + 1;
}

} // namespace

void ListHistory::Add(const GridData& board) {
    m_Boards.insert(Fingerprint(board));
    for (const NodeData& cell : board.NodeData) {
        // Uses the number of this level, so the count may go up only afterwards. LevelsSince then
        // gives 1 for a mechanic on the latest board.
        m_LastSeen[cell.Type] = m_Levels;
    }
    ++m_Levels;
}

std::optional<int> ListHistory::LevelsSince(NodeType type) const {
    const auto seen = m_LastSeen.find(type);
    return seen == m_LastSeen.end() ? std::nullopt : std::optional(m_Levels - seen->second);
}

std::string ListHistory::Fingerprint(const GridData& board) {
    std::string print;
    for (const NodeData& cell : board.NodeData) {
        // A letter for the type opens each cell and digits for its arms follow, so a type of value
        // 3 with arms 0 and 2 prints as "e02". Where the kind has no direction, sorting makes arms
        // listed as 2, 0 print the same.
        print += static_cast<char>('b' + static_cast<int>(cell.Type));
        Directions arms = cell.PointingDirections;
        if (!KindOf(cell.Type).Directional) {
            std::ranges::sort(arms);
        }
        for (const Direction side : arms) {
            print += static_cast<char>('0' + static_cast<int>(side));
        }
    }
    return print;
}

SeedList::SeedList(std::string_view packID) {
    // Splits at the first underscore: "Infinite_1" gives the key "Infinite" and the id "1".
    const std::size_t separator = packID.find('_');
    m_BatchID = separator == packID.npos ? "" : packID.substr(separator + 1);
    const GeneratorParameters* parameters = FindParameters(m_BatchID);
    // The lookup goes by id alone, so the key is compared as well; a known id under a wrong key is
    // refused.
    if (!parameters || parameters->BatchKey != packID.substr(0, separator)) {
        throw std::runtime_error(fmt::format("there is no pack \"{0}\"", packID));
    }
    m_Name = Seeder::ListName(parameters->BatchKey, m_BatchID);
}

Recipe SeedList::RecipeOf(int level) const {
    // The qualified name reaches the free function; a bare RecipeOf would find this member
    // instead.
    return Orvane::LevelGenerator::RecipeOf(m_BatchID, level);
}

std::string SeedList::File() const {
    return fmt::format("assets/{0}.txt", Seeder::ResourceOf(m_Name));
}

std::vector<int> SeedList::Seeds() const {
    std::vector<int> seeds = Resources::ReadFile(File()) ? Seeder::GetAll(m_Name) : std::vector<int>();
    if (seeds.empty()) {
        throw std::runtime_error(fmt::format("{0} is missing or empty", File()));
    }
    return seeds;
}

std::optional<GameplayData> SeedList::LevelOf(int level, int seed) const {
    Draft draft(RecipeOf(level));
    // The marker for no seed is ruled out before any attempt is made with it.
    return seed != Seeder::NO_SEED && draft.Attempt(seed) ? std::optional(draft.Export()) : std::nullopt;
}

void SeedList::ForEachLevel(const std::function<void(const GameplayData&)>& visit) const {
    for (int number = 0; const int seed : Seeds()) {
        const std::optional<GameplayData> level = LevelOf(number, seed);
        if (!level) {
            throw std::runtime_error(fmt::format("seed {0} gives no level {1}", seed, number));
        }
        visit(*level);
        ++number;
    }
}

std::vector<std::string> SeedList::Faults() const {
    std::vector<std::string> faults;
    ListHistory history;
    for (const int seed : Seeds()) {
        const int number = history.NextLevel();
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{0}:{1}: {2}", File(), number + 1, fault));
        };
        const std::optional<GameplayData> level = LevelOf(number, seed);
        if (const std::optional<std::string> fault = FaultOf(level, history)) {
            report(*fault);
        }
        // A seed without a level still adds a board, or every later level would be made with the
        // recipe of the one before it.
        history.Add(level ? level->GridData : GridData());
        for (const ListHistory::Mechanic& mechanic : ListHistory::MECHANICS) {
            if (HasLapsed(mechanic, history)) {
                report(fmt::format("no {0} for {1} levels", ToString(mechanic.Type), ListHistory::STRETCH));
            }
        }
    }
    return faults;
}
