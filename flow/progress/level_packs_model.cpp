/*
 * Works out which story pack and level come next, and records wins and unlocks. Content() gives
 * the packs as designed and Progress() the player's records; the two are joined by pack id. A win
 * goes through SetLevelCompleted, which saves, raises OnLevelCompleted and may unlock the
 * following pack. Methods that take a string look a pack up by id, while those that take an int
 * use the position of its record, which need not match its position in the content.
 */
#include "flow/progress/level_packs_model.h"

#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "flow/save/record_lists.h"
#include "gameplay/content/packages_data.h"

#include <span>

using Orvane::Save::LevelPackageSaveData;
using Orvane::Save::LevelSaveData;

namespace {

const PackagesData& Content() {
    return *PersistentData::PackagesData();
}

Orvane::Save::LevelPackagesSave& Progress() {
    return PlayerSave::Instance()->LevelPackagesSave();
}

// A question about a pack that has no record must not add one: the next merge would sort a record of a pack that the
// content lacks ahead of the story, and the count of completed levels would read 0 from then on.
LevelPackageSaveData* FindPack(std::string_view packID) {
    auto& packs = Progress().LevelPackagesSaveData;
    const auto found = std::ranges::find(packs, packID, &LevelPackageSaveData::PackageID);
    return found == packs.end() ? nullptr : &*found;
}

// The position of the first uncompleted level equals the length of the run before it: completed,
// completed, open, completed gives 2. If all are completed, the search ends at end() and gives the
// full size.
int CompletedRun(const LevelPackageSaveData* pack) {
    return pack ? static_cast<int>(std::ranges::find(pack->Levels, false, &LevelSaveData::IsCompleted) -
                                   pack->Levels.begin())
                : 0;
}

int FirefliesOf(const LevelPackageSaveData& pack) {
    return Orvane::Save::Lists::TotalOf(pack.Levels, &LevelSaveData::FirefliesCollected);
}

} // namespace

void LevelPacksModel::Initialize() {
    // Looking the pack up by id creates its record, so this also works on an empty save.
    Progress().GetPack(LevelID::TUTORIAL_PACK).IsUnlocked = true;
    PlayerSave::Instance()->SaveToCloud();
}

std::string LevelPacksModel::CurrentPack() const {
    if (!PlayerSave::Existing()) {
        Log::Error("No Save Found");
        return {};
    }
    const Package* firstLocked = nullptr;
    const Package* last = nullptr;
    // Goes through the records, not the content. The first unlocked pack with levels left wins;
    // failing that, the first locked one, and then the last playable one. With pack A finished and
    // B locked, the answer is B.
    for (int position = 0; position < Progress().NumPacks(); ++position) {
        const Package* pack = Content().Package(Progress().GetPack(position)->PackageID);
        // A record may belong to a pack that the content lacks or does not offer for play; neither
        // may become the current pack.
        if (!pack || !pack->Playable) {
            continue;
        }
        if (!IsPackUnlocked(position)) {
            firstLocked = firstLocked ? firstLocked : pack;
        } else if (NumCompletedLevels(position) < pack->NumberOfLevels()) {
            return pack->ID;
        }
        last = pack;
    }
    if (!last) {
        Log::Error("Not finding any package, returning tutorial");
        return std::string(LevelID::TUTORIAL_PACK);
    }
    return (firstLocked ? firstLocked : last)->ID;
}

int LevelPacksModel::CurrentLevel(const std::string& packID) const {
    const Package* pack = Content().Package(packID);
    if (!pack) {
        return NO_LEVEL.Number;
    }
    for (const GameplayData& level : pack->Levels) {
        // Tests each level by itself, so a gap is found: with 1, 2 and 4 completed, it returns 3.
        if (!IsLevelCompleted(packID, level.LevelNumber)) {
            return level.LevelNumber;
        }
    }
    return pack->LastLevelID();
}

LevelID LevelPacksModel::CurrentLevel() const {
    const std::string pack = CurrentPack();
    const int number = CurrentLevel(pack);
    return number == NO_LEVEL.Number ? NO_LEVEL : LevelID{pack, number};
}

LevelID LevelPacksModel::NextLevel(const LevelID& level, bool unlocked) const {
    const Package* own = Content().Package(level.Pack);
    if (!own) {
        return NO_LEVEL;
    }
    if (own->HasLevel(level.Number + 1)) {
        return {level.Pack, level.Number + 1};
    }
    // Packs are tried in content order, and empty ones are passed over. The pack is known to exist
    // here, so its index is not -1; for the last pack the offset equals the size, which is a valid
    // empty span.
    for (const Package& pack : std::span(Content().Packages).subspan(PackageIndex(level.Pack) + 1)) {
        if ((!unlocked || IsPackUnlocked(pack.ID)) && !pack.Levels.empty()) {
            return {pack.ID, pack.FirstLevelID()};
        }
    }
    return NO_LEVEL;
}

LevelID LevelPacksModel::PreviousLevel(const LevelID& level, bool unlocked) const {
    const Package* own = Content().Package(level.Pack);
    if (!own) {
        return NO_LEVEL;
    }
    if (own->HasLevel(level.Number - 1)) {
        return {level.Pack, level.Number - 1};
    }
    const std::vector<Package>& packs = Content().Packages;
    for (int index = PackageIndex(level.Pack) - 1; index >= 0; --index) {
        if ((!unlocked || IsPackUnlocked(packs[index].ID)) && !packs[index].Levels.empty()) {
            return {packs[index].ID, packs[index].LastLevelID()};
        }
    }
    // Unlike NextLevel, this never runs out: before the start it gives the very first level,
    // whatever `unlocked` says.
    return {packs.front().ID, packs.front().FirstLevelID()};
}

