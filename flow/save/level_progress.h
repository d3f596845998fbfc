#pragma once
// Progress through the story packs and through infinite mode. Merging keeps the better of each result.
// A pack or a level that is handed out is good until another is added beside it.

#include "engine/engine.h"
#include "flow/save/record_lists.h"

namespace Orvane::Save {

struct LevelSaveData {
    int LevelID = 0;
    int FirefliesCollected = 0; ///< the best so far
    bool IsCompleted = false;

    RECORD_FIELDS(LevelID, FirefliesCollected, IsCompleted)
    bool operator==(const LevelSaveData&) const = default;
};

struct LevelPackageSaveData {
    std::string PackageID;
    std::vector<LevelSaveData> Levels; ///< by LevelID, ascending
    bool IsUnlocked = false;

    RECORD_FIELDS(PackageID, Levels, IsUnlocked)
    bool operator==(const LevelPackageSaveData&) const = default;

    /// Adds the level when it is missing.
    LevelSaveData& GetLevel(int levelID);
    /// Adds a new record of the level.
    LevelSaveData& SetLevel(int levelID);
    LevelSaveData* GetLevelAtIndex(int index) { return Lists::At(Levels, index); }
    int NumLevels() const { return static_cast<int>(Levels.size()); }
};

struct LevelPackagesSave {
    /// Every pack that was ever touched. A merge puts them in playing order: named ones first, then by number.
    std::vector<LevelPackageSaveData> LevelPackagesSaveData;

    RECORD_FIELDS(LevelPackagesSaveData)
    bool operator==(const LevelPackagesSave&) const = default;

    /// Appends the pack, locked, when it is missing.
    LevelPackageSaveData& GetPack(std::string_view packageID);
    LevelPackageSaveData* GetPack(int index) { return Lists::At(LevelPackagesSaveData, index); }
    int NumPacks() const { return static_cast<int>(LevelPackagesSaveData.size()); }

    void Merge(const LevelPackagesSave& incoming);

private:
    /// Where each incoming pack goes in this list, with the missing ones appended.
    std::vector<std::size_t> PlacesOf(const LevelPackagesSave& incoming);
    /// Named packs first, then by number; packs of the same key keep their order.
    void SortPacks();
};

struct InfiniteLevelSaveData {
    int LevelID = 0;
    int StarsCollected = 0; ///< the best so far
    bool IsCompleted = false;

    RECORD_FIELDS(LevelID, StarsCollected, IsCompleted)
    bool operator==(const InfiniteLevelSaveData&) const = default;
};

struct InfiniteSaveData {
    /// Levels are completed in order, so level i is at position i.
    std::vector<Save::InfiniteLevelSaveData> InfiniteLevelSaveData;

    RECORD_FIELDS(InfiniteLevelSaveData)
    bool operator==(const InfiniteSaveData&) const = default;

    /// -1 when the level has no record.
    int GetLevelIndex(int levelID) const;

    void Merge(const InfiniteSaveData& incoming);
};

} // namespace Orvane::Save
