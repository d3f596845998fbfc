/*
 * Builds the game data asset from a folder of level sources. Each file is parsed into a pack, and
 * each of its levels is compiled, which looks up its mood and backdrop and, in a playable pack,
 * checks its board, groups and solution. The levels gather in one PackagesData, whose numbering is
 * checked only when all files are in, since a pack may be spread over several. Any fault throws,
 * so the text is returned only if every level passed.
 */
#include "tools/levels/level_importer.h"

#include "flow/data/persistent_data.h"
#include "gameplay/mood/color_palette.h"
#include "gameplay/rules/board.h"
#include "gameplay/scenery/arrangement.h"
#include "platform/storage/files.h"
#include "tools/levels/level_source.h"

namespace fs = std::filesystem;

namespace {

/// Checks one level's source, and fills in what it only names.
class LevelCompiler {
public:
    // Keeps only a reference and a view, so the source and the file's name must outlive the
    // compiler.
    LevelCompiler(const LevelSource& source, std::string_view file) : m_Source(source), m_File(file) {}

    GameplayData Compile(bool playable) const {
        // Works on a copy; the checks below read the board and the solution from the source, which
        // stays as it was parsed.
        GameplayData level = m_Source.Level;
        FindMood(level.EnvironmentData);
        level.EnvironmentData.Presets = FindBackdrop();
        if (playable) {
            CheckBoard(m_Source, m_File);
            CheckGroups();
            CheckSolution();
        } else if (level.GridData.NodeData.empty()) {
            // A generated level takes its cells' groups from its backdrop's board.
            level.GridData = GridData(LARGEST_BOARD.x, LARGEST_BOARD.y);
        }
        return level;
    }

private:
    const GridData& Grid() const { return m_Source.Level.GridData; }

    [[noreturn]] void Fail(int line, std::string_view problem) const { throw LevelSourceError(m_File, line, problem); }

    void Require(const SourceField& field, std::string_view keyword) const {
        // A field that was never written has no line of its own to report, so the error points at
        // the level.
        if (field.Text.empty()) {
            Fail(m_Source.Line, fmt::format("this level has no {0}", keyword));
        }
    }

    void FindMood(Data::Environment& environment) const {
        Require(m_Source.Mood, "mood");
        const ColorPalette* palette = Orvane::Utils::PersistentData::ColorPalette();
        // Without a palette the loop does not run, and the mood is reported as unknown.
        for (int place = 0; palette && place < std::ssize(palette->Locations); ++place) {
            const Location& location = palette->Locations[place];
            for (int mood = 0; mood < std::ssize(location.Moods); ++mood) {
                // The text must match in full, with the spaces around the slash. What is stored is
                // the place of each in the palette's lists, so reordering those changes the
                // numbers that an import writes.
                if (m_Source.Mood.Text == fmt::format("{0} / {1}", location.Name, location.Moods[mood].Name)) {
                    environment.LocationID = place;
                    environment.MoodID = mood;
                    return;
                }
            }
        }
        Fail(m_Source.Mood.Line, fmt::format("the palette has no 'LOCATION / MOOD' like '{0}'", m_Source.Mood.Text));
    }

    std::vector<Preset> FindBackdrop() const {
        Require(m_Source.Backdrop, "backdrop");
        try {
            return ExpandArrangements(m_Source.Backdrop.Text);
        } catch (const ArrangementError& error) {
            // Gives the error the file and line of the backdrop, which the expansion is not told.
            Fail(m_Source.Backdrop.Line, error.what());
        }
    }

    void CheckGroups() const {
        for (const NodeData& cell : Grid().NodeData) {
            // Counts the cells of a type that share this cell's group, the cell itself included; a
            // complete pair therefore counts 2.
            const auto inGroup = [&](NodeType type) {
                return std::ranges::count_if(Grid().NodeData, [&](const NodeData& other) {
                    return other.Type == type && other.WifiIndex == cell.WifiIndex;
                });
            };
            const bool paired = cell.Type == NodeType::Wifi || cell.Type == NodeType::DoubleLine;
            const bool jumps = cell.Type == NodeType::HTCTerminal || cell.Type == NodeType::HTCEnd;
            if (paired && inGroup(cell.Type) != 2) {
                Fail(m_Source.Line, fmt::format("{0} group {1} needs two cells", ToString(cell.Type), cell.WifiIndex));
            }
            // One T may lead to several H: a T1 with two H1 passes, while a T1 alone, an H1 alone
            // or a second T1 fails.
            if (jumps && (inGroup(NodeType::HTCTerminal) != 1 || inGroup(NodeType::HTCEnd) == 0)) {
                Fail(m_Source.Line, fmt::format("jump group {0} needs one T and at least one H", cell.WifiIndex));
            }
        }
    }

