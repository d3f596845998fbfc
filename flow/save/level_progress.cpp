/*
 * Looks up, adds and merges the results of story levels, grouped in packs, and of infinite levels.
 * The story merge depends on its order: PlacesOf maps incoming packs to local positions and
 * appends the missing ones, LevelIndex finds or adds levels by those positions, and only then are
 * levels and packs sorted, since sorting makes the positions stale. Infinite levels need no such
 * index, as their position serves as their ID.
 */
#include "flow/save/level_progress.h"

#include "framework/utils/porthaven_utils.h"

using PorthavenGames::Utils::SemiNumericComparer;

namespace Orvane::Save {

LevelSaveData& LevelPackageSaveData::GetLevel(int levelID) {
    const auto found = std::ranges::find(Levels, levelID, &LevelSaveData::LevelID);
    return found != Levels.end() ? *found : SetLevel(levelID);
}

LevelSaveData& LevelPackageSaveData::SetLevel(int levelID) {
    // The search needs Levels in ascending order. A repeated ID goes after the records that have
    // it already, so GetLevel, which takes the first match, still returns the older one.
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

namespace {

/// The game has a few packs; a stored save with thousands would otherwise push every other line out of the log.
constexpr std::size_t LOGGED_PACKS = 100;

/// The packs' levels by pack and id, the first of each, for one merge. A pack's levels are listed when it is first
/// met. New levels go at the end, and are put in their places once the merge is done, so that a merge is linear in the
/// levels rather than in their square.
class LevelIndex {
public:
    // Holds one state per pack, counted here once: packs must be appended before this is built and
    // not moved while it is in use.
    explicit LevelIndex(std::vector<LevelPackageSaveData>& packs) : m_Packs(packs), m_State(packs.size(), UNSEEN) {}

    LevelSaveData& Get(std::size_t pack, int levelID) {
        std::vector<LevelSaveData>& levels = m_Packs[pack].Levels;
        if (m_State[pack] == UNSEEN) {
            m_State[pack] = SEEN;
            for (std::size_t i = 0; i < levels.size(); ++i) {
                m_At.emplace(Key(pack, levels[i].LevelID), i);
            }
        }
        // The size passed is the position that push_back fills next. For a known key emplace
        // ignores it and gives the stored position. Positions outlast the growth of the levels; a
        // reference returned earlier may not.
        const auto [place, added] = m_At.emplace(Key(pack, levelID), levels.size());
        if (added) {
            levels.push_back({.LevelID = levelID});
            m_State[pack] = GROWN;
        }
        return levels[place->second];
    }

    /// Stable, as when each new level is sorted in as it comes.
    void Sort() {
        // Moves levels, so the positions in m_At no longer hold and Get must not be called
        // afterwards. Packs that gained no level keep their stored order.
        for (std::size_t pack = 0; pack < m_Packs.size(); ++pack) {
            if (m_State[pack] == GROWN) {
                std::ranges::stable_sort(m_Packs[pack].Levels, {}, &LevelSaveData::LevelID);
            }
        }
    }

private:
    enum : std::uint8_t { UNSEEN, SEEN, GROWN };

    // The pack is in the upper 32 bits and the level in the lower: pack 2, level 5 gives
    // 8589934597. The level is cast to 32 bits unsigned first, as a negative ID would otherwise
    // spread its sign over the pack.
    static std::uint64_t Key(std::size_t pack, int levelID) {
        return (static_cast<std::uint64_t>(pack) << 32) | static_cast<std::uint32_t>(levelID);
    }

    std::vector<LevelPackageSaveData>& m_Packs;
    std::vector<std::uint8_t> m_State;
    std::unordered_map<std::uint64_t, std::size_t> m_At;
};

} // namespace

// With local packs A and B and incoming B, C, C, the result is 1, 2, 2: C is new at 2 + 0 the
// first time and found the second time, so it is appended once.
std::vector<std::size_t> LevelPackagesSave::PlacesOf(const LevelPackagesSave& incoming) {
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(LevelPackagesSaveData.size() + incoming.LevelPackagesSaveData.size());
    for (std::size_t i = 0; i < LevelPackagesSaveData.size(); ++i) {
        places.emplace(LevelPackagesSaveData[i].PackageID, i);
    }
    std::vector<std::size_t> result;
    std::vector<std::string_view> added;
    for (const LevelPackageSaveData& pack : incoming.LevelPackagesSaveData) {
        const auto [place, isNew] = places.emplace(pack.PackageID, LevelPackagesSaveData.size() + added.size());
        if (isNew) {
            added.push_back(pack.PackageID);
        }
        result.push_back(place->second);
    }
    // Only now, as the keys above point into the list.
    for (const std::string_view packageID : added) {
        LevelPackagesSaveData.push_back({.PackageID = std::string(packageID)});
    }
    return result;
}

void LevelPackagesSave::Merge(const LevelPackagesSave& incoming) {
    Log::Info("[CloudSave]: {0}", TypeName(typeid(incoming)));
    const std::vector<std::size_t> places = PlacesOf(incoming);
    LevelIndex levels(LevelPackagesSaveData);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const LevelPackageSaveData& incomingPack = incoming.LevelPackagesSaveData[i];
        // The reference holds while levels are added, because PlacesOf has already appended the
        // missing packs.
        LevelPackageSaveData& pack = LevelPackagesSaveData[places[i]];
        if (i < LOGGED_PACKS) {
            Log::Info("[CloudSave]: LevelPack: {0}", Log::Short(pack.PackageID));
        }
        pack.IsUnlocked |= incomingPack.IsUnlocked;
        for (const LevelSaveData& incomingLevel : incomingPack.Levels) {
            LevelSaveData& level = levels.Get(places[i], incomingLevel.LevelID);
            level.FirefliesCollected = std::max(level.FirefliesCollected, incomingLevel.FirefliesCollected);
            level.IsCompleted |= incomingLevel.IsCompleted;
        }
    }
    if (places.size() > LOGGED_PACKS) {
        Log::Info("[CloudSave]: and {0} more packs", places.size() - LOGGED_PACKS);
    }
    levels.Sort();
    SortPacks();
}

void LevelPackagesSave::SortPacks() {
    std::vector<std::pair<SemiNumericComparer::Key, std::size_t>> keys;
    keys.reserve(LevelPackagesSaveData.size());
    for (std::size_t i = 0; i < LevelPackagesSaveData.size(); ++i) {
        keys.emplace_back(SemiNumericComparer::KeyOf(LevelPackagesSaveData[i].PackageID), i);
    }
    // With the position as the last key the order is stable.
    if (std::ranges::is_sorted(keys)) {
        return;
    }
    std::ranges::sort(keys);
    std::vector<LevelPackageSaveData> sorted;
    sorted.reserve(keys.size());
    for (const auto& [key, place] : keys) {
        // Each place occurs once in the keys, so no pack is moved from twice.
        sorted.push_back(std::move(LevelPackagesSaveData[place]));
    }
    LevelPackagesSaveData = std::move(sorted);
}

int InfiniteSaveData::GetLevelIndex(int levelID) const {
    // Save:: is needed, as the member of the same name hides the type.
    const auto found = std::ranges::find(InfiniteLevelSaveData, levelID, &Save::InfiniteLevelSaveData::LevelID);
    return found == InfiniteLevelSaveData.end() ? -1 : static_cast<int>(found - InfiniteLevelSaveData.begin());
}

void InfiniteSaveData::Merge(const InfiniteSaveData& incoming) {
    for (int id = 0; id < std::ssize(incoming.InfiniteLevelSaveData); ++id) {
        const Save::InfiniteLevelSaveData& incomingLevel = incoming.InfiniteLevelSaveData[id];
        // The ID comes from the position; the incoming LevelID is not read. With local levels 0
        // and 1 and 3 incoming records, the first two are raised, and At gives null for 2, which
        // is appended as level 2.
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