bool LevelPacksModel::IsLevelLastInPack(const LevelID& level) const {
    const Package* pack = Content().Package(level.Pack);
    return pack && level.Number == pack->LastLevelID();
}

int LevelPacksModel::SetLevelCompleted(const std::string& packID, int levelID, int prevFireflies, int fireflies) {
    // The best is taken against the count that the caller passes, not against the record, so
    // prevFireflies must be the stored value. Passing 3 and then 1 keeps 3 and returns 0; 1 and
    // then 3 stores 3 and returns 2.
    const int best = std::max(prevFireflies, fireflies);
    LevelSaveData& record = Progress().GetPack(packID).GetLevel(levelID);
    record.FirefliesCollected = best;
    record.IsCompleted = true;
    PlayerSave::Instance()->SaveToCloud();
    OnLevelCompleted.Raise({packID, levelID});

    const int next = PackageIndex(packID) + 1;
    // The bounds check must stay ahead of the indexing. Comparing the number with the level count
    // relies on levels numbered from 1: in a pack of 12, winning level 12 unlocks the next pack,
    // even if earlier levels are still open.
    if (next < Content().NumberOfPackages() && levelID == NumLevels(packID) && Content().Packages[next].Playable) {
        UnlockPack(Content().Packages[next].ID);
    }
    return best - prevFireflies;
}

void LevelPacksModel::UnlockPack(const std::string& packID) {
    // The exchange returns the old value, so unlocking a pack again neither saves nor raises the
    // event.
    if (!std::exchange(Progress().GetPack(packID).IsUnlocked, true)) {
        PlayerSave::Instance()->SaveToCloud();
        OnPackUnlocked.Raise(packID);
    }
}

void LevelPacksModel::UnlockAll() {
    constexpr int ALL_FIREFLIES = 3;
    for (const Package& pack : Content().Packages) {
        for (const GameplayData& level : pack.Levels) {
            // Unlocks packs as a side effect of completing their last levels. It also saves and
            // raises OnLevelCompleted once per level.
            SetLevelCompleted(pack.ID, level.LevelNumber, 0, ALL_FIREFLIES);
        }
    }
}

bool LevelPacksModel::IsPackUnlocked(const std::string& packID) const {
    const LevelPackageSaveData* pack = FindPack(packID);
    return pack && pack->IsUnlocked;
}

bool LevelPacksModel::IsPackUnlocked(int packID) const {
    const LevelPackageSaveData* pack = Progress().GetPack(packID);
    // The first record counts as unlocked whatever it says, even if it does not exist yet.
    return packID == 0 || (pack && pack->IsUnlocked);
}

bool LevelPacksModel::IsPackCompleted(const std::string& packID) const {
    // The count is an unbroken run, so a pack with a gap is not completed even when its last level
    // is.
    return IsPackUnlocked(packID) && NumCompletedLevels(packID) == NumLevels(packID);
}

bool LevelPacksModel::IsLevelCompleted(const std::string& packID, int levelID) const {
    // Not const, because GetLevel may add an empty record for the level; only the pack lookup
    // leaves the save as it is.
    LevelPackageSaveData* pack = FindPack(packID);
    return pack && pack->GetLevel(levelID).IsCompleted;
}

int LevelPacksModel::NumLevels(const std::string& packID) const {
    const Package* pack = Content().Package(packID);
    return pack ? pack->NumberOfLevels() : 0;
}

int LevelPacksModel::NumCompletedLevels(const std::string& packID) const {
    return CompletedRun(FindPack(packID));
}

int LevelPacksModel::NumCompletedLevels(int packID) const {
    return CompletedRun(Progress().GetPack(packID));
}

int LevelPacksModel::NumCompletedLevels() const {
    int total = 0;
    // Stops at the first pack whose run is 0, or past the last record. Runs of 12, 5, 0 and 3 give
    // 17.
    for (int position = 0; NumCompletedLevels(position) > 0; ++position) {
        total += NumCompletedLevels(position);
    }
    return total;
}

int LevelPacksModel::NumCollectedFirefliesAtLevel(const std::string& packID, int levelID) const {
    LevelPackageSaveData* pack = FindPack(packID);
    // A negative stored count reads as 0.
    return pack ? std::max(pack->GetLevel(levelID).FirefliesCollected, 0) : 0;
}

int LevelPacksModel::NumCollectedFireflies(int packID) const {
    const LevelPackageSaveData* pack = Progress().GetPack(packID);
    return pack ? FirefliesOf(*pack) : 0;
}

int LevelPacksModel::NumCollectedFireflies() const {
    // Adds up all records, including packs that come after one without progress, where
    // NumCompletedLevels would have stopped.
    return Orvane::Save::Lists::TotalOf(Progress().LevelPackagesSaveData, FirefliesOf);
}

int LevelPacksModel::PackageIndex(const std::string& packageID) const {
    return Content().PackageIndex(packageID);
}

int LevelPacksModel::TotalLevelCount(const LevelID& level) const {
    return Content().TotalLevelCount(level.Pack, level.Number);
}
