#include "story/live_events/live_event_controller.h"

#include "flow/config/live_event_configs.h"
#include "flow/config/remote_config_controller.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "flow/screens/screens_manager.h"
#include "flow/screens/tabs.h"
#include "framework/core/delayed_calls.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/popups/live_event_begin_popup.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/shell/menu_controller.h"
#include "platform/storage/folders.h"
#include "services/deep_links/deep_link_controller.h"
#include "story/live_events/event_message_ui.h"
#include "story/live_events/live_event_image_downloader.h"

namespace Orvane::LiveEvents {

using DeepLink::DeepLinkController;
using DeepLink::DeepLinkTarget;

void LiveEventController::Log(std::string_view message) {
    Engine::Log::Info("{0}{1}", TAG, message);
}

void LiveEventController::OnEnable() {
    Log(fmt::format("path: {0}", Platform::Folders::Current().Data.string()));
    Listen(RemoteConfigController::OnFetch, &LiveEventController::SetRemoteConfigsFetchedToTrue);
    Listen(Tab::TabContainer::OnTabShown, &LiveEventController::OnTabShown);
    Listen(DeepLinkController::OnTargetUpdated, &LiveEventController::OnDeepLink);
}

void LiveEventController::Initialize() {
    Model = std::make_unique<LiveEventModel>();
    Log("Intiailizing before start Event");
    DelayedCallsManager::WaitUntil(
        this, [this] { return IsRemoteConfigsFetched(); }, [this] { StartEvent(); });
}

void LiveEventController::StartEvent() {
    Log("Start Event");
    Log("Initializing Model");
    Model->Initialize();
    Log("Mode Initialized");
    Initialized = true;
    const bool inTutorial = LevelPacksModel::Instance()->CurrentLevel().IsTutorial();
    showPopupInThisSession = false;

    LiveEventImageDownloader& images = *LiveEventImageDownloader::Instance();
    if (Model->IsEventActive() && !Model->LiveEventSaveData().ShownEventPopUp && images.IsExists() && !inTutorial) {
        Log("Showing LiveEvent Popup in this session");
        showPopupInThisSession = true;
        OnMenuNow();
        Log("Show completed");
        return;
    }
    // A link that opened the game was waiting for the event to be known.
    OnMenuNow();
    Log("Live Event Image Downloader start");
    // Without a title there is no event, and nothing to fetch pictures for.
    if (!images.IsExists() && !LiveEventModel::LiveEventConfigs().EventTitleInEnglish().empty()) {
        Log("trying to cache images");
        images.TryCacheImages();
        Log("images caches completed");
    }
}

/// Only over the menu: during a level the popup waits for the next tab.
void LiveEventController::OnMenuNow() {
    if (ScreensManager::Instance()->IsCurrent(ScreenType::Menu)) {
        OnTabShown(Tab::TabContainer::Instance()->CurrentTabType());
    }
}

/// A link that reaches the game while the player is on a tab opens the popup there and then, unless another popup or
/// the event's message is up; over a level, or before the event is known, it waits for the next tab. One that finds
/// the popup open has been answered.
void LiveEventController::OnDeepLink(DeepLinkTarget target) {
    const PopUp* last = PopUpsManager::CurrentPopUp.Get();
    const PopUp* open = last && last->Owner().ActiveInHierarchy() && !last->IsClosing() ? last : nullptr;
    if (target != DeepLinkTarget::LiveEvents || !Initialized) {
        return;
    }
    if (dynamic_cast<const LiveEventBeginPopUp*>(open)) {
        DeepLinkController::Instance()->ResetIf(DeepLinkTarget::LiveEvents);
    } else if (!open && !EventMessageUIController::Instance()->IsShown()) {
        OnMenuNow();
    }
}

void LiveEventController::OnTabShown(TabType tab) {
    DeepLinkController& links = *DeepLinkController::Instance();
    if (tab != TabType::Infinite && showPopupInThisSession) {
        ShowPopup();
    } else if (links.Target == DeepLinkTarget::LiveEvents && Model && Model->IsEventActive()) {
        ShowPopup();
        links.ResetIf(DeepLinkTarget::LiveEvents);
    }
}

void LiveEventController::ShowPopup() {
    showPopupInThisSession = false;
    Log("Showing actual popup");
    PopUpsManager::ShowPopUp(PopUpType::EventBegin);
    Model->LiveEventSaveData().ShownEventPopUp = true;
    Model->PlayerSave().SaveToCloud();
    Log("Showing actual popup done");
}

void LiveEventController::OnShowMessageButtonClicked() {
    Model->SetHasShownIntroScreen(true);
    MenuController::Instance()->HideBottomBar(true);
    // Put away without playing, it leaves the tab as it found it.
    EventMessageUIController::Instance()->Show(
        true, [] { InfiniteScreenController::Instance()->InfiniteScreen().OnIntroductionClosed(); });
}

} // namespace Orvane::LiveEvents
