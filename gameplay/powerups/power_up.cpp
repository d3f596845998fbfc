/*
 * Runs the life of a power-up button. Loading a level shows or hides it, and the inventory count
 * leads through SetNumberOfUses and UpdateOverlay to one of three overlays. A tap enters
 * TryUsePowerUp, which either plays an ad or goes on to a use and sets Busy. Reactivate clears
 * Busy and lets the overlay follow the count again.
 */
#include "gameplay/powerups/power_up.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "framework/core/delayed_calls.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_controller.h"

namespace {

constexpr float FADE_TIME = 0.25f;
constexpr float HIDE_DELAY = 0.25f;
constexpr float COUNT_DELAY = 1;

} // namespace

void PowerUp::Awake() {
    m_Group = Owner().Ensure<CanvasGroup>();
    m_Animator = Owner().Ensure<Animator>();
    GameManager::OnLoadGameplay.Add(this, &PowerUp::GameplayLoaded);
    GameManager::OnLevelComplete.Add(this, &PowerUp::LevelCompleted);
}

void PowerUp::OnEnable() {
    Listen(PowerUpsController::OnPowerUpUsesSet, [this](PowerUpType type, int uses) { SetNumberOfUses(type, uses); });
    Listen(AdController::Instance()->OnRewardedAdLoaded, &PowerUp::UpdateOverlay);
    Listen(AdController::Instance()->OnRewardedAdClosed, &PowerUp::RewardedAdClosed);
    RefreshCountLater();
}

void PowerUp::GameplayLoaded(const LevelID& level) {
    Busy = false;
    // A hide still waiting from the level before would fade the button out of the new one.
    m_PendingHide.Kill();
    const bool unlocked = IsUnlockedAt(level);
    SetActive(unlocked);
    if (unlocked) {
        RefreshCountLater();
    }
}

bool PowerUp::IsUnlockedAt(const LevelID& level) const {
    const PackagesData& packs = *PersistentData::PackagesData();
    // With the unlock at level 3 of the first pack, level 2 there fails and level 1 of the second
    // pack passes, as does an infinite level anywhere.
    return packs.PackageIndex(UnlockPackageID) < packs.PackageIndex(level.Pack) || level.IsInfinite() ||
           level.Number >= UnlockLevelID;
}

void PowerUp::LevelCompleted() {
    m_PendingHide = DelayedCallsManager::WaitForSeconds(Bind(this, [this] { SetActive(false); }), HIDE_DELAY);
}

void PowerUp::SetActive(bool active) {
    m_Group->Interactable = active;
    // A fade-out cut short must not go on to deactivate a button that is being shown again.
    m_Fade.Kill();
    m_Fade = Tween::To(Prop::Opacity(Owner()), active ? 1 : 0, FADE_TIME);
    if (active) {
        Owner().SetActive(true);
    } else {
        m_Fade.OnComplete(Bind(this, [this] { Owner().SetActive(false); }));
    }
}

void PowerUp::RefreshCountLater() {
    // The inventory is read when the delay ends, so changes made in between are included.
    const auto refresh = [this] { SetNumberOfUses(PowerUpsController::Instance()->GetPowerUpInventory(Type())); };
    DelayedCallsManager::WaitForSeconds(Bind(this, refresh), COUNT_DELAY);
}

void PowerUp::SetNumberOfUses(int uses) {
    NumberOfUses = uses;
    // Reads NumberOfUses, so that is set first. During a use the overlay stays, but the text below
    // still changes.
    UpdateOverlay();
    Text->Content = std::to_string(uses);
}

void PowerUp::SetNumberOfUses(PowerUpType type, int uses) {
    if (type == Type()) {
        SetNumberOfUses(uses);
    }
}

void PowerUp::UpdateOverlay() {
    if (Busy) {
        return;
    }
    if (NumberOfUses > 0) {
        Become(OverlayType::Enabled);
    } else if (AdController::Instance()->IsRewardAdLoaded()) {
        Become(OverlayType::Ad);
        AnalyticsController::Instance->LogRewardedAdOffered(
            {.RewardedAdType = RewardedAdType(), .Amount = NumberOfUses});
    } else {
        Become(OverlayType::Disabled);
    }
}

void PowerUp::Become(OverlayType type) {
    CanUse = type != OverlayType::Disabled;
    SetOverlay(type);
}

void PowerUp::SetOverlay(OverlayType type) {
    for (int i = 0; i < std::ssize(Overlays); ++i) {
        Overlays[i]->SetActive(i == static_cast<int>(type));
    }
}

void PowerUp::TryUsePowerUp() {
    if (!CanUse) {
        return;
    }
    if (NumberOfUses <= 0) {
        AdController::Instance()->ShowRewardVideo({.RewardedAdType = RewardedAdType(), .Reward = Reward});
        return;
    }
    if (PowerUpsController::Instance()->TryUsePowerUp(*this)) {
        m_Animator->SetTrigger(USE_KEY);
    }
    Busy = true;
    // Set directly, since UpdateOverlay does nothing once Busy is true.
    Become(OverlayType::Disabled);
}

void PowerUp::Reactivate() {
    // UpdateOverlay would return early if this came second.
    Busy = false;
    UpdateOverlay();
}

void PowerUp::ReactivateAfter(float seconds) {
    DelayedCallsManager::WaitForSeconds(Bind(this, &PowerUp::Reactivate), seconds);
}

void PowerUp::RewardedAdClosed(const RewardedAdInfo& info) {
    if (info.WatchedCompletely && info.RewardedAdType == RewardedAdType()) {
        // With none left and a Reward of 1, the inventory is set to 1. Granting comes first,
        // because TryUsePowerUp offers another ad while NumberOfUses is 0.
        PowerUpsController::Instance()->SetNumberOfPowerUpInventory(Type(), NumberOfUses + Reward);
        TryUsePowerUp();
    } else {
        UpdateOverlay();
    }
}
