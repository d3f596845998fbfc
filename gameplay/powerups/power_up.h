#pragma once
// The base of the power-up buttons. One shows how many uses are left and whether a tap will use one, offer an ad for
// one, or do nothing. It listens for levels from the moment it wakes, so a hidden button can come back.

#include "gameplay/content/level_id.h"
#include "gameplay/powerups/power_up_type.h"
#include "services/ads/rewarded_ad_info.h"

class PowerUp : public Component {
public:
    /// An index into Overlays.
    enum class OverlayType { Ad = 0, Disabled = 1, Enabled = 2 };

    /// The trigger of its animator, at each use.
    static constexpr std::string_view USE_KEY = "Use";

    virtual PowerUpType Type() const = 0;
    virtual void UpdateOverlay();
    /// What a tap does.
    virtual void TryUsePowerUp();
    /// Ends a use.
    virtual void Reactivate();
    /// The effect, which sees to it that Reactivate follows.
    virtual void UsePowerUp() = 0;

    void SetNumberOfUses(int uses);
    void SetNumberOfUses(PowerUpType type, int uses);
    void SetOverlay(OverlayType type);
    /// Fades the button in or out.
    void SetActive(bool active);

    /// The name under which this button's rewarded ads are asked for and reported.
    std::string RewardedAdType() const { return ToString(Type()) + "PowerUp"; }
    /// Every button hears of every ad. One of its own that was watched to the end grants Reward and uses it at once.
    void RewardedAdClosed(const RewardedAdInfo& info);

    Ref<Engine::Text> Text;
    /// The inventory as last shown.
    int NumberOfUses = 0;
    /// The button shows in every later pack, and in any pack from this level number on.
    std::string UnlockPackageID = "0";
    int UnlockLevelID = 0;
    int Reward = 1;
    /// Whether a tap does something.
    bool CanUse = false;
    std::vector<Ref<Object>> Overlays;

protected:
    void Awake() override;
    void OnEnable() override;

    /// Shows the overlay, and lets taps through unless it is Disabled.
    void Become(OverlayType type);
    void ReactivateAfter(float seconds);

    /// A use is under way, and the overlay stays as it is.
    bool Busy = false;

private:
    void GameplayLoaded(const LevelID& level);
    void LevelCompleted();
    bool IsUnlockedAt(const LevelID& level) const;
    void RefreshCountLater();

    Ref<CanvasGroup> m_Group;
    Ref<Animator> m_Animator;
    Tween m_Fade;
    Tween m_PendingHide;
};
