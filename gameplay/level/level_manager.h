#pragma once
// Turns the game manager's request for a level into a level on screen, and remembers which one that is.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"

struct Level;

class LevelManager : public SceneSingleton<LevelManager> {
public:
    /// Raised at the end of the frame in which a level was built, with CurrentLevelIDT as it is then.
    static inline Event<const LevelID&> LevelLoaded;
    /// The generator gave up on the infinite level asked for, with its number, and the player is sent back to the
    /// infinite screen.
    static inline Event<int> InfiniteLevelNotMade;

    /// Where a level stands in the content. For a generated level, the batch number and the level number.
    struct LevelIndex {
        int Pack = 0;
        int Level = 0;
        bool operator==(const LevelIndex&) const = default;
    };

    void LoadGameplay(const LevelID& level);
    /// `levelNumber` is a position in the pack unless `forceNumber`. False, with nothing changed, for no such level.
    bool LoadStoryLevel(const std::string& packageID, int levelNumber, bool forceNumber);
    /// `packageID` is a batch key and a batch number: "Infinite_1".
    void LoadInfiniteLevel(const std::string& packageID, int levelNumber);
    /// Takes over a level that the generator has built.
    void OnInfiniteLevelLoaded(const std::string& batchKey, const std::string& batchID, int levelNumber,
                               std::shared_ptr<Level> level);

    const std::string& CurrentPackageID() const { return CurrentLevelIDT.Pack; }
    int CurrentLevelID() const { return CurrentLevelIDT.Number; }

    /// A generated level goes by its batch key alone: "Infinite".
    LevelID CurrentLevelIDT{"0", 0};
    LevelIndex CurrentLevelIndexT;
    std::shared_ptr<Level> CurrentLevel;

private:
    void OnEnable() override;
    void AnnounceAtEndOfFrame();

    Routine Generate(std::string batchKey, std::string batchID, int levelNumber);
    /// A level that is still being made must not replace one that was asked for later.
    void StopGenerating();
    void StopListening();

    RoutineHandle m_Generating;
    /// Held until the generator delivers.
    std::optional<Subscription> m_Delivery;
};
