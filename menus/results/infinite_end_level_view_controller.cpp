/*
 * Runs the ending of a generated level as a chain: OnEnable clears what the last showing left,
 * Prepare shows the total without this level's stars, and AnimationComplete leads through
 * ShowMarkers to Tally. Tally launches the stars and moves on, and their landings bring the number
 * up. A rewarded ad watched to its end raises the count in InfiniteLevelModel and runs Tally again
 * for the rest. State decides what a press on proceed does. The model has to hold the new count
 * before a tally starts, since the tally works backwards from it.
 */
#include "menus/results/infinite_end_level_view_controller.h"

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/save/player_save.h"
#include "framework/motion/paths.h"
#include "framework/sound/audio_manager.h"
#include "framework/ui/theme.h"
#include "gameplay/content/gameplay_data.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_controller.h"
#include "story/live_events/whisper_controller.h"
#include "story/live_events/whispers_count_button.h"

#include <algorithm>

namespace {

/// In the world.
struct StarFlight {
    Vec2 Start;
    Vec2 Control;
    float Seconds;
};
// Indexed by flight number, so there must be an entry for each of the MOST_STARS. The times rise
// by half a second, which lands the stars in order and keeps the labels climbing.
constexpr StarFlight FLIGHTS[] = {{{-1, -5}, {-5, 5}, 1.5f}, {{0, -5}, {2, 5}, 2}, {{1, -5}, {5, 5}, 2.5f}};
// Local to the star holder, unlike the points above.
constexpr Vec2 STAR_BIRTHPLACE{100, -1600};

constexpr float PUNCH = 0.2f;
constexpr float PUNCH_TIME = 0.3f;
constexpr float PROCEED_DELAY = 2;
/// Before the whisper widget counts in this level's excerpt: longer when stars are still flying.
constexpr float WHISPER_DELAY = 0.5f;
// Counted from the end of the tally's fade-in, not from the launch.
constexpr float WHISPER_DELAY_AFTER_STARS = 2;

} // namespace

InfiniteEndLevelViewController* InfiniteEndLevelViewController::Instance() {
    return Scenes::Find<InfiniteEndLevelViewController>(Search::All);
}

void InfiniteEndLevelViewController::OnEnable() {
    EndLevelScreen::OnEnable();
    Listen(WatchAdStarsButton->OnClicked, &InfiniteEndLevelViewController::OnWatchAdPressed);
    Listen(WhispersCountButton::OnExcerptScreenOpened, &InfiniteEndLevelViewController::OnExcerptScreenOpened);
    // A successful exit leaves this set, and a reused screen would then ignore the proceed button.
    InputLock = false;
    ResetView();
    CanvasGroup->Interactable = true;
    CanvasGroup->BlocksRaycasts = true;
}

void InfiniteEndLevelViewController::ResetView() {
    // Stars of the last showing that never arrived.
    starHolder->DestroyChildrenNow();
    for (const Ref<Image>& marker : StarMarkers) {
        marker->Color = Color::WHITE.WithAlpha(0);
    }
    const LiveEventConfigs& event = *PersistentData::LiveEventConfigs();
    WhisperEventSection->SetActive(event.IsRunning() &&
                                   !PlayerSave::Instance()->LiveEventSaveData().ShownCompleteMessage);
    // Just the alpha goes: Prepare brings back the number, and Tally fades in the background
    // behind it.
    TallyBackground().Color = TallyBackground().Color.WithAlpha(0);
    TotalStarTally->Color = Color::WHITE.WithAlpha(0);
    State = AnimState::None;
    m_WhisperStarted = false;
}

void InfiniteEndLevelViewController::Prepare() {
    // The model's total already includes this level. With a total of 50 and 2 stars caught here,
    // the screen opens at 48.
    const int before = InfiniteLevelModel::Instance()->GetTotalCollectedStarCount() - LevelEndData.CollectedStars;
    TotalStarTally->Color = Color::WHITE;
    TotalStarTally->Content = std::to_string(before);
    ActivateButtons();
}

