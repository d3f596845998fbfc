/*
 * Turns a popup type, or a set of texts, into a live popup under the shared canvas. Each opening
 * pairs a template path with the builder that makes it, and the result becomes CurrentPopUp.
 * Opening a popup does not close the one before it.
 */
#include "menus/popups/pop_ups_manager.h"

#include "menus/popups/live_event_begin_popup.h"
#include "menus/popups/live_event_popups.h"
#include "menus/popups/popup_builders.h"

// Searched for when first needed and then kept. The result is used without a test, so a
// PopUpsCanvas must be in a scene before a popup is opened.
Object& PopUpsManager::PopUpsCanvas() {
    if (!_PopUpsCanvas) {
        _PopUpsCanvas = Scenes::Find<::PopUpsCanvas>();
    }
    return _PopUpsCanvas->Owner();
}

PopUp* PopUpsManager::ShowPopUp(PopUpType type) {
    switch (type) {
    case PopUpType::Quit:
        CurrentPopUp = &Instantiate("Popups/Quit_Popup", PopUpsCanvas(), BuildQuitPopup);
        break;
    case PopUpType::CloudSave:
        CurrentPopUp = &Instantiate("Popups/Cloud_Load_Popup", PopUpsCanvas(), BuildCloudLoadPopup);
        break;
    case PopUpType::InfiniteUnlock:
        CurrentPopUp = &Instantiate("Popups/InfiniteUnlocked_Popup", PopUpsCanvas(), BuildInfiniteUnlockedPopUp);
        break;
    case PopUpType::EventBegin:
        CurrentPopUp = &Instantiate("Popups/Event_Begin_Popup", PopUpsCanvas(), BuildLiveEventBeginPopUp);
        break;
    case PopUpType::EventClose:
        CurrentPopUp = &Instantiate("Popups/Event_Close_Popup", PopUpsCanvas(), BuildLiveEventClosePopUp);
        break;
    case PopUpType::EventReward:
        CurrentPopUp = &Instantiate("Popups/Event_Reward_Popup", PopUpsCanvas(), BuildLiveEventRewardPopUp);
        break;
    // Clears CurrentPopUp too, even if an earlier popup is still open. Callers that use the result
    // have to allow for null.
    default:
        CurrentPopUp = nullptr;
    }
    return CurrentPopUp;
}

PopUp* PopUpsManager::ShowInfoPopUp(const std::string& title, const std::string& info, const std::string& button) {
    InfoPopUp& popup = Instantiate("Popups/PopUp_Info", PopUpsCanvas(), BuildInfoPopUp);
    popup.Initialize(title, info, button);
    CurrentPopUp = &popup;
    return &popup;
}

PopUp* PopUpsManager::ShowInfoPopUp(const std::string& info, const std::string& button) {
    // Same template as with a title; the shorter Initialize hides the title and its diamond.
    InfoPopUp& popup = Instantiate("Popups/PopUp_Info", PopUpsCanvas(), BuildInfoPopUp);
    popup.Initialize(info, button);
    CurrentPopUp = &popup;
    return &popup;
}
