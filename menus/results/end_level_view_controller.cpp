/*
 * Drives the story result screen: new fireflies fly to their slots, drop into the collectibles
 * meter and may unlock an element of a polaroid. Control passes through animation callbacks, tween
 * events and delayed calls, and the way out stays closed until the last of them is done. The
 * numbers come from LevelEndData and from the level and collectibles models, which the rewarded ad
 * changes midway. LevelEndData.CollectibleIndex names the element the meter shows, and moves on
 * once that element is paid for. Temporary listeners remove themselves when they are called.
 */
#include "menus/results/end_level_view_controller.h"

#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/core/delayed_calls.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/tutorial/ftue_controller.h"
#include "menus/results/end_level_animation.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_controller.h"
#include "story/collectibles/collectibles_meter.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/collectibles_screens.h"

namespace {

constexpr float MARKER_ALPHA = 0.5f;
constexpr float MARKER_FADE_TIME = 0.5f;
/// Also the time from one firefly's leaving to the next one's.
constexpr float TO_BAR_TIME = 0.5f;
constexpr float REWARD_FLIGHT_TIME = 1;
/// By then the polaroids screen covers it.
constexpr float BUTTON_LEAVE_DELAY = 0.5f;

void Play(std::string_view effect) {
    AudioManager::Instance()->Play(effect, SoundType::SFX);
}

} // namespace

void EndLevelViewController::OnEnable() {
    EndLevelScreen::OnEnable();
    Listen(WatchAdFireflyButton->OnClicked, &EndLevelViewController::OnWatchAdPressed);
    Listen(UnlockedCollectibleButton->OnClicked, &EndLevelViewController::UnlockedCollectibleButtonClicked);
    Listen(CollectiblesMeterButton->OnClicked, &EndLevelViewController::OpenPolaroidsScreen);
    // Markers stay hidden until AnimationComplete calls ShowSlots; their positions can be read all
    // the same.
    for (const Ref<Image>& marker : FireflyMarkers) {
        marker->Owner().SetActive(false);
    }
}

/// The camera has yet to rise, and will take the slots with it.
void EndLevelViewController::Start() {
    for (int i = 0; i < SLOTS; ++i) {
        // Adds the camera's rise in advance: a slot at (1, 3) becomes the waypoint (1, 10). This
        // runs once, in Start, because each call appends to the path.
        Fireflies[i]->AddWaypoint(FireflyMarkers[i]->Owner().Position() + EndLevelAnimation::CAMERA_RISE);
    }
}

void EndLevelViewController::Prepare() {
    UnlockCollectibleButtonClicked = false;
    // Comes before the arrival sound is timed, since taking off is what sets a firefly's delay.
    // With the default duration the sound is due after 1.1 + 1 = 2.1 s.
    ActivateFireflies();
    ActivateButtons();
    // The last showing may have been left with a full meter.
    CollectiblesMeter->Animator->SetBool(::CollectiblesMeter::COMPLETE_KEY, false);
    CollectiblesMeter->SetPrevFill(LevelEndData.CollectiblePrevCollected, Needed());
    StartRoutine(PlayArrivalSound(Fireflies[0]->Delay() + Fireflies[0]->Duration(), LevelEndData.CollectedFireflies));
}

void EndLevelViewController::ActivateFireflies() {
    bool anyFlies = false;
    for (int i = 0; i < SLOTS; ++i) {
        // Just the slots gained in this run fly. With 1 firefly before and 3 now, slots 1 and 2
        // fly while slot 0 waits for ShowSlots.
        const bool flies = i >= LevelEndData.PrevCollectedFireflies && i < LevelEndData.CollectedFireflies;
        Fireflies[i]->Owner().SetActive(flies);
        if (flies) {
            Fireflies[i]->ActivateFirefly();
            anyFlies = true;
        }
    }
    // Without flights there is nothing to wait for, so the appearing animation may run at its own
    // speed.
    SetAppearSpeed(anyFlies ? 1 : AppearSpeedWithoutFlights);
    const std::string_view effect = anyFlies ? AudioConsts::FIREFLIES_GOING_UP : AudioConsts::NO_FIREFLIES_END;
    // Waits as long as Appear does, so the sound starts with the animation.
    DelayedCallsManager::WaitForSeconds(Bind(this, [effect] { Play(effect); }), DelayStartUIAnimation);
}

