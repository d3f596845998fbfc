/*
 * Adds the "levels" command, which has two separate paths. Without --solve it writes a pack's
 * levels as JSON, from the seed list for an infinite pack and from the imported game data for
 * others. With --solve it parses the level sources themselves, runs LevelSolver on each matching
 * board and prints a table, so nothing need be imported first. Both paths write to the toolbox's
 * stream and report failure by throwing.
 */
#include "gameplay/content/packages_data.h"
#include "platform/storage/files.h"
#include "tools/levels/level_importer.h"
#include "tools/levels/level_solver.h"
#include "tools/levels/level_source.h"
#include "tools/seeds/seed_list.h"
#include "tools/toolbox.h"

#include <CLI/CLI.hpp>

namespace fs = std::filesystem;

namespace {

// Filled in by the command line. When solving, an empty Pack, File or Level narrows nothing down;
// when printing, Pack is required.
struct LevelsOptions {
    std::string Pack;
    bool Solve = false;
    fs::path File;
    std::optional<int> Level;
    long long Limit = LevelSolver::DEFAULT_LIMIT;
};

void PrintLevels(const std::string& packID, std::ostream& out) {
    // Infinite packs are answered before the game data is loaded, so they print even when no
    // levels have been imported.
    if (LevelID{packID}.IsInfinite()) {
        SeedList(packID).ForEachLevel([&out](const GameplayData& level) { out << Json::Write(level) << '\n'; });
        return;
    }
    const GameData* game = Resources::Load<GameData>(GameData::RESOURCE);
    if (!game) {
        throw std::runtime_error("the levels have not been imported");
    }
    const Package* pack = game->PackagesData.Package(packID);
    if (!pack) {
        throw std::runtime_error(fmt::format("there is no pack \"{0}\"", packID));
    }
    for (const GameplayData& level : pack->Levels) {
        out << Json::Write(level) << '\n';
    }
}

// Called twice on the same kinds, once for each column. With W needed, (r) not needed and B
// undecided, `needed` gives "W" and its opposite gives "(r) B?": an undecided kind shows up only
// in the second column, with a question mark.
std::string Column(const std::vector<KindCheck>& kinds, bool needed) {
    std::string signs;
    for (const KindCheck& kind : kinds) {
        if (!kind.Needed) {
            signs += needed ? "" : kind.Sign + "? ";
        } else if (*kind.Needed == needed) {
            signs += kind.Sign + " ";
        }
    }
    // Each sign was added with a space behind it, so the last character is cut. The dash keeps an
    // empty column visible.
    return signs.empty() ? "-" : signs.substr(0, signs.size() - 1);
}

void PrintSolution(const PackSource& pack, const LevelSource& source, const LevelSolver& solver, std::ostream& out) {
    const SolverReport report = solver.Solve(source.Level.GridData);
    const SolverCounts& counts = report.Counts;
    // Past the limit the figures are those of the lines searched, which there are at least.
    const auto moves = [&](int value) { return counts.Wins == 0 ? std::string("-") : std::to_string(value); };
    // A count of 12 prints as "12" after a full search and as "12+" after one that hit the limit.
    // Wins become "many" in that case, and the shortest and longest carry no mark.
    const auto figure = [&](long long value) { return fmt::format("{0}{1}", value, counts.Complete ? "" : "+"); };
    out << fmt::format("{0:<6} {1:>6} {2:>6} {3:>6} {4:>6} {5:>6} {6:>11}  {7:<14} {8}\n",
                       fmt::format("{0}-{1}", pack.ID, source.Level.LevelNumber),
                       counts.Complete ? std::to_string(counts.Wins) : "many", figure(counts.WinsWithAll),
                       figure(counts.WinsMissingOne()), moves(counts.Shortest), moves(counts.Longest),
                       figure(counts.WrongTurns), Column(report.Kinds, true), Column(report.Kinds, false));
}

/// Solves the levels of the sources, straight from their text.
void SolveLevels(const LevelsOptions& options, std::ostream& out) {
    const std::vector<fs::path> files = options.File.empty() ? SourceFiles() : std::vector{options.File};
    const LevelSolver solver(options.Limit);
    int solved = 0;
    for (const fs::path& file : files) {
        const std::optional<std::string> text = Platform::DiskFiles().Read(file);
        if (!text) {
            throw std::runtime_error(fmt::format("{0} cannot be read", file.string()));
        }
        // The whole file is parsed before its pack is compared, so a mistake in the form of any
        // file read ends the command, even if another pack was asked for.
        const PackSource pack = ParsePack(*text, file.filename().string());
        // An unplayable pack is passed over even when its id or its file is named.
        if (!pack.Playable || (!options.Pack.empty() && pack.ID != options.Pack)) {
            continue;
        }
        for (const LevelSource& source : pack.Levels) {
            if (!options.Level || source.Level.LevelNumber == *options.Level) {
                // Parsing has checked only the form, so the board is checked before the solver
                // gets it.
                CheckBoard(source, file.filename().string());
                // The heading waits for the first match, so a run that finds none prints no table.
                // Its column widths repeat those in PrintSolution and must change with them.
                if (solved == 0) {
                    out << fmt::format("{0:<6} {1:>6} {2:>6} {3:>6} {4:>6} {5:>6} {6:>11}  {7:<14} {8}\n", "level",
                                       "wins", "all", "miss", "short", "long", "wrong turns", "needs", "won without");
                }
                PrintSolution(pack, source, solver, out);
                ++solved;
            }
        }
    }
    // Reached when the pack, the level number or both fit nothing, and when only unplayable packs
    // were read.
    if (solved == 0) {
        throw std::runtime_error("no level of the sources matches");
    }
}

} // namespace

void AddLevelsCommand(Toolbox& toolbox) {
    // CLI11 writes through references to these members and the callback reads them later, so the
    // options are shared with the callback to outlive this function at a fixed address.
    const auto options = std::make_shared<LevelsOptions>();
    CLI::App& command = toolbox.Add("levels", "Print each level of a pack as a line of JSON, or solve the sources",
                                    [&toolbox, options] {
                                        // Tested first, because solving does without a pack while
                                        // printing cannot.
                                        if (options->Solve) {
                                            SolveLevels(*options, toolbox.Out);
                                        } else if (options->Pack.empty()) {
                                            throw std::runtime_error("which pack?");
                                        } else {
                                            PrintLevels(options->Pack, toolbox.Out);
                                        }
                                    });
    command.add_option("pack", options->Pack, "The pack's id, like t, 0 or Infinite_1; any, with --file");
    command.add_flag("--solve", options->Solve,
                     "Search every line of each level in the pack's sources (content/levels/README.md)");
    command.add_option("--file", options->File, "Solve only the levels of this source")->check(CLI::ExistingFile);
    command.add_option("--level", options->Level, "Solve only the level of this number");
    // The check turns away 0 and negative limits while the command line is parsed, before a solver
    // is made.
    command.add_option("--limit", options->Limit, "The moves that one search may make")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
}
