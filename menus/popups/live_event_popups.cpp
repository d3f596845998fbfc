/*
 * Settles a finished live-event message: keeping or skipping its picture, then paying out the
 * power-ups. The close popup hands over to the reward popup through PopUpsManager, while the
 * message itself is driven through EventMessageUIController. Whether the event has paid is kept in
 * the player's save, not in the popup, so a newly built reward popup still knows.
 */
#include "menus/popups/live_event_popups.h"

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/core/delayed_calls.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "menus/popups/pop_ups_manager.h"
#include "story/live_events/event_message_ui.h"

namespace {

constexpr std::string_view GET_REWARD = "Event_Get_Reward";
constexpr float REWARD_EASE_TIME = 1;

} // namespace

// Timed from the tap, keep runs at 0.25 s, the message hides at 1.5 s and the reward opens at 2 s.
// The three calls are scheduled side by side, so only the growing delays keep them in order; the
// picture has to be taken while the message is still up.
void LiveEventClosePopUp::KeepAndGoOn(void (*keep)()) {
    Close();
    // The popup is gone by then, so each step finds its way through the singletons.
    DelayedCallsManager::WaitForSeconds(keep, SCREENSHOT_DELAY);
    DelayedCallsManager::WaitForSeconds([] { EventMessageUIController::Instance()->Hide(); }, HIDE_DELAY);
    DelayedCallsManager::WaitForSeconds([] { PopUpsManager::ShowPopUp(PopUpType::EventReward); }, REWARD_DELAY);
}

void LiveEventClosePopUp::OnSave() {
    KeepAndGoOn([] { EventMessageUIController::Instance()->SaveScreenshot(); });
}

void LiveEventClosePopUp::OnShare() {
    KeepAndGoOn([] { EventMessageUIController::Instance()->SaveAndShareScreenshot(); });
}

void LiveEventClosePopUp::OnClickProceed() {
    Close();
    EventMessageUIController::Instance()->Hide();
    PopUpsManager::ShowPopUp(PopUpType::EventReward);
}

int LiveEventRewardPopUp::Reward(PowerUpType type) {
    const std::vector<PowerUpRewards>& rewards = PersistentData::LiveEventConfigs()->PowerUpRewards;
    const auto found = std::ranges::find(rewards, type, &PowerUpRewards::PowerUpType);
    return found == rewards.end() ? 0 : found->Count;
}

void LiveEventRewardPopUp::OnEnable() {
    MenuPopUp::OnEnable();
    CompassCounter->Content = std::to_string(Reward(PowerUpType::Compass));
    OverloadCounter->Content = std::to_string(Reward(PowerUpType::Overload));
}

void LiveEventRewardPopUp::OnGetRewards() {
    if (!_PlayerSave) {
        _PlayerSave = Orvane::Save::PlayerSave::Instance();
    }
    Orvane::Save::LiveEventSaveData& record = _PlayerSave->LiveEventSaveData();
    // The message may be read and closed again later; the event pays only the first time.
    if (!record.RewardsGranted) {
        PowerUpsController& powerUps = *PowerUpsController::Instance();
        for (const PowerUpType type : {PowerUpType::Compass, PowerUpType::Overload}) {
            // The setter is given a total, not an increase: with 4 in stock and a reward of 3 it
            // gets 7.
            const int inventory = _PlayerSave->PowerUpsSave().GetPowerUpData(type).Inventory;
            powerUps.SetNumberOfPowerUpInventory(type, inventory + Reward(type));
        }
        // Set before the save call, so that the flag goes out together with the new stock.
        record.RewardsGranted = true;
        _PlayerSave->SaveToCloud();
    }
    // Runs whether or not anything was paid, since a message read again must also lead onward.
    EventMessageUIController::Instance()->ScheduleProceedToEndLevel(PROCEED_DELAY,
                                                                    !EventMessageUIController::IsEndScreenShown());
    SoundPlayer->Play(LiveEventSoundData->GetSound(GET_REWARD), false, REWARD_EASE_TIME);
    Close();
}
