#pragma once
// Makes a level of infinite mode when it is played: chooses its backdrop, drafts its board from the stored seed, and
// loads it by the ordinary road. Where no seed is stored, or the stored one is of no use, seeds are taken from the
// clock until one gives a playable level; the level played last keeps the seed so found, so that a restart brings its
// board back. It never delivers a level that cannot be won.

#include "framework/core/scene_singleton.h"
#include "levelgen/generator/draft.h"

class NodeGrid;

namespace Orvane::LevelGenerator {

class Worker : public SceneSingleton<Worker> {
public:
    /// Batch key, batch id, level id, and the level that is now on screen.
    Event<const std::string&, const std::string&, int, std::shared_ptr<Level>> GameplayLoaded;
    /// The level id of a GenerateLevel that ended without a level.
    Event<int> GaveUp;

    /// Takes two frames or more; only one may run at a time. An empty key or id is that of the previous call's batch.
    /// Without `gameplay` the level is only laid out in editor cells. When an asset is missing or yields no level, it
    /// logs an error and raises GaveUp in place of GameplayLoaded.
    Routine GenerateLevel(std::string batchKey, std::string batchID, int levelID, bool gameplay);
    /// Makes BatchSize levels that would follow those of the batch's list.
    Routine GenerateLevels(std::string batchKey, std::string batchID);
    /// Replaces the board by an empty one of a draft's size.
    void GenerateGrid(bool editorNode);

    /// The backdrop's level while generating, and then the generated level.
    const ::GameplayData* GameplayData() const { return _GameplayData ? &*_GameplayData : nullptr; }
    /// Of the level made last.
    int Seed() const { return m_Seed; }

    /// The backdrop's level number.
    int environmentNumber = 0;

private:
    void GetDependencies();
    void SetDifficultyParameters(int level) { m_Difficulty = DifficultyConfig->At(level); }
    bool SelectBatch(std::string& batchKey, std::string& batchID);
    bool LoadEnvironment(int levelID);

    std::optional<::GameplayData> TryStoredSeed(Draft& draft, int levelID, std::string_view list);
    std::optional<::GameplayData> TryKeptSeed(Draft& draft, int levelID);
    /// A frame's share of the search.
    std::optional<::GameplayData> TryClockSeeds(Draft& draft);

    void LoadGameplay(const std::string& batchKey, const std::string& batchID, int levelID, ::GameplayData level);
    void UpdateNavDirections();
    void ShowInEditorCells(const GridData& grid);
    static void Log(std::string_view message, LogLevel level = LogLevel::Info);

    Ref<::NodeGrid> NodeGrid;
    const LevelGenerator::DifficultyConfig* DifficultyConfig = nullptr;
    const LevelGenerator::GeneratorParameters* GeneratorParameters = nullptr;
    std::optional<::GameplayData> _GameplayData;
    double GenerateCommandTime = 0;
    double LevelGenerateStartTime = 0;
    bool Gameplay = false;
    Difficulty m_Difficulty;
    int m_Seed = 0;
    /// The level id and the seed of the last level that the clock gave a board to.
    std::optional<std::pair<int, int>> m_KeptSeed;
    int m_Attempts = 0;
};

} // namespace Orvane::LevelGenerator
