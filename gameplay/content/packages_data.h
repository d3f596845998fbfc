#pragma once
// The level packs of the built-in asset "Game Data", and the look-ups over them. A look-up that misses gives nothing
// and, where it says so, logs; nothing throws.

#include "gameplay/content/gameplay_data.h"
#include "gameplay/content/level_id.h"

struct Package {
    std::string ID;
    bool Playable = false;
    /// Ascending by LevelNumber.
    std::vector<GameplayData> Levels;

    int NumberOfLevels() const { return static_cast<int>(Levels.size()); }
    const GameplayData* FirstLevel() const { return Levels.empty() ? nullptr : &Levels.front(); }
    const GameplayData* LastLevel() const { return Levels.empty() ? nullptr : &Levels.back(); }
    /// -1 for a pack with no levels.
    int FirstLevelID() const { return Levels.empty() ? -1 : Levels.front().LevelNumber; }
    int LastLevelID() const { return Levels.empty() ? -1 : Levels.back().LevelNumber; }

    /// The position of the level with that number, or -1.
    int LevelIndex(int levelNumber) const;
    bool HasLevel(int levelNumber) const { return LevelIndex(levelNumber) >= 0; }
    bool HasLevel(const GameplayData& level, int& index) const;
    /// Replaces the level of the same number, or adds this one in its place in the order.
    void SetLevel(GameplayData level);

    RECORD_FIELDS(ID, Playable, Levels)
    bool operator==(const Package&) const = default;
};

struct PackagesData {
    /// In play order; a pack's position is its package number.
    std::vector<::Package> Packages;

    int NumberOfPackages() const { return static_cast<int>(Packages.size()); }
    const ::Package* Package(std::string_view packageID) const;
    /// Logs a miss.
    const ::Package* Package(int packageNumber) const;
    bool HasPackage(std::string_view packageID) const { return PackageIndex(packageID) >= 0; }
    bool IsPackagePlayable(std::string_view packageID) const;
    /// -1 for a pack that is not in the list.
    int PackageIndex(std::string_view packageID) const;
    int PackageIndex(const ::Package* package) const;

    // These log a miss. An unknown id counts as position -1, so the first pack follows it.
    const ::Package* NextPackage(std::string_view packageID) const;
    const ::Package* PreviousPackage(std::string_view packageID) const;
    std::optional<std::string> NextPackageID(std::string_view packageID) const;
    std::optional<std::string> PreviousPackageID(std::string_view packageID) const;

    // `levelNumber` is a LevelNumber when `forceNumber` is set, and otherwise a position in the pack.
    // A miss is logged as an error, and leaves the out values at 0.
    const GameplayData* Level(std::string_view packageID, int levelNumber, int& packageNumber, int& levelIndex,
                              bool forceNumber = false) const;
    const GameplayData* Level(std::string_view packageID, int levelNumber, bool forceNumber = false) const;
    const GameplayData* Level(int packageNumber, int levelNumber, int& levelIndex, bool forceNumber = false) const;
    const GameplayData* Level(int packageNumber, int levelNumber, bool forceNumber = false) const;

    /// The level before, which may be the last of the pack before; {"", -1} when there is none.
    LevelID PreviousLevelID(std::string_view package, int levelID, bool forceNumber = false) const;
    /// The level's number counted across the packs.
    int TotalLevelCount(std::string_view packageID, int levelID) const;

    RECORD_FIELDS(Packages)
    bool operator==(const PackagesData&) const = default;
};

struct GameData {
    static constexpr std::string_view RESOURCE = "Game Data";

    ::PackagesData PackagesData;

    RECORD_FIELDS(PackagesData)
};
