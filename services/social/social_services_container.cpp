/*
 * Works out achievement progress from the saved game state, keeps it in a table with one entry per
 * name, and reports it through SocialService. Initialize fills the table from the settings and
 * schedules the first pass; completed levels, polaroids, whispers and cloud syncs lead to further
 * checks. These go through Check, which updates the entry, decides whether the badge is due and
 * sends the report. CheckLbAchSync instead loads the services' records and settles the
 * differences. Initialize has to come first, since a check against an empty table finds no entry
 * and does nothing.
 */
#include "services/social/social_services_container.h"

#include "flow/game/game_manager.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/core/delayed_calls.h"
#include "framework/core/dispatcher.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/game_services/game_services.h"
#include "services/social/social_service.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/collectibles_screens.h"
#include "story/live_events/whisper_controller.h"

#include <map>

using Orvane::Collectibles::CollectiblesController;
using Platform::GameServices;
using Platform::GameServicesSettings;

namespace Orvane {
namespace {

constexpr double COMPLETE = 100;

/// Finishing a story up to its target level.
struct StoryAchievement {
    std::string_view Name;
    LevelID Target;
};

/// Completing so many infinite levels, or collecting so many whispers.
struct CountAchievement {
    std::string_view Name;
    int Target;
};

// The names here and in the tables below must match those in the settings: Check looks them up by
// name and passes over one it does not find.
const StoryAchievement STORY[] = {
    {"First Light", {"t", 4}}, {"Harbour Lights", {"0", 10}}, {"Halfway Up", {"1", 13}},
    {"Top Step", {"1", 30}},   {"Thin Air", {"2", 14}},       {"Lamplighter", {"2", 30}},
};

const CountAchievement INFINITE[] = {
    {"Evening Stroll", 5},    {"Night Owl", 25},  {"Long Way Round", 50},     {"A Hundred Wicks", 100},
    {"Past Midnight", 250},   {"Old Hand", 500},  {"A Thousand Lamps", 1000}, {"Small Hours", 1500},
    {"Nearly Morning", 2500}, {"Daybreak", 5000},
};

/// By polaroid index.
constexpr std::string_view POLAROIDS[] = {"Keepsake", "Familiar Faces", "Shoebox", "Album", "The Whole Picture"};

constexpr CountAchievement WHISPERS = {"Good Listener", 50};

constexpr std::string_view SAVE_ACHIEVEMENT = "Pressed Flower";
constexpr std::string_view SHARE_ACHIEVEMENT = "Pass It On";
constexpr std::string_view LIVE_EVENT_ACHIEVEMENT = "Last Word";

/// Reads the record without making one. The model's own look-ups add what they miss, and a record that only a look
/// made would reach the cloud as progress, for another device to be offered.
bool IsLevelCompleted(const LevelID& level) {
    const auto& packs = PlayerSave::Instance()->LevelPackagesSave().LevelPackagesSaveData;
    const auto pack = std::ranges::find(packs, level.Pack, &Save::LevelPackageSaveData::PackageID);
    if (pack == packs.end()) {
        return false;
    }
    const auto found = std::ranges::find(pack->Levels, level.Number, &Save::LevelSaveData::LevelID);
    return found != pack->Levels.end() && found->IsCompleted;
}

// Not capped: 30 levels against a target of 5 give 600, which Check replaces with 100 because the
// achievement is complete. The target must not be zero.
float Share(int count, int target) {
    return static_cast<float>(count) / static_cast<float>(target) * 100.0f;
}

// Reports straight to the services: no entry changes and no badge is set.
void ReportComplete(std::string_view name) {
    SocialServicesContainer::SocialService().ReportProgress(std::string(name), COMPLETE);
}

} // namespace

PorthavenGames::Social::SocialService& SocialServicesContainer::SocialService() {
    return *PorthavenGames::Social::SocialService::Instance();
}

Save::PlayerSave& SocialServicesContainer::PlayerSave() {
    return *Save::PlayerSave::Instance();
}

void SocialServicesContainer::OnEnable() {
    Listen(GameManager::OnLevelComplete, &SocialServicesContainer::LevelComplete);
    Listen(CollectiblesController::OnPolaroidCompleted, &SocialServicesContainer::PolaroidCompleted);
    Listen(WhisperController::Instance()->OnCollected, &SocialServicesContainer::WhisperCollected);
}

void SocialServicesContainer::Initialize() {
    PhPlayerPrefs::DeleteKey(ACH_DATA);
    // Has to be read before a check runs: the table starts with nothing completed, and without the
    // seen names old achievements would be announced again.
    ReadSeen();
    m_LocalAchievementData.clear();
    for (const Platform::ServiceItem& item : GameServicesSettings::Get().Achievements) {
        // A name repeated in the settings gets a single entry, so Find has one answer.
        if (!Find(item.Name)) {
            m_LocalAchievementData.push_back({.name = item.Name});
        }
    }
    // The kill here and the cancel below let Initialize run again without leaving two first passes
    // or two cloud subscriptions.
    waitForCheck.Kill();
    waitForCheck =
        DelayedCallsManager::WaitForSeconds(Bind(this, &SocialServicesContainer::CheckAchLb), FIRST_CHECK_DELAY);
    m_CloudSync.Cancel();
    m_CloudSync = Save::PlayerSave::OnCloudDataSync.Add(this, &SocialServicesContainer::OnCloudDataSync);
}

void SocialServicesContainer::OnCloudDataSync() {
    // The first pass is still to come, and will see the synced progress.
    if (!waitForCheck.IsActive()) {
        DelayedCallsManager::WaitForSeconds(Bind(this, &SocialServicesContainer::CheckAchLb), SYNC_CHECK_DELAY);
    }
}

void SocialServicesContainer::LevelComplete(const LevelEndData&) {
    CheckLeaderBoard();
    CheckAchievements();
}

void SocialServicesContainer::PolaroidCompleted() {
    CheckPolaroids();
    WriteTable();
}

void SocialServicesContainer::WhisperCollected() {
    const int whispers = PlayerSave().TotalWhisperCollected();
    // 20 whispers of 50 are reported as 40 percent. The entry changes in memory and reaches the
    // preference with the next WriteTable.
    Check(WHISPERS.Name, whispers >= WHISPERS.Target, Share(whispers, WHISPERS.Target));
}

void SocialServicesContainer::UnlockSaveAchievement() {
    ReportComplete(SAVE_ACHIEVEMENT);
}

void SocialServicesContainer::UnlockShareAchievement() {
    ReportComplete(SHARE_ACHIEVEMENT);
}

void SocialServicesContainer::UnlockLiveEventCompletedAchievement() {
    ReportComplete(LIVE_EVENT_ACHIEVEMENT);
}

void SocialServicesContainer::CheckAchLb() {
    // OnCloudDataSync takes an active handle to mean that the first pass is still due, so it is
    // dropped as the pass begins.
    waitForCheck = Tween();
    CheckAchievements();
    CheckLeaderBoard();
}

AchievmentsData* SocialServicesContainer::Find(std::string_view name) {
    const auto found = std::ranges::find(m_LocalAchievementData, name, &AchievmentsData::name);
    return found == m_LocalAchievementData.end() ? nullptr : &*found;
}

void SocialServicesContainer::Check(std::string_view name, bool completed, float percent) {
    AchievmentsData* entry = Find(name);
    if (!entry) {
        return;
    }
    // Read before the entry is overwritten, since the badge depends on the change from open to
    // completed.
    const bool wasCompleted = entry->isCompleted;
    entry->isCompleted = completed;
    entry->percentCompleted = completed ? COMPLETE : percent;
    // After a restart the table holds no completions, so old achievements make that change again
    // on the first pass; m_Seen is what keeps them quiet. Once true, the flag stays until
    // MarkSeen.
    HasJustUnlocked = HasJustUnlocked || (completed && !wasCompleted && !m_Seen.contains(entry->name));
    if (HasJustUnlocked) {
        OnAchievementUnlocked.Raise();
    }
    SocialService().ReportProgress(entry->name, entry->percentCompleted);
}

void SocialServicesContainer::CheckAchievements() {
    const LevelPacksModel& story = *LevelPacksModel::Instance();
    for (const StoryAchievement& achievement : STORY) {
        const LevelID& target = achievement.Target;
        // The target level alone decides completion; the share only counts before that. With 12
        // levels completed and a total of 40 for the target, 30 percent is reported, and 100 as
        // soon as the target level is done.
        Check(achievement.Name, IsLevelCompleted(target),
              Share(story.NumCompletedLevels(), story.TotalLevelCount(target)));
    }
    const int levels = InfiniteLevelModel::Instance()->GetTotalCompletedLevels();
    for (const CountAchievement& achievement : INFINITE) {
        Check(achievement.Name, levels >= achievement.Target, Share(levels, achievement.Target));
    }
    CheckPolaroids();
    WriteTable();
}

void SocialServicesContainer::CheckPolaroids() {
    const CollectiblesModel& model = *CollectiblesModel::Instance();
    for (int p = 0; p < std::ssize(POLAROIDS); ++p) {
        // The model makes a record for any polaroid that it is asked about.
        const bool saved = p < model.NumberOfPolaroids();
        // An element count of zero would make Share divide zero by zero, so the check below passes
        // 0 percent instead. Of 4 elements, 3 revealed give 75.
        const int elements = saved ? model.NumberOfElements(p) : 0;
        Check(POLAROIDS[p], saved && model.GetPolaroidState(p) == Save::PolaroidState::Completed,
              elements == 0 ? 0.0f : Share(model.NumberOfRevealedElements(p), elements));
    }
}

void SocialServicesContainer::CheckLeaderBoard() {
    SocialService().ReportScore(InfiniteLevelModel::Instance()->GetTotalCollectedStarCount(), std::string(LEADERBOARD));
}

void SocialServicesContainer::WriteTable() const {
    PhPlayerPrefs::SetString(ACH_DATA, Json::Write(AchievmentsDataBucket{.data = m_LocalAchievementData}));
}

void SocialServicesContainer::ReadSeen() {
    // Cleared first, so an empty or unreadable preference leaves no seen names.
    m_Seen.clear();
    const std::string text = PhPlayerPrefs::GetString(ACH_SEEN);
    if (text.empty()) {
        return;
    }
    try {
        for (std::string& name : Json::Read<AchievementsSeen>(text).names) {
            m_Seen.insert(std::move(name));
        }
    } catch (const JsonError& error) {
        // At worst the badge announces an achievement that the player has seen before.
        Log::Warning(
            "<SocialServicesContainer> Set aside the {0} bytes of seen achievements, which cannot be read: {1}",
            text.size(), error.what());
    }
}

void SocialServicesContainer::MarkSeen() {
    HasJustUnlocked = false;
    // Until the first pass the table knows nothing, and what was seen before stays seen.
    for (const AchievmentsData& entry : m_LocalAchievementData) {
        if (entry.isCompleted) {
            m_Seen.insert(entry.name);
        }
    }
    PhPlayerPrefs::SetString(ACH_SEEN, Json::Write(AchievementsSeen{.names = {m_Seen.begin(), m_Seen.end()}}));
}

void SocialServicesContainer::CheckLbAchSync() {
    SyncAchievements();
    SyncLeaderBoard();
}

void SocialServicesContainer::SyncAchievements() {
    const auto loaded = [self = Ref(this)](std::vector<GameServices::Achievement> theirs, std::string error) {
        // The services may answer on a thread of their own.
        DispatcherHelper::InvokeAsync([self, theirs = std::move(theirs), error = std::move(error)] {
            // An error must not pass for an empty list, or Reconcile would take it that the
            // services know nothing and report all progress again. The reference is tested because
            // the container may be gone by the time the answer arrives.
            if (!error.empty()) {
                Log::Warning("<SocialServicesContainer> No achievements to compare: {0}", error);
            } else if (self) {
                self->Reconcile(theirs);
            }
        });
    };
    GameServices::Current().LoadAchievements(loaded);
}

void SocialServicesContainer::Reconcile(const std::vector<GameServices::Achievement>& loaded) {
    std::map<std::string, GameServices::Achievement> byId;
    for (const GameServices::Achievement& achievement : loaded) {
        if (!achievement.Id.empty()) {
            // Of several records with one id, the first is kept.
            byId.try_emplace(achievement.Id, achievement);
        }
    }
    bool changed = false;
    for (AchievmentsData& entry : m_LocalAchievementData) {
        const std::string id = GameServicesSettings::Get().AchievementId(entry.name);
        if (id.empty()) {
            continue;
        }
        const auto found = byId.find(id);
        // The call comes first in the ||; with changed in front, the first change would keep the
        // remaining entries from being reconciled.
        changed = (found == byId.end() ? Reconcile(entry, nullptr) : Reconcile(entry, &found->second)) || changed;
    }
    if (changed) {
        WriteTable();
    }
}

bool SocialServicesContainer::Reconcile(AchievmentsData& entry, const GameServices::Achievement* theirs) {
    // With no record on the other side, local progress is sent and the entry stays as it is, so
    // there is nothing to write.
    if (!theirs) {
        if (entry.isCompleted || entry.percentCompleted > 0) {
            SocialService().ReportProgress(entry.name, entry.isCompleted ? COMPLETE : entry.percentCompleted);
        }
        return false;
    }
    // A completion known to the services is taken over without going through Check, so no badge is
    // set for it here.
    if (theirs->Completed && !entry.isCompleted) {
        entry.percentCompleted = COMPLETE;
        entry.isCompleted = true;
        return true;
    }
    // The higher percentage wins: 40 here against 70 there makes the entry 70 and returns true; 70
    // here against 40 there sends 70 and returns false. Equal values do nothing.
    if (!theirs->Completed && entry.isCompleted) {
        ReportComplete(entry.name);
    } else if (theirs->Percent > entry.percentCompleted) {
        entry.percentCompleted = theirs->Percent;
        return true;
    } else if (entry.percentCompleted > theirs->Percent) {
        SocialService().ReportProgress(entry.name, entry.percentCompleted);
    }
    return false;
}

void SocialServicesContainer::SyncLeaderBoard() {
    const std::string id = GameServicesSettings::Get().LeaderboardId(LEADERBOARD);
    if (id.empty()) {
        return;
    }
    GameServices::Current().LoadScore(id, [](std::optional<std::int64_t> score, const std::string& error) {
        DispatcherHelper::InvokeAsync([score, error] {
            // Stars are counted when the answer is handled, so those gathered meanwhile are
            // included. 120 there against 150 here reports 150; a higher score there, an error or
            // no score sends nothing.
            const int stars = InfiniteLevelModel::Instance()->GetTotalCollectedStarCount();
            if (error.empty() && score && *score < stars) {
                SocialService().ReportScore(stars, std::string(LEADERBOARD));
            }
        });
    });
}

} // namespace Orvane
