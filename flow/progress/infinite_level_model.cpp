/*
 * Answers questions about infinite mode from the list of level records in PlayerSave, and adds to
 * that list when a level is won. The next level is not stored but follows from the number of
 * records. Whether the mode is open is worked out from story progress, while the pending
 * announcement is a separate flag in the player prefs, set when LevelPacksModel reports an
 * unlocked pack.
 */
#include "flow/progress/infinite_level_model.h"

#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "flow/save/record_lists.h"
#include "framework/prefs/ph_player_prefs.h"

using Orvane::Save::InfiniteLevelSaveData;

namespace {

/// Finishing the first story is what unlocks this pack.
constexpr std::string_view ANNOUNCING_PACK = "1";

std::vector<InfiniteLevelSaveData>& Records() {
    return PlayerSave::Instance()->InfiniteSaveData().InfiniteLevelSaveData;
}

// Null for a level without a record. The pointer leads into the save's vector, so it must not be
// kept across a push_back.
InfiniteLevelSaveData* RecordOf(int levelID) {
    const int index = PlayerSave::Instance()->InfiniteSaveData().GetLevelIndex(levelID);
    return index < 0 ? nullptr : &Records()[index];
}

} // namespace

void InfiniteLevelModel::OnEnable() {
    Listen(LevelPacksModel::Instance()->OnPackUnlocked, &InfiniteLevelModel::PackUnlocked);
}

void InfiniteLevelModel::Initialize() {
    Log::Info("<{0}> {1}", TypeName(typeid(*this)), "Initialize()");
}

bool InfiniteLevelModel::IsInfiniteUnlocked() const {
    return LevelPacksModel::Instance()->IsPackCompleted(UNLOCK_STORY);
}

bool InfiniteLevelModel::HasJustUnlocked() const {
    return PhPlayerPrefs::GetBool(JUST_UNLOCKED);
}

void InfiniteLevelModel::SetHasJustUnlocked(bool justUnlocked) {
    PhPlayerPrefs::SetBool(JUST_UNLOCKED, justUnlocked);
}

void InfiniteLevelModel::PackUnlocked(const std::string& packID) {
    if (packID == ANNOUNCING_PACK) {
        // Set before the event, so that a listener calling HasJustUnlocked gets true.
        SetHasJustUnlocked(true);
        OnInfiniteUnlocked.Raise();
    }
}

LevelID InfiniteLevelModel::CurrentLevel() const {
    // Numbers start at 0, so the count of records is the next number: with levels 0, 1 and 2
    // recorded, it gives 3.
    return {INFINITE_PACKAGE_KEY, GetTotalCompletedLevels()};
}

int InfiniteLevelModel::GetTotalCompletedLevels() const {
    return static_cast<int>(Records().size());
}

int InfiniteLevelModel::GetLevelIndexFromSave(int levelID) const {
    return PlayerSave::Instance()->InfiniteSaveData().GetLevelIndex(levelID);
}

bool InfiniteLevelModel::IsLevelCompleted(int levelID) const {
    // Needs a record and at least levelID records in all. A lone record of level 5 gives 1 >= 5,
    // so false.
    return RecordOf(levelID) && GetTotalCompletedLevels() >= levelID;
}

void InfiniteLevelModel::SetLevelCompleted(int levelID, int starsCount) {
    // A replay updates its record instead of adding one; a second record would push CurrentLevel
    // on by one.
    if (InfiniteLevelSaveData* record = RecordOf(levelID)) {
        record->IsCompleted = true;
        record->StarsCollected = std::max(record->StarsCollected, starsCount);
    } else {
        Records().push_back({.LevelID = levelID, .StarsCollected = starsCount, .IsCompleted = true});
    }
    PlayerSave::Instance()->SaveToCloud();
    OnLevelCompleted.Raise({std::string(LevelID::INFINITE_KEY), levelID});
}

int InfiniteLevelModel::GetCollectedStarsCount(int levelID) const {
    const InfiniteLevelSaveData* record = RecordOf(levelID);
    return record ? std::max(record->StarsCollected, 0) : 0;
}

void InfiniteLevelModel::SetCollectedStarsCount(int levelID, int starsCount) {
    // Without a record, nothing is created or saved.
    if (InfiniteLevelSaveData* record = RecordOf(levelID)) {
        record->StarsCollected = starsCount;
        PlayerSave::Instance()->SaveToCloud();
    }
}

int InfiniteLevelModel::GetTotalCollectedStarCount() const {
    return Orvane::Save::Lists::TotalOf(Records(), &InfiniteLevelSaveData::StarsCollected);
}
