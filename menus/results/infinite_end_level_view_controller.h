#pragma once
// The result screen of a generated level. Its stars fly one by one into the player's total, and a rewarded ad offers
// the missing ones. Only going on passes the rating request or an interstitial: home and restart leave at once.

#include "menus/results/end_level_screen.h"
#include "menus/results/result_buttons.h"

class WhispersCountButton;

#include <array>

class InfiniteEndLevelViewController final : public EndLevelScreen {
public:
    enum class AnimState { None = 0, StarMarkers = 1, StarTally = 2, Completed = 3 };

    static constexpr const char* STARS = "Stars";
    static constexpr int MOST_STARS = 3;

    /// The one in the loaded scenes, showing or not.
    static InfiniteEndLevelViewController* Instance();

    void OnProceedPressed() override;
    void OnHomePressed() override { LeaveAtOnce(InterstitialAction::Home); }
    void OnRestartPressed() override { LeaveAtOnce(InterstitialAction::Restart); }
    void OnWatchAdPressed();
    /// False when an ad or another exit is under way. After the whisper that completed the live event it leaves at
    /// once, with neither the rating request nor an interstitial.
    bool ProceedToEndLevel();
    /// The whisper widget has opened the event's message, which comes back through ProceedToEndLevel.
    void OnExcerptScreenOpened() { CanProceed(false); }

    void AnimationComplete() override;

    /// The star cells of the current level.
    int GetTotalStarCount() const;

    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<::WatchAdStarsButton> WatchAdStarsButton;
    /// Shown while the live event runs and its complete message is still to be read.
    Ref<Object> WhisperEventSection;
    Ref<WhispersCountButton> whisperCountButton;
    std::array<Ref<Image>, MOST_STARS> StarMarkers;
    /// Its parent carries the tally's background.
    Ref<Text> TotalStarTally;
    Template<> StarPrefab;
    Ref<Object> starHolder;
    float FadeDuration = 0.25f;

    AnimState State = AnimState::None;
    bool InputLock = false;

private:
    void OnEnable() override;
    void Prepare() override;
    void OnRewardedClosed(const RewardedAdInfo& info) override;
    void ReportToAnalytics() const override;

    void ResetView();
    void ActivateButtons();
    Routine ShowMarkers();
    void SkipStarMarkersAnimation();
    void StartTally(int count, bool afterReward);
    Routine Tally(int count, bool afterReward);
    void LaunchStar(int flight, int marker, int label);
    void StarArrived(int flight, int marker, int label);
    Image& TallyBackground() const { return *TotalStarTally->Owner().Parent()->Get<Image>(); }
    void Log(std::string_view message) const;

    RoutineHandle m_Markers;
    RoutineHandle m_Tally;
    Tween m_Punch;
    /// Whether the whisper widget has been started in this showing: once, by whichever tally gets there first.
    bool m_WhisperStarted = false;
};