void InfiniteEndLevelViewController::ActivateButtons() {
    const int total = GetTotalStarCount();
    const bool someMissing = LevelEndData.CollectedStars < total;
    Log(fmt::format("totalStarCount {0}\ndata.CollectedStars < totalStarCount {1}", total,
                    someMissing ? "True" : "False"));
    if (someMissing && AdController::Instance()->IsRewardAdLoaded()) {
        WatchAdStarsButton->Show(true);
    } else {
        WatchAdStarsButton->Owner().SetActive(false);
    }
    CanProceed(false);
}

int InfiniteEndLevelViewController::GetTotalStarCount() const {
    const auto& cells = PersistentData::GameplayData()->GridData.NodeData;
    const int total = static_cast<int>(std::ranges::count(cells, NodeType::Star, &NodeData::Type));
    Log(fmt::format("Returning totalStarCount {0}", total));
    return total;
}

void InfiniteEndLevelViewController::AnimationComplete() {
    m_Markers = StartRoutine(ShowMarkers());
}

Routine InfiniteEndLevelViewController::ShowMarkers() {
    // A press that comes before the tally has started finds this state and takes the skip.
    State = AnimState::StarMarkers;
    SetPointerEnabled(true);
    co_await NextFrame();
    StartTally(LevelEndData.CollectedStars, false);
}

void InfiniteEndLevelViewController::SkipStarMarkersAnimation() {
    // Otherwise the waiting routine would start the tally a second time.
    m_Markers.Stop();
    for (const Ref<Image>& marker : StarMarkers) {
        Tween::To(Prop::Alpha(*marker), 0, FadeDuration);
    }
    WatchAdStarsButton->Hide();
    StartTally(LevelEndData.CollectedStars, false);
}

void InfiniteEndLevelViewController::StartTally(int count, bool afterReward) {
    // Ends the old routine's remaining steps; stars it has launched fly on by their own tweens.
    m_Tally.Stop();
    m_Tally = StartRoutine(Tally(count, afterReward));
}

/// The stars arrive after this has moved on: their labels bring the text to its final value.
Routine InfiniteEndLevelViewController::Tally(int count, bool afterReward) {
    State = AnimState::StarTally;
    const int flying = std::min(count, MOST_STARS);
    // Counts back from the final total. Say 1 star of 3 was caught for a total of 49 and an ad
    // gave the other 2: the model says 51, the text starts at 49, markers 1 and 2 light up and the
    // labels read 50 and 51.
    const int before = InfiniteLevelModel::Instance()->GetTotalCollectedStarCount() - flying;
    const int firstMarker = afterReward ? LevelEndData.CollectedStars : 0;
    TotalStarTally->Content = std::to_string(before);
    for (int i = 0; i < flying; ++i) {
        LaunchStar(i, firstMarker + i, before + i + 1);
    }

    if (afterReward || count == GetTotalStarCount()) {
        WatchAdStarsButton->Hide();
    } else {
        WatchAdStarsButton->Show(true);
    }
    State = AnimState::Completed;
    Tween::To(Prop::Alpha(TallyBackground()), 1, FadeDuration);
    AudioManager::Instance()->Play(AudioConsts::TOTAL_STAR, SoundType::SFX);
    co_await Seconds(FadeDuration);
    // A rewarded tally that cut the first one short before this point counts the widget in in its place.
    if (!std::exchange(m_WhisperStarted, true) && WhisperEventSection->ActiveSelf()) {
        whisperCountButton->StartAnimation(count == 0 ? WHISPER_DELAY : WHISPER_DELAY_AFTER_STARS);
    }
    co_await Seconds(PROCEED_DELAY);
    CanProceed(true);
}

