#pragma once
// Story progress: joins the content's packs with the player's records. Looking a pack or a level up by its id
// creates its empty record. "No level" is a LevelID with an empty pack and the number -1.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"

class LevelPacksModel : public SceneSingleton<LevelPacksModel> {
public:
    static inline const LevelID NO_LEVEL{"", -1};

    Event<const std::string&> OnPackUnlocked;
    Event<const LevelID&> OnLevelCompleted;

    /// Opens the tutorial pack.
    void Initialize();

    /// The pack to continue.
    std::string CurrentPack() const;
    /// The pack's first level that is not completed, or else its last.
    int CurrentLevel(const std::string& packID) const;
    LevelID CurrentLevel() const;
    /// With `unlocked`, locked packs are passed over.
    LevelID NextLevel(const LevelID& level, bool unlocked) const;
    LevelID PreviousLevel(const LevelID& level, bool unlocked) const;
    bool IsLevelLastInPack(const LevelID& level) const;

    /// Keeps the better count of fireflies and returns the gain. A pack's last level unlocks the next pack.
    int SetLevelCompleted(const std::string& packID, int levelID, int prevFireflies, int fireflies);
    void UnlockPack(const std::string& packID);
    void UnlockAll();

    bool IsPackUnlocked(const std::string& packID) const;
    bool IsPackCompleted(const std::string& packID) const;
    bool IsLevelCompleted(const std::string& packID, int levelID) const;

    int NumLevels(const std::string& packID) const;
    /// Counts up to the first level that is not completed.
    int NumCompletedLevels(const std::string& packID) const;
    int NumCompletedLevels() const;
    int NumCollectedFirefliesAtLevel(const std::string& packID, int levelID) const;
    int NumCollectedFireflies() const;

    /// The pack's position in the content, or -1.
    int PackageIndex(const std::string& packageID) const;
    /// The level's number counted through all packs.
    int TotalLevelCount(const LevelID& level) const;

    // By the position of the pack's record, which is the order in which packs were first looked up.
    bool IsPackUnlocked(int packID) const;
    int NumCompletedLevels(int packID) const;
    int NumCollectedFireflies(int packID) const;
};
