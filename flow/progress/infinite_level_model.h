#pragma once
// Progress in infinite mode, whose levels are numbered from 0 and shown from 1.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"

class InfiniteLevelModel : public SceneSingleton<InfiniteLevelModel> {
public:
    static constexpr const char* INFINITE_PACKAGE_KEY = "Infinite_1";
    /// The pack whose completion opens infinite mode.
    static constexpr const char* UNLOCK_STORY = "0";
    static constexpr const char* JUST_UNLOCKED = "JustUnlocked";

    Event<> OnInfiniteUnlocked;
    Event<const LevelID&> OnLevelCompleted;

    void Initialize();

    bool IsInfiniteUnlocked() const;
    /// Whether the unlock is still to be announced on this device.
    bool HasJustUnlocked() const;
    void SetHasJustUnlocked(bool justUnlocked);

    /// The next level to play.
    LevelID CurrentLevel() const;
    int GetTotalCompletedLevels() const;
    /// The position of the level's record, or -1.
    int GetLevelIndexFromSave(int levelID) const;
    bool IsLevelCompleted(int levelID) const;
    /// Keeps the better count of stars.
    void SetLevelCompleted(int levelID, int starsCount);

    int GetCollectedStarsCount(int levelID) const;
    /// Overwrites the count of a level that has a record.
    void SetCollectedStarsCount(int levelID, int starsCount);
    int GetTotalCollectedStarCount() const;

private:
    void OnEnable() override;
    void PackUnlocked(const std::string& packID);
};
