#pragma once
// The popups that close a complete live-event message: one offers to keep a picture of it first, the other pays the
// event's rewards, once per event, however it is closed.

#include "framework/sound/player.h"
#include "gameplay/powerups/power_up_type.h"
#include "menus/popups/popups.h"

namespace Orvane::Save {
class PlayerSave;
}

class LiveEventClosePopUp final : public MenuPopUp {
public:
    // From the tap, on unscaled time.
    static constexpr float SCREENSHOT_DELAY = 0.25f;
    static constexpr float HIDE_DELAY = 1.5f;
    static constexpr float REWARD_DELAY = 2;

    void OnSave();
    void OnShare();
    void OnClickProceed();

private:
    /// Closes, and then takes the picture, hides the message and brings the rewards, each in its time.
    void KeepAndGoOn(void (*keep)());
};

class LiveEventRewardPopUp final : public MenuPopUp {
public:
    static constexpr float PROCEED_DELAY = 0.25f;

    /// Survives the popup, so that the sound is heard out.
    Ref<Player> SoundPlayer;
    const SoundData* LiveEventSoundData = nullptr;
    Ref<Orvane::Save::PlayerSave> _PlayerSave;
    Ref<Text> CompassCounter;
    Ref<Text> OverloadCounter;

    /// The first of the event's rewards of that type; 0 when it has none.
    static int Reward(PowerUpType type);

    void OnGetRewards();
    void OnDismissButtonClicked() { OnGetRewards(); }

private:
    void OnEnable() override;
    void OnSystemBackHandler() override { OnGetRewards(); }
};

LiveEventClosePopUp& BuildLiveEventClosePopUp(Object& root);
LiveEventRewardPopUp& BuildLiveEventRewardPopUp(Object& root);
