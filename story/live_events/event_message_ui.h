#pragma once
// The live event's hidden message: a line for each excerpt, in order, those not yet found covered by a bar of their
// own length. Complete, it shows the event's title and pictures and may be saved or shared. It opens from the menu as
// the event's introduction, and from the infinite result screen after a whisper.
//
// A picture of it is kept in the gallery's album "Orvane", named after the event; sharing keeps one too and puts the
// message with the store addresses (the settings "play_store_url" and "app_store_url") on the clipboard.

#include "framework/core/scene_singleton.h"
#include "story/live_events/event_message_view.h"
#include "story/live_events/live_event_model.h"

class InfiniteLevelButton;

namespace Orvane::LiveEvents {

/// What the screen shows, from the configuration and the player's record.
class EventMessageUIModel {
public:
    static constexpr std::string_view ALBUM = "Orvane";
    static constexpr std::string_view SHARED_PREFIX = "orvane_";
    static constexpr std::string_view PLAY_STORE_SETTING = "play_store_url";
    static constexpr std::string_view APP_STORE_SETTING = "app_store_url";

    EventMessageUIModel();

    Template<EventMessageExcerpt> ExcerptTemplate;

    /// c and n: a message with no excerpts is never complete.
    int CollectedCount() const { return Event.CollectedCount(); }
    int ExcerptCount() const { return Event.ExcerptCount(); }
    bool IsComplete() const { return ExcerptCount() > 0 && CollectedCount() == ExcerptCount(); }
    std::vector<int> Covered() const { return Event.ExcerptsToBeCollected(); }
    /// "SHARE_TEXT", then a line for each store whose address is set.
    std::string ShareMessage() const;

    Save::PlayerSave& PlayerSave() const { return Event.PlayerSave(); }
    Save::LiveEventSaveData& LiveEventSaveData() const { return Event.LiveEventSaveData(); }
    static ::LiveEventConfigs& LiveEventConfigs() { return LiveEventModel::LiveEventConfigs(); }

    LiveEventModel Event;
};

class EventMessageUIController : public SceneSingleton<EventMessageUIController> {
public:
    using Action = std::function<void()>;

    static constexpr float FADE_TIME = 0.25f;
    static constexpr float PLAY_HIDE_DELAY = 1;
    static constexpr float COMPLETED_DELAY = 0.4f;

    std::unique_ptr<EventMessageUIModel> Model;
    Ref<EventMessageUIView> View;
    /// The menu's, which the play control presses. Found in the scene when it is not set.
    Ref<InfiniteLevelButton> infiniteLevelButton;

    void Initialize();
    /// From the menu `onClose` replaces the action run when the screen hides; from the result screen it is kept.
    void Show(bool fromMenu, Action onClose);
    void Hide();
    /// Hides the screen, and after `delay` seconds of game time, unless `fromMenu`, goes on from the result screen.
    void ScheduleProceedToEndLevel(float delay, bool fromMenu);
    void SaveScreenshot();
    void SaveAndShareScreenshot();
    void OnPlayButtonClicked();
    /// The menu's way out. Whatever hides a screen that the menu opened gives the menu its bar back, unless it
    /// hides on the way to a level.
    void OnDismissButtonClicked();

    /// The back key: as the dismiss control in the menu's layout, else as the close button.
    void OnBack();

    /// Active and not on its way out.
    bool IsShown() const;
    /// An infinite result screen is up, to go on from.
    static bool IsEndScreenShown();

private:
    void Refresh();
    void ShowOrnaments();
    Routine KeepPicture(bool share);
    /// False, with a line in the log, when there is no picture or the gallery refuses it.
    bool Keep(const Bitmap& picture, bool share) const;
    Routine ProceedAfter(float delay, bool fromMenu);

    Action m_OnClose;
    bool m_FromMenu = false;
    bool m_Playing = false;
    RoutineHandle m_Picture;
};

} // namespace Orvane::LiveEvents

using Orvane::LiveEvents::EventMessageUIController;