void EndLevelViewController::ActivateButtons() {
    UnlockedCollectibleButton->Hide(true);
    UnlockedCollectibleButton->Owner().SetActive(false);
    if (UnlockedCollectibleFtue) {
        UnlockedCollectibleFtue->Hide();
    }
    // Closed from the start; AnimationComplete or the end of a meter fill opens it.
    CanProceed(false);
    CollectiblesMeter->Owner().Parent()->SetActive(true);

    const int collected = LevelEndData.CollectedFireflies;
    // Both counts must be short of three. A replay that finds 2 where 3 were already collected has
    // nothing left to sell.
    const bool someMissing = collected < SLOTS && LevelEndData.PrevCollectedFireflies < SLOTS;
    if (someMissing && AdController::Instance()->IsRewardAdLoaded()) {
        AnalyticsController::Instance->LogRewardedAdOffered({.RewardedAdType = "Firefly", .Amount = collected});
        WatchAdFireflyButton->SetFree(false);
        WatchAdFireflyButton->Show(true);
    } else {
        WatchAdFireflyButton->Owner().SetActive(false);
    }
}

Routine EndLevelViewController::PlayArrivalSound(float delay, int count) {
    // Counts real time. A count of zero then passes through the tests below in silence.
    co_await RealSeconds(delay);
    if (count == 2) {
        Play(AudioConsts::FIREFLIES_UP_2);
    } else if (count == 3) {
        Play(AudioConsts::FIREFLIES_UP_3);
    } else if (count > 0) {
        Play(AudioConsts::FIREFLIES_UP_1);
    }
}

void EndLevelViewController::AnimationComplete() {
    ShowSlots();
    // No new fireflies means no fill to wait for, so the player may leave now. Otherwise
    // OnCollectiblesMeterFilled opens the way out.
    if (LevelEndData.PrevCollectedFireflies >= LevelEndData.CollectedFireflies) {
        CanProceed(true);
    } else {
        PayNewFireflies();
    }
}

void EndLevelViewController::ShowSlots() {
    // The saved number covers earlier runs as well, so a firefly that did not fly today can still
    // light its slot.
    const int saved = SavedFireflies();
    for (int i = 0; i < SLOTS; ++i) {
        Image& marker = *FireflyMarkers[i];
        marker.Owner().SetActive(true);
        marker.Color = Color::BLACK.WithAlpha(0);
        Tween::To(Prop::Alpha(marker), MARKER_ALPHA, MARKER_FADE_TIME);

        Object& firefly = Fireflies[i]->Owner();
        // Fireflies that flew are active and already in place. The others are set on their slots,
        // and those beyond the saved number stay off, which is how FlyInMissingFireflies later
        // recognises them.
        if (!firefly.ActiveSelf()) {
            firefly.SetPosition(marker.Owner().Position());
            firefly.SetActive(i < saved);
        }
    }
}

void EndLevelViewController::PayNewFireflies() {
    const int first = LevelEndData.PrevCollectedFireflies;
    // Bounded by SLOTS, so a larger count cannot run past the arrays. From a start of zero the
    // fireflies leave at 0, 0.5 and 1 s, and the first lands at 0.5 s, just as the fill begins.
    for (int i = first; i < std::min(LevelEndData.CollectedFireflies, SLOTS); ++i) {
        DelayedCallsManager::WaitForSeconds(Bind(this, [this, i] { SendToBar(*Fireflies[i]); }),
                                            static_cast<float>(i) * TO_BAR_TIME);
    }

    const int previous = LevelEndData.CollectiblePrevCollected;
    // What the element had before plus this run's gain: 8 + 3 - 1 = 10.
    const int total = previous + LevelEndData.CollectedFireflies - first;
    // The needed and paid numbers are read now and carried along, so the delayed fill shows the
    // state at this moment.
    const auto fill = [this, previous, total, needed = Needed(), paid = Paid()] {
        FillBar(needed, paid, previous);
        // When the gain overshoots, the counter shows the full sum: with 9 needed and a total of
        // 10 it is given 10 and 9.
        if (needed < total) {
            CollectiblesMeter->SetCounter(total, needed);
        }
    };
    DelayedCallsManager::WaitForSeconds(Bind(this, fill), TO_BAR_TIME);
}

void EndLevelViewController::SendToBar(EndLevelFirefly& firefly) {
    if (CollectiblesMeter->IsActiveAndEnabled()) {
        // Removing before adding keeps one subscription per firefly, even if an earlier drop was
        // cut off before it reached the bar.
        firefly.OnFireflyToBar.Remove(this, &EndLevelViewController::OnFireflyToBar);
        firefly.OnFireflyToBar.Add(this, &EndLevelViewController::OnFireflyToBar);
        firefly.SendFireflyToBar(CollectiblesMeter->Owner().Position(), TO_BAR_TIME);
    }
}

void EndLevelViewController::OnFireflyToBar(EndLevelFirefly& firefly) {
    firefly.OnFireflyToBar.Remove(this, &EndLevelViewController::OnFireflyToBar);
    CollectiblesMeter->AddFirefly(firefly.Index);
}

