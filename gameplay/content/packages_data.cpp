/*
 * Finds packs and levels by id, number or position, and steps from one pack to its neighbours. Ids
 * are first turned into positions, and the level look-ups then meet in the overload that takes a
 * package number and reports the level's index. A miss is -1, which the range check rejects like
 * any other bad position, so callers can add or subtract one without testing first. The pointers
 * returned lead into the vectors and hold only until those change.
 */
#include "gameplay/content/packages_data.h"

namespace {

constexpr std::string_view NO_PACKAGE_NUMBER = "No Package with number: {0}";

template <class Item>
bool IsPositionIn(const std::vector<Item>& items, int position) {
    return position >= 0 && position < std::ssize(items);
}

// Searches from the front, so among duplicate keys the first one counts.
template <class Item, class Key, class Projection>
int PositionOf(const std::vector<Item>& items, const Key& key, Projection projection) {
    const auto found = std::ranges::find(items, key, projection);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

const Package* OrLog(const Package* package, std::string_view miss) {
    if (!package) {
        Log::Info(miss);
    }
    return package;
}

// Copies the id, so the result does not depend on the pack list staying as it is.
std::optional<std::string> IDOf(const Package* package) {
    return package ? std::optional(package->ID) : std::nullopt;
}

} // namespace

int Package::LevelIndex(int levelNumber) const {
    return PositionOf(Levels, levelNumber, &GameplayData::LevelNumber);
}

// The index is written on a miss too, as -1.
bool Package::HasLevel(const GameplayData& level, int& index) const {
    index = LevelIndex(level.LevelNumber);
    return index >= 0;
}

// Adding a level can reallocate the list, and sorting can shift it, so level pointers taken
// earlier must not be used afterwards.
void Package::SetLevel(GameplayData level) {
    if (int index = 0; HasLevel(level, index)) {
        Levels[index] = std::move(level);
    } else {
        Levels.push_back(std::move(level));
    }
    // FirstLevel and LastLevel read the ends of the list, so a new level has to be moved into
    // place: adding 2 to 1 and 3 gives 1, 2, 3.
    std::ranges::stable_sort(Levels, {}, &GameplayData::LevelNumber);
}

// Silent on a miss, unlike the overload that takes a number.
const Package* PackagesData::Package(std::string_view packageID) const {
    const int index = PackageIndex(packageID);
    return index >= 0 ? &Packages[index] : nullptr;
}

const Package* PackagesData::Package(int packageNumber) const {
    if (!IsPositionIn(Packages, packageNumber)) {
        Log::Info(NO_PACKAGE_NUMBER, packageNumber);
        return nullptr;
    }
    return &Packages[packageNumber];
}

bool PackagesData::IsPackagePlayable(std::string_view packageID) const {
    const ::Package* package = Package(packageID);
    return package && package->Playable;
}

int PackagesData::PackageIndex(std::string_view packageID) const {
    return PositionOf(Packages, packageID, &::Package::ID);
}

int PackagesData::PackageIndex(const ::Package* package) const {
    return package ? PackageIndex(package->ID) : -1;
}

const Package* PackagesData::NextPackage(std::string_view packageID) const {
    // After the last of three packs, position 3 is out of range, so both the number and this
    // message are logged.
    return OrLog(Package(PackageIndex(packageID) + 1), "No next Package");
}

const Package* PackagesData::PreviousPackage(std::string_view packageID) const {
    // The first pack leads to -1 and an unknown id to -2; both miss.
    return OrLog(Package(PackageIndex(packageID) - 1), "No previous Package");
}

std::optional<std::string> PackagesData::NextPackageID(std::string_view packageID) const {
    return IDOf(NextPackage(packageID));
}

std::optional<std::string> PackagesData::PreviousPackageID(std::string_view packageID) const {
    return IDOf(PreviousPackage(packageID));
}

const GameplayData* PackagesData::Level(std::string_view packageID, int levelNumber, int& packageNumber,
                                        int& levelIndex, bool forceNumber) const {
    // Cleared first, so that each way out with a miss leaves them at 0. As 0 is also a real
    // position, test the returned pointer and not these values.
    packageNumber = 0;
    levelIndex = 0;
    const int position = PackageIndex(packageID);
    if (position < 0) {
        Log::Error("No Package with name: {0}", packageID);
        return nullptr;
    }
    const GameplayData* level = Level(position, levelNumber, levelIndex, forceNumber);
    if (level) {
        packageNumber = position;
    }
    return level;
}

const GameplayData* PackagesData::Level(std::string_view packageID, int levelNumber, bool forceNumber) const {
    int packageNumber = 0;
    int levelIndex = 0;
    return Level(packageID, levelNumber, packageNumber, levelIndex, forceNumber);
}

const GameplayData* PackagesData::Level(int packageNumber, int levelNumber, int& levelIndex, bool forceNumber) const {
    levelIndex = 0;
    if (!IsPositionIn(Packages, packageNumber)) {
        Log::Error(NO_PACKAGE_NUMBER, packageNumber);
        return nullptr;
    }
    const ::Package& package = Packages[packageNumber];
    // In a pack numbered 5, 6, 7, asking for 6 finds position 1 with forceNumber; without it, 6 is
    // itself the position and misses.
    const int position = forceNumber ? package.LevelIndex(levelNumber) : levelNumber;
    if (!IsPositionIn(package.Levels, position)) {
        Log::Error("No Level with number: {0}", levelNumber);
        return nullptr;
    }
    levelIndex = position;
    return &package.Levels[position];
}

const GameplayData* PackagesData::Level(int packageNumber, int levelNumber, bool forceNumber) const {
    int levelIndex = 0;
    return Level(packageNumber, levelNumber, levelIndex, forceNumber);
}

LevelID PackagesData::PreviousLevelID(std::string_view package, int levelID, bool forceNumber) const {
    if (Level(package, levelID - 1, forceNumber)) {
        return {std::string(package), levelID - 1};
    }
    // Only the pack directly before is tried; if it has no levels, the answer is that there is
    // none.
    if (const ::Package* previous = PreviousPackage(package); previous && previous->LastLevel()) {
        return {previous->ID, previous->LastLevelID()};
    }
    Log::Info("No Previous Level");
    return {"", -1};
}

// Adds the sizes of the earlier packs to levelID: after packs of 10 and 20 levels, level 5 counts
// as 35. For the first pack or an unknown one the loop does not run, and levelID comes back
// unchanged.
int PackagesData::TotalLevelCount(std::string_view packageID, int levelID) const {
    int total = levelID;
    for (int earlier = PackageIndex(packageID) - 1; earlier >= 0; --earlier) {
        total += Packages[earlier].NumberOfLevels();
    }
    return total;
}