void InfiniteEndLevelViewController::LaunchStar(int flight, int marker, int label) {
    Object& star = StarPrefab.Instantiate(*starHolder);
    star.SetLocalPosition(STAR_BIRTHPLACE);
    const auto [start, control, seconds] = FLIGHTS[flight];
    BeizerCurve::DOBeizerMove(star, seconds, start, starHolder->Position(), control, Ease::Linear)
        .OnComplete(Bind(this, [this, flight, marker, label, arrived = Ref(&star)] {
            arrived->Destroy();
            // The star goes in either case, but a screen that has been switched off gets no punch,
            // number or sound.
            if (IsActiveAndEnabled()) {
                StarArrived(flight, marker, label);
            }
        }));
}

void InfiniteEndLevelViewController::StarArrived(int flight, int marker, int label) {
    Object& tally = TallyBackground().Owner();
    // A punch cut off midway leaves the tally off its size, so the scale is put back before the
    // next one.
    m_Punch.Kill();
    tally.SetScale(1);
    m_Punch = Tween::Punch(Prop::Scale(tally), PUNCH, PUNCH_TIME, 1);
    TotalStarTally->Content = std::to_string(label);
    // Rewarded markers count on from the stars already caught, so a level with more than three
    // star cells can run past the last image: with 4 caught, the first rewarded marker is 4.
    if (marker < MOST_STARS) {
        Tween::To(Prop::Color(*StarMarkers[marker]), Theme::LAMP, FadeDuration);
    }
    AudioManager::Instance()->Play(fmt::format("Star_{0}", flight + 1), SoundType::SFX);
}

void InfiniteEndLevelViewController::OnProceedPressed() {
    if (State == AnimState::StarMarkers) {
        SkipStarMarkersAnimation();
    } else if (State == AnimState::Completed && !InputLock) {
        // A refused exit leaves the lock open, and the player can press again.
        InputLock = ProceedToEndLevel();
    }
}

bool InfiniteEndLevelViewController::ProceedToEndLevel() {
    const auto& whispers = WhisperController::Instance()->Model;
    const bool completingWhisper = whispers && whispers->LastWhisperCollectedIndexInLevel() >= 0 &&
                                   PlayerSave::Instance()->LiveEventSaveData().HasCompleted;
    return completingWhisper ? LeaveAtOnce(InterstitialAction::Proceed) : TryShowAd(InterstitialAction::Proceed);
}

void InfiniteEndLevelViewController::OnWatchAdPressed() {
    const int total = GetTotalStarCount();
    // With 1 star of 3 the reward is 2, the number that OnRewardedClosed then lets fly.
    if (RequestReward({.RewardedAdType = STARS, .Amount = total, .Reward = total - LevelEndData.CollectedStars})) {
        WatchAdStarsButton->Hide();
    }
}

void InfiniteEndLevelViewController::OnRewardedClosed(const RewardedAdInfo& info) {
    if (!info.WatchedCompletely) {
        // The tally may have ended behind the ad, where it could not open the way out.
        CanProceed(true);
        return;
    }
    // Comes before StartTally, which reads the new total from the model. LevelEndData keeps the
    // old count, and Tally needs that to find the first unlit marker.
    InfiniteLevelModel::Instance()->SetCollectedStarsCount(LevelEndData.LevelID.Number, GetTotalStarCount());
    StartTally(info.Reward, true);
    WatchAdStarsButton->Owner().SetActive(false);
    CanProceed(false);
}

void InfiniteEndLevelViewController::ReportToAnalytics() const {
    // These are the stars as the level ended; those gained through an ad are not added to the
    // figure.
    AnalyticsController::Instance->LogLevelEndScreen({.StoryID = LevelEndData.LevelID.Pack,
                                                      .LevelID = LevelEndData.LevelID.Number,
                                                      .OverloadPowerupUsed = LevelEndData.OverloadUsed,
                                                      .CompassPowerupUsed = LevelEndData.CompassUsed,
                                                      .StarsCollected = LevelEndData.CollectedStars,
                                                      .Time = LevelEndData.Time});
}

void InfiniteEndLevelViewController::Log(std::string_view message) const {
    Engine::Log::Info("<{0}> {1}", "InfiniteEndLevelViewController", message);
}