void EndLevelViewController::FillBar(int needed, int collected, int previous) {
    if (CollectiblesMeter->Owner().ActiveInHierarchy()) {
        // Subscribed before the fill starts, so its end cannot be missed.
        CollectiblesMeter->OnFillComplete.Add(this, &EndLevelViewController::OnCollectiblesMeterFilled);
        CollectiblesMeter->SetFill(collected, needed, false, previous);
    }
}

void EndLevelViewController::OnCollectiblesMeterFilled() {
    CollectiblesMeter->OnFillComplete.Remove(this, &EndLevelViewController::OnCollectiblesMeterFilled);
    // The fill may end after the screen was hidden; the listener is already removed by then and
    // nothing else should change.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A partly paid element skips the button and the hint and goes straight to opening the way
    // out.
    if (IsElementUnlocked()) {
        CollectiblesMeter->SetCompleted(true);
        UnlockedCollectibleButton->Show();
        CollectiblesMeterButton->Initialize(true);
        if (!PlayerSave::Instance()->ShownCollectiblesUnlockedFTUE()) {
            ShowTapHint();
        }
    }
    CanProceed(true);
}

void EndLevelViewController::ShowTapHint() {
    Object& button = UnlockedCollectibleButton->Owner();
    // The hint is made once and then moved to the button's current position on later showings.
    if (UnlockedCollectibleFtue) {
        UnlockedCollectibleFtue->Show(button.Position());
    } else {
        UnlockedCollectibleFtue = FTUEController::Instance()->ShowTapFTUE(button.Position(), *button.Parent(), true);
    }
}

void EndLevelViewController::UnlockedCollectibleButtonClicked() {
    if (UnlockCollectibleButtonClicked) {
        return;
    }
    // Lets one press through per showing; Prepare clears it, and the analytics report reads it
    // when the screen hides.
    UnlockCollectibleButtonClicked = true;
    // Starts listening before the controller is told of the unlock, so the closing of the
    // polaroids screen is caught.
    AwaitPolaroidsScreen();
    const auto [polaroid, element] = LevelEndData.CollectibleIndex;
    CollectiblesController::Instance()->OnPolaroidElementUnlocked(polaroid, element);
    DelayedCallsManager::WaitForSeconds(Bind(this, &EndLevelViewController::PutAwayUnlockedButton), BUTTON_LEAVE_DELAY);
}

void EndLevelViewController::PutAwayUnlockedButton() {
    // Reached both from the timer and from the closing of the polaroids screen, so it first checks
    // that the button is still there.
    if (UnlockedCollectibleButton->Owner().ActiveSelf()) {
        UnlockedCollectibleButton->Hide();
        CollectiblesMeter->SetCompleted(false);
    }
}

void EndLevelViewController::OpenPolaroidsScreen() {
    AwaitPolaroidsScreen();
    CollectiblesController::Instance()->ShowPolaroidsScreen(true);
}

void EndLevelViewController::AwaitPolaroidsScreen() {
    CanProceed(false);
    if (UnlockedCollectibleFtue) {
        FTUEController::Instance()->HideFTUE(*UnlockedCollectibleFtue);
    }
    // The event belongs to the class and not to one screen, so the handler has to take itself off
    // when it runs.
    CollectiblesController::OnPolaroidsScreenHidden.Add(this, &EndLevelViewController::OnPolaroidScreenHidden);
}

void EndLevelViewController::OnPolaroidScreenHidden() {
    CollectiblesController::OnPolaroidsScreenHidden.Remove(this, &EndLevelViewController::OnPolaroidScreenHidden);
    const CollectiblesModel& model = *CollectiblesModel::Instance();
    // Copied before the index can change, so that the comparison below can tell whether the meter
    // moved to another element.
    const ElementIndex shown = LevelEndData.CollectibleIndex;
    // A mere look at the polaroids must not take the meter off an element that is still being paid for.
    if (Paid() >= Needed()) {
        LevelEndData.CollectibleIndex = model.GetNextCurrent(shown.Polaroid, shown.Element);
    }
    PutAwayUnlockedButton();
    CollectiblesMeterButton->Initialize(model.HasUnlockedElements());
    CollectiblesMeter->Owner().Parent()->SetActive(true);

    const bool movedOn = LevelEndData.CollectibleIndex != shown;
    // If the element is the same, the player may leave at once. If it moved on, the new element's
    // fill has to end first.
    CanProceed(!movedOn);
    if (movedOn) {
        const int needed = model.CurrentNumberOfNeededFirfleies();
        // The new element starts from an empty bar and fills up to whatever has already been paid
        // into it, such as the surplus of the last one.
        CollectiblesMeter->SetPrevFill(0, needed);
        FillBar(needed, model.CurrentNumberOfFireflies(), 0);
    }
}

