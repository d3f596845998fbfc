#pragma once
// The game's achievements and its one leaderboard. Progress is worked out afresh from the story, infinite, polaroid and
// whisper state at set moments, and reported every time whether it changed or not: the services keep the best of it.
// The table starts at nothing with every run; which completed achievements the player has already been shown is kept
// apart, so that only those earned since the achievements were last opened are announced, across restarts.

#include "flow/game/level_end_data.h"
#include "framework/core/scene_singleton.h"
#include "platform/game_services/game_services.h"

#include <set>

namespace PorthavenGames::Social {
class SocialService;
}
namespace Orvane::Save {
class PlayerSave;
}

namespace Orvane {

struct AchievmentsData {
    /// As in the game-services settings.
    std::string name;
    /// 0 to 100.
    double percentCompleted = 0;
    bool isCompleted = false;

    RECORD_FIELDS(name, percentCompleted, isCompleted)
};

struct AchievmentsDataBucket {
    std::vector<AchievmentsData> data;

    RECORD_FIELDS(data)
};

/// The completed achievements that the player had when the achievements were last opened.
struct AchievementsSeen {
    std::vector<std::string> names;

    RECORD_FIELDS(names)
};

class SocialServicesContainer : public SceneSingleton<SocialServicesContainer> {
public:
    /// The preference that holds the table's JSON after each pass. Nothing reads it back.
    static constexpr std::string_view ACH_DATA = "ACHIEVEMENT_DATA";
    /// The preference that holds the JSON of AchievementsSeen.
    static constexpr std::string_view ACH_SEEN = "ACHIEVEMENTS_SEEN";
    static constexpr float FIRST_CHECK_DELAY = 10;
    static constexpr float SYNC_CHECK_DELAY = 5;
    static constexpr std::string_view LEADERBOARD = "Stars Gathered";

    /// An achievement has been completed since the player last opened the achievements; the menu's badge follows it.
    bool HasJustUnlocked = false;
    /// The player has opened the achievements: whatever is completed now is no longer news, in this run or the next.
    void MarkSeen();
    /// After every single check while HasJustUnlocked holds.
    static inline Event<> OnAchievementUnlocked;

    void Initialize();
    void LevelComplete(const LevelEndData& data);
    void PolaroidCompleted();
    /// For each whisper collected in a live event.
    void WhisperCollected();

    // The live event's own achievements, reported once, when their moment comes.
    void UnlockSaveAchievement();
    void UnlockShareAchievement();
    void UnlockLiveEventCompletedAchievement();

    /// Every achievement but the whispers', then the leaderboard.
    void CheckAchLb();
    /// Brings the table and the services' own record level with each other, whichever is ahead.
    void CheckLbAchSync();

    /// In the order of the settings, one entry a name.
    const std::vector<AchievmentsData>& LocalAchievementData() const { return m_LocalAchievementData; }

    static PorthavenGames::Social::SocialService& SocialService();
    static Save::PlayerSave& PlayerSave();

private:
    void OnEnable() override;

    AchievmentsData* Find(std::string_view name);
    /// One check: the new state of the entry, and its report.
    void Check(std::string_view name, bool completed, float percent);
    void CheckAchievements();
    void CheckPolaroids();
    void CheckLeaderBoard();
    void WriteTable() const;
    void ReadSeen();
    void OnCloudDataSync();
    void SyncAchievements();
    void Reconcile(const std::vector<Platform::GameServices::Achievement>& loaded);
    /// True when the entry has changed. `theirs` is none when the services have no record of it.
    bool Reconcile(AchievmentsData& entry, const Platform::GameServices::Achievement* theirs);
    void SyncLeaderBoard();

    std::vector<AchievmentsData> m_LocalAchievementData;
    std::set<std::string, std::less<>> m_Seen;
    /// The first pass after the start, until it has run.
    Tween waitForCheck;
    Subscription m_CloudSync;
};

} // namespace Orvane

using Orvane::SocialServicesContainer;
