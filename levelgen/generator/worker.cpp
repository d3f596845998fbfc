/*
 * Finds a playable board for one level id and loads it. GenerateLevel selects the batch and its
 * backdrop, then asks three sources in turn: the stored list, the seed kept from an earlier
 * search, and the clock, a slice of attempts each frame. They share one Draft and leave the seed
 * they tried in m_Seed, which GenerateLevel compares afterwards. A level found goes to
 * LoadGameplay or, without gameplay, to the editor cells; failure raises GaveUp. GenerateLevels
 * awaits the same routine for one level after another.
 */
#include "levelgen/generator/worker.h"

#include "flow/data/persistent_data.h"
#include "framework/core/local_time.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/load.h"
#include "levelgen/generator/batch.h"
#include "levelgen/seeds/seeder.h"
#include "levelgen/validator/playability.h"

namespace Orvane::LevelGenerator {
namespace {

/// A few milliseconds' worth, and most often enough to find a level.
constexpr int ATTEMPTS_PER_FRAME = 100;
/// About one seed in fifty is good, so only broken assets get this far.
constexpr int MOST_ATTEMPTS = 10'000;

/// The local date and time in ticks of 100 ns since the year 1; a seed is the low 32 bits.
std::int64_t ClockTicks() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // One reading of the clock serves both parts, so the fraction belongs to the same second as
    // the date. A quarter of a second adds 2'500'000 ticks.
    const WallTime now = Clock::Wall();
    const Ticks wholeSeconds = ToLocalTime(now) - local_days(year(1) / January / 1);
    return (wholeSeconds + duration_cast<Ticks>(now - floor<seconds>(now))).count();
}

} // namespace

Routine Worker::GenerateLevel(std::string batchKey, std::string batchID, int levelID, bool gameplay) {
    Gameplay = gameplay;
    LevelGenerateStartTime = Clock::Time();
    m_Attempts = 0;
    GetDependencies();
    // Past this check DifficultyConfig, GeneratorParameters and _GameplayData are set, and the
    // lines below dereference them untested. SelectBatch also fills in empty names, which the list
    // name and the event then use.
    if (!DifficultyConfig || !SelectBatch(batchKey, batchID) || !LoadEnvironment(levelID)) {
        GaveUp.Raise(levelID);
        co_return;
    }
    SetDifficultyParameters(levelID);
    const std::string list = Seeder::ListName(batchKey, batchID);
    // The draft is given a pointer, so it gets a copy that lives as long as the routine, not the
    // member that LoadGameplay replaces.
    const ::GameplayData backdrop = *_GameplayData;
    Draft draft({m_Difficulty, *GeneratorParameters, &backdrop});

    // The backdrop has a frame to itself, so that no single frame pays for it and for the board.
    co_await EndOfFrame();
    co_await EndOfFrame();
    std::optional<::GameplayData> level = TryStoredSeed(draft, levelID, list);
    // TryStoredSeed leaves the listed seed, or NO_SEED, in m_Seed even when it fails. It must be
    // read here, before the other sources overwrite it.
    const int stored = m_Seed;
    if (!level) {
        level = TryKeptSeed(draft, levelID);
    }
    while (!level && !(level = TryClockSeeds(draft))) {
        // Looked at only between slices of 100, so the count can pass the limit: after one failed
        // stored seed the search ends at 10'001 attempts.
        if (m_Attempts >= MOST_ATTEMPTS) {
            Log(fmt::format("Found no playable level {0} in {1} attempts", levelID, m_Attempts), LogLevel::Error);
            GaveUp.Raise(levelID);
            co_return;
        }
        co_await EndOfFrame();
    }
    // A seed from the list can be read there again; any other must be kept for a restart to find
    // it.
    if (Gameplay && m_Seed != stored) {
        m_KeptSeed = {levelID, m_Seed};
    }

    // Taken before the level is loaded, so the logged time covers the search and its waits but not
    // LoadGameplay.
    const auto seconds = static_cast<float>(Clock::Time() - LevelGenerateStartTime);
    const std::string report =
        fmt::format("Generated level {0} in {1} time in {2} attempts", levelID, seconds, m_Attempts);
    if (Gameplay) {
        LoadGameplay(batchKey, batchID, levelID, std::move(*level));
    } else {
        ShowInEditorCells(level->GridData);
        Seeder::WriteToFile(m_Seed, list);
    }
    Log(report);
}

Routine Worker::GenerateLevels(std::string batchKey, std::string batchID) {
    GenerateCommandTime = Clock::Time();
    if (!SelectBatch(batchKey, batchID)) {
        co_return;
    }
    const int count = GeneratorParameters->BatchSize;
    // The first id after the list: three lines, each ended by a line feed, count as 4 and give id
    // 3, after levels 0 to 2. A missing list counts 0, and the -1 is raised to 0.
    const int first = std::max(Seeder::GetLineCount(Seeder::ListName(batchKey, batchID)) - 1, 0);
    for (int i = 0; i < count; ++i) {
        co_await GenerateLevel(batchKey, batchID, first + i, false);
    }
    const auto seconds = static_cast<float>(Clock::Time() - GenerateCommandTime);
    Log(fmt::format("{0} time was taken to generate {1} levels", seconds, count));
}