void EndLevelViewController::OnWatchAdPressed() {
    CanProceed(false);
    // Before the request, whose refusal comes inside the call and brings the button back.
    WatchAdFireflyButton->Hide();
    // Asks for the full three whatever was collected; the base class passes the answer to
    // OnRewardedClosed.
    RequestReward({.RewardedAdType = "Fireflies", .Amount = LevelEndData.CollectedFireflies, .Reward = SLOTS});
}

void EndLevelViewController::OnRewardedClosed(const RewardedAdInfo& info) {
    // An ad broken off pays nothing: the offer comes back and the way out opens again.
    if (!info.WatchedCompletely) {
        WatchAdFireflyButton->Show();
        CanProceed(true);
        return;
    }
    CollectiblesMeter->Owner().Parent()->SetActive(true);
    WatchAdFireflyButton->Owner().SetActive(false);

    // Both are read before the models change. After SetLevelCompleted the saved count would
    // already include the reward, and the step from old to new would be lost.
    const int saved = SavedFireflies();
    const bool alreadyFull = IsElementUnlocked();
    LevelPacksModel::Instance()->SetLevelCompleted(LevelEndData.LevelID.Pack, LevelEndData.LevelID.Number, saved,
                                                   SLOTS);
    ElementIndex paidInto;
    int previous = 0;
    // Given the old and new counts, such as 1 and 3, and hands back in previous where the bar has
    // to start from.
    CollectiblesModel::Instance()->OnLevelCompleted(saved, SLOTS, paidInto, previous);

    FlyInMissingFireflies();
    // Needed and paid are read after the models were updated, so the fill includes the reward. An
    // element that was full already has no fill, and the way out opens directly.
    const auto fill = [this, alreadyFull, previous, needed = Needed(), paid = Paid()] {
        CanProceed(alreadyFull);
        if (!alreadyFull) {
            FillBar(needed, paid, previous);
        }
    };
    // One second of flight and half a second of drop, so the bar moves at 1.5 s, when the doubles
    // land.
    DelayedCallsManager::WaitForSeconds(Bind(this, fill), REWARD_FLIGHT_TIME + TO_BAR_TIME);
}

void EndLevelViewController::FlyInMissingFireflies() {
    Play(AudioConsts::COLLECTIBLES_BAR_FLY);
    for (int i = 0; i < SLOTS; ++i) {
        EndLevelFirefly& firefly = *Fireflies[i];
        // An inactive firefly is a missing one. It starts from the middle of the world, and its
        // arrival sends its double to the bar.
        if (!firefly.Owner().ActiveSelf()) {
            firefly.Owner().SetActive(true);
            firefly.Owner().SetPosition({0, 0});
            firefly.TweenTo(FireflyMarkers[i]->Owner().Position(), REWARD_FLIGHT_TIME);
            firefly.OnTweenFinished.Add(this, &EndLevelViewController::OnFireflyTweenComplete);
        }
    }
}

void EndLevelViewController::OnFireflyTweenComplete(EndLevelFirefly& firefly) {
    firefly.OnTweenFinished.Remove(this, &EndLevelViewController::OnFireflyTweenComplete);
    SendToBar(firefly);
}

void EndLevelViewController::ReportToAnalytics() const {
    AnalyticsController::Instance->LogLevelEndScreen({.StoryID = LevelEndData.LevelID.Pack,
                                                      .LevelID = LevelEndData.LevelID.Number,
                                                      .OverloadPowerupUsed = LevelEndData.OverloadUsed,
                                                      .CompassPowerupUsed = LevelEndData.CompassUsed,
                                                      .FirefliesCollected = LevelEndData.CollectedFireflies,
                                                      .UnlockCollectibleButtonClicked = UnlockCollectibleButtonClicked,
                                                      .PolaroidIndex = LevelEndData.CollectibleIndex.Polaroid,
                                                      .Time = LevelEndData.Time});
}

// Asks the model afresh, so the answer changes once OnRewardedClosed has stored the full count.
int EndLevelViewController::SavedFireflies() const {
    const auto& [pack, number] = LevelEndData.LevelID;
    return LevelPacksModel::Instance()->NumCollectedFirefliesAtLevel(pack, number);
}

int EndLevelViewController::Needed() const {
    const auto [polaroid, element] = LevelEndData.CollectibleIndex;
    return CollectiblesModel::Instance()->NumberOfNeededFireflies(polaroid, element);
}

// Follows CollectibleIndex, as Needed and IsElementUnlocked do: after OnPolaroidScreenHidden moves
// the index, all three speak of the next element.
int EndLevelViewController::Paid() const {
    const auto [polaroid, element] = LevelEndData.CollectibleIndex;
    return CollectiblesModel::Instance()->NumberOfFireflies(polaroid, element);
}

bool EndLevelViewController::IsElementUnlocked() const {
    const auto [polaroid, element] = LevelEndData.CollectibleIndex;
    return CollectiblesModel::Instance()->IsUnlocked(polaroid, element);
}
