#pragma once
// The result screen of a story level. The fireflies that were caught for the first time fly up to their slots and on
// into the collectibles meter; a rewarded ad offers the missing ones. Every exit goes through the rating request or an
// interstitial.

#include "menus/results/end_level_firefly.h"
#include "menus/results/end_level_screen.h"
#include "menus/results/result_buttons.h"

#include <array>

class CollectiblesMeter;
class FTUEView;

class EndLevelViewController final : public EndLevelScreen {
public:
    static constexpr int SLOTS = 3;

    void OnProceedPressed() override { TryShowAd(InterstitialAction::Proceed); }
    void OnHomePressed() override { TryShowAd(InterstitialAction::Home); }
    void OnRestartPressed() override { TryShowAd(InterstitialAction::Restart); }
    void OnWatchAdPressed();
    void UnlockedCollectibleButtonClicked();
    void OpenPolaroidsScreen();

    void AnimationComplete() override;

    Ref<::WatchAdFireflyButton> WatchAdFireflyButton;
    /// Its parent is the meter area.
    Ref<::CollectiblesMeter> CollectiblesMeter;
    Ref<::UnlockedCollectibleButton> UnlockedCollectibleButton;
    Ref<::CollectiblesMeterButton> CollectiblesMeterButton;
    std::array<Ref<EndLevelFirefly>, SLOTS> Fireflies;
    std::array<Ref<Image>, SLOTS> FireflyMarkers;

    /// With no firefly to wait for, the screen appears this many times as fast.
    float AppearSpeedWithoutFlights = 1;
    bool UnlockCollectibleButtonClicked = false;
    Ref<FTUEView> UnlockedCollectibleFtue;

private:
    void OnEnable() override;
    void Start() override;
    void Prepare() override;
    void OnRewardedClosed(const RewardedAdInfo& info) override;
    void ReportToAnalytics() const override;

    void ActivateFireflies();
    void ActivateButtons();
    Routine PlayArrivalSound(float delay, int count);
    void ShowSlots();
    void PayNewFireflies();
    void FlyInMissingFireflies();
    void SendToBar(EndLevelFirefly& firefly);
    void OnFireflyTweenComplete(EndLevelFirefly& firefly);
    void OnFireflyToBar(EndLevelFirefly& firefly);

    void FillBar(int needed, int collected, int previous);
    void OnCollectiblesMeterFilled();
    void ShowTapHint();
    void PutAwayUnlockedButton();
    void AwaitPolaroidsScreen();
    void OnPolaroidScreenHidden();

    int SavedFireflies() const;
    // Of the element that the meter shows.
    int Needed() const;
    int Paid() const;
    bool IsElementUnlocked() const;
};