    void CheckSolution() const {
        Require(m_Source.Solution, "solution");
        const int line = m_Source.Solution.Line;
        const std::vector<Path>& solution = m_Source.Level.GuideData.Solution;
        const Verdict verdict = PlaySolution(Grid(), solution);
        // StepsDrawn counts the start cell too. If it is 3 for a solution of 5 cells, entry 2 is
        // the last cell reached and entry 3 the one refused.
        if (verdict.StepsDrawn < std::ssize(solution)) {
            const Path& from = solution[verdict.StepsDrawn - 1];
            const Path& to = solution[verdict.StepsDrawn];
            Fail(line, fmt::format("the line cannot go from {0},{1} to {2},{3}{4}", from.x, from.y, to.x, to.y,
                                   to.NodeType == NodeType::End ? ": is every objective satisfied by then?" : ""));
        }
        if (!verdict.Won) {
            Fail(line, "the solution stops short of the end cell");
        }
        // Winning does not take every collectible, so this is asked separately: the stored
        // solution has to collect them all.
        if (verdict.Collected < verdict.Collectibles) {
            Fail(line, fmt::format("the solution collects {0} of {1}", verdict.Collected, verdict.Collectibles));
        }
    }

    const LevelSource& m_Source;
    std::string_view m_File;
};

void AddFile(PackagesData& packs, const fs::path& file) {
    const std::string name = file.filename().string();
    const PackSource source = ParsePack(Platform::DiskFiles().Read(file).value_or(""), name);
    // The first file to name a pack creates it and settles whether it is playable; later files add
    // their levels to it.
    if (!packs.HasPackage(source.ID)) {
        packs.Packages.push_back({.ID = source.ID, .Playable = source.Playable});
    }
    // Taken only after the pack may have been added, because adding to the vector can move its
    // elements and leave a reference dangling.
    Package& pack = packs.Packages[packs.PackageIndex(source.ID)];
    for (const LevelSource& level : source.Levels) {
        if (pack.HasLevel(level.Level.LevelNumber)) {
            throw LevelSourceError(name, level.Line, "the pack already has a level of this number");
        }
        pack.SetLevel(LevelCompiler(level, name).Compile(pack.Playable));
    }
}

/// A line for each level, so that a change to one shows as that.
std::string BreakIntoLines(std::string json) {
    constexpr std::string_view LEVEL = R"({"LevelNumber":)";
    // The search goes on from inside the match that was just moved. The key is 15 characters long:
    // found at 100, it is pushed to 101, and the search resumes at 115, its last character, so it
    // is not found twice. This needs LevelNumber to be the first key written for a level.
    for (std::size_t at = json.find(LEVEL); at != json.npos; at = json.find(LEVEL, at + LEVEL.size())) {
        json.insert(at, 1, '\n');
    }
    return json + '\n';
}

} // namespace

void CheckBoard(const LevelSource& source, std::string_view file) {
    const GridData& grid = source.Level.GridData;
    for (const NodeType type : {NodeType::Start, NodeType::End}) {
        if (std::ranges::count(grid.NodeData, type, &NodeData::Type) != 1) {
            throw LevelSourceError(file, source.Line, fmt::format("a board has exactly one {0} cell", ToString(type)));
        }
    }
    // Asked of a board on which no line has been drawn, so zero means that it holds nothing to
    // satisfy.
    if (Board(grid).Unsatisfied() == 0) {
        throw LevelSourceError(file, source.Line, "the end cell opens only on a board with some other objective");
    }
}

std::vector<fs::path> SourceFiles(const fs::path& folder) {
    if (folder.empty()) {
        // Calls itself once, with a path that is not empty.
        return SourceFiles(Application::ContentRoot() / "levels");
    }
    std::vector<fs::path> files;
    std::error_code unreadable;
    // With an error code, a folder that cannot be opened gives an empty range instead of throwing,
    // and ends in the message below.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        throw std::runtime_error(fmt::format("there are no level sources in {0}", folder.string()));
    }
    // A directory is listed in no particular order. Paths sort as text, so "10.txt" comes before
    // "9.txt" unless the numbers are padded.
    std::ranges::sort(files);
    return files;
}

/// The road map and the progress count a pack's levels one after another, so a playable pack may not skip a number.
void CheckNumbering(const PackagesData& packs) {
    for (const Package& pack : packs.Packages) {
        // Starts at the second level, so a pack may begin at any number. For levels 3, 4 and 6 it
        // reports that there is no level 5.
        for (std::size_t n = 1; pack.Playable && n < pack.Levels.size(); ++n) {
            if (const int expected = pack.Levels[n - 1].LevelNumber + 1; pack.Levels[n].LevelNumber != expected) {
                throw std::runtime_error(fmt::format("pack {0} has no level {1}", pack.ID, expected));
            }
        }
    }
}

std::string ImportLevels(const fs::path& folder) {
    GameData game;
    for (const fs::path& file : SourceFiles(folder)) {
        AddFile(game.PackagesData, file);
    }
    CheckNumbering(game.PackagesData);
    return BreakIntoLines(Json::Write(game));
}
