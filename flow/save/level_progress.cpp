#include "flow/save/level_progress.h"

#include "framework/utils/porthaven_utils.h"

using PorthavenGames::Utils::SemiNumericComparer;

namespace Orvane::Save {

LevelSaveData& LevelPackageSaveData::GetLevel(int levelID) {
    const auto found = std::ranges::find(Levels, levelID, &LevelSaveData::LevelID);
    return found != Levels.end() ? *found : SetLevel(levelID);
}

LevelSaveData& LevelPackageSaveData::SetLevel(int levelID) {
    const auto place = std::ranges::upper_bound(Levels, levelID, {}, &LevelSaveData::LevelID);
    return *Levels.insert(place, LevelSaveData{.LevelID = levelID});
}

LevelPackageSaveData& LevelPackagesSave::GetPack(std::string_view packageID) {
    const auto found = std::ranges::find(LevelPackagesSaveData, packageID, &LevelPackageSaveData::PackageID);
    if (found != LevelPackagesSaveData.end()) {
        return *found;
    }
    return LevelPackagesSaveData.emplace_back(LevelPackageSaveData{.PackageID = std::string(packageID)});
}

void LevelPackagesSave::Merge(const LevelPackagesSave& incoming) {
    Log::Info("[CloudSave]: {0}", TypeName(typeid(incoming)));
    for (const LevelPackageSaveData& incomingPack : incoming.LevelPackagesSaveData) {
        LevelPackageSaveData& pack = GetPack(incomingPack.PackageID);
        Log::Info("[CloudSave]: LevelPack: {0}", pack.PackageID);
        pack.IsUnlocked |= incomingPack.IsUnlocked;
        for (const LevelSaveData& incomingLevel : incomingPack.Levels) {
            LevelSaveData& level = pack.GetLevel(incomingLevel.LevelID);
            level.FirefliesCollected = std::max(level.FirefliesCollected, incomingLevel.FirefliesCollected);
            level.IsCompleted |= incomingLevel.IsCompleted;
        }
    }
    std::ranges::stable_sort(LevelPackagesSaveData, [](const auto& a, const auto& b) {
        return SemiNumericComparer::Compare(a.PackageID, b.PackageID) < 0;
    });
}

int InfiniteSaveData::GetLevelIndex(int levelID) const {
    const auto found = std::ranges::find(InfiniteLevelSaveData, levelID, &Save::InfiniteLevelSaveData::LevelID);
    return found == InfiniteLevelSaveData.end() ? -1 : static_cast<int>(found - InfiniteLevelSaveData.begin());
}

void InfiniteSaveData::Merge(const InfiniteSaveData& incoming) {
    for (int id = 0; id < std::ssize(incoming.InfiniteLevelSaveData); ++id) {
        const Save::InfiniteLevelSaveData& incomingLevel = incoming.InfiniteLevelSaveData[id];
        Save::InfiniteLevelSaveData* level = Lists::At(InfiniteLevelSaveData, id);
        if (level && level->LevelID == id) {
            level->StarsCollected = std::max(level->StarsCollected, incomingLevel.StarsCollected);
            level->IsCompleted |= incomingLevel.IsCompleted;
        } else {
            InfiniteLevelSaveData.push_back({id, incomingLevel.StarsCollected, incomingLevel.IsCompleted});
        }
    }
    Log::Info("");
}

} // namespace Orvane::Save