void Worker::GetDependencies() {
    NodeGrid = GridManager::Instance()->NodeGrid;
    DifficultyConfig = PersistentData::DifficultyConfig();
}

bool Worker::SelectBatch(std::string& batchKey, std::string& batchID) {
    if (GeneratorParameters && batchKey.empty()) {
        batchKey = GeneratorParameters->BatchKey;
    }
    if (GeneratorParameters && batchID.empty()) {
        batchID = GeneratorParameters->BatchID;
    }
    // The lookup goes by id alone, but the key is needed for the name of the seed list. A failed
    // lookup leaves the pointer null, so the next call has no earlier batch to take empty names
    // from.
    GeneratorParameters = FindParameters(batchID);
    if (!GeneratorParameters || batchKey.empty()) {
        Log(fmt::format("There is no batch \"{0}_{1}\"", batchKey, batchID), LogLevel::Error);
        return false;
    }
    return true;
}

bool Worker::LoadEnvironment(int levelID) {
    const ::GameplayData* backdrop = ChooseBackdrop(levelID);
    if (!backdrop) {
        return false;
    }
    environmentNumber = backdrop->LevelNumber;
    _GameplayData = *backdrop;
    Load::Environment(backdrop->EnvironmentData);
    Load::Mood(backdrop->EnvironmentData.LocationID, backdrop->EnvironmentData.MoodID, false);
    return true;
}

// Does not go through TrySeed as the other two sources do: a listed seed is not held to a number
// of stars, and the reason for refusing it is logged.
std::optional<GameplayData> Worker::TryStoredSeed(Draft& draft, int levelID, std::string_view list) {
    m_Seed = Seeder::GetFromFile(levelID, list);
    if (m_Seed == Seeder::NO_SEED) {
        return std::nullopt;
    }
    ++m_Attempts;
    // Stands when the attempt itself fails; otherwise WhyUnplayable replaces it. An empty result
    // returns at once, so the log line below can dereference it.
    std::optional<std::string> fault = "its attempt fails";
    if (draft.Attempt(m_Seed)) {
        ::GameplayData level = draft.Export();
        fault = WhyUnplayable(levelID, level);
        if (!fault) {
            return level;
        }
    }
    Log(fmt::format("Stored seed {0} of level {1} is not playable: {2}", m_Seed, levelID, *fault), LogLevel::Error);
    return std::nullopt;
}

std::optional<GameplayData> Worker::TryKeptSeed(Draft& draft, int levelID) {
    if (!Gameplay || !m_KeptSeed || m_KeptSeed->first != levelID) {
        return std::nullopt;
    }
    m_Seed = m_KeptSeed->second;
    ++m_Attempts;
    return TrySeed(draft, m_Seed);
}

std::optional<GameplayData> Worker::TryClockSeeds(Draft& draft) {
    const std::int64_t ticks = ClockTicks();
    // m_Attempts runs on across frames, so no offset comes twice in a search. After one failed
    // stored seed the first slice adds 1 to 100 to the ticks; the next reads the clock anew and
    // adds 101 onwards.
    for (int i = 0; i < ATTEMPTS_PER_FRAME; ++i) {
        // The clock may stand still from one attempt to the next.
        m_Seed = static_cast<std::int32_t>(ticks + m_Attempts++);
        if (std::optional<::GameplayData> level = TrySeed(draft, m_Seed)) {
            return level;
        }
    }
    return std::nullopt;
}

void Worker::LoadGameplay(const std::string& batchKey, const std::string& batchID, int levelID, ::GameplayData level) {
    // The level is loaded before it is moved into the member, and the directions are narrowed
    // before the event, so that listeners find both done.
    const std::shared_ptr<Level> loaded = Load::Gameplay(level);
    _GameplayData = std::move(level);
    UpdateNavDirections();
    GameplayLoaded.Raise(batchKey, batchID, levelID, loaded);
}

/// Narrows the cells on screen to their open neighbours. The level's record keeps the full lists.
void Worker::UpdateNavDirections() {
    const auto isOpen = [](const INode* node) { return node && node->Type() != NodeType::Disabled; };
    for (INode* node : NodeGrid->Nodes()) {
        Directions open;
        // A Disabled node fails the first test on each side and ends with no directions. A null
        // neighbour counts as closed.
        std::ranges::copy_if(SIDES, std::back_inserter(open), [&](Direction side) {
            return isOpen(node) && isOpen(NodeGrid->GetAdjacentNode(node->Position().x, node->Position().y, side));
        });
        node->SetNavDirections(std::move(open));
    }
}

void Worker::GenerateGrid(bool editorNode) {
    GridManager::Instance()->GenerateGrid(Draft::WIDTH, Draft::HEIGHT, editorNode);
}

void Worker::ShowInEditorCells(const GridData& grid) {
    if (!GridManager::Instance()->EditorNodePrefab) {
        return;
    }
    GenerateGrid(true);
    for (INode* node : NodeGrid->Nodes()) {
        node->Initialize(grid.GetNodeData(node->Position().x, node->Position().y));
    }
}

void Worker::Log(std::string_view message, LogLevel level) {
    Engine::Log::Write(level, fmt::format("<Orvane.LevelGenerator.Worker> {0}", message));
}

} // namespace Orvane::LevelGenerator
