/*
 * Opens, fills, photographs and closes the event message screen. Show records where it was opened
 * from and calls Refresh, which rebuilds the lines from the configuration and the player's record,
 * then has the view lay out, measure and fade in. Hide starts the fade-out and hands back to the
 * menu straight away. Pictures are taken by a routine spread over several frames. Initialize must
 * have made the model, and View must be set, before the screen is shown.
 */
#include "story/live_events/event_message_ui.h"

#include "flow/config/live_event_configs.h"
#include "flow/save/player_save.h"
#include "framework/core/delayed_calls.h"
#include "framework/localization/localization_manager.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/results/infinite_end_level_view_controller.h"
#include "menus/shell/menu_controller.h"
#include "platform/platform.h"
#include "services/social/social_services_container.h"
#include "story/live_events/event_message_builder.h"
#include "story/live_events/live_event_image_downloader.h"
#include "story/live_events/whisper_controller.h"

namespace Orvane::LiveEvents {
namespace {

constexpr std::string_view LOST_MESSAGE = "EVENT_MESSAGE_LOST";
constexpr std::string_view DESCRIPTION = "EVENT_MESSAGE_DESCRIPTION";
constexpr std::string_view SHARE_TEXT = "SHARE_TEXT";
constexpr std::string_view SAVED = "EVENT_MESSAGE_SAVED";
constexpr std::string_view SHARED = "EVENT_MESSAGE_SHARED";
constexpr std::string_view NOT_SAVED = "EVENT_MESSAGE_NOT_SAVED";
constexpr std::string_view MESSAGE_COMPLETE = "Message_Complete";
constexpr std::string_view SAVED_EXTENSION = ".jpg";
constexpr std::string_view SHARED_EXTENSION = ".png";
/// A popup that asked for the picture takes this long at most to leave the screen.
constexpr int POPUP_WAIT_FRAMES = 60;

bool PopUpShowing() {
    return PopUpsManager::CurrentPopUp && PopUpsManager::CurrentPopUp->Owner().ActiveInHierarchy();
}

void Log(std::string_view message) {
    Engine::Log::Info("<{0}> {1}", "EventMessageUIController", message);
}

} // namespace

EventMessageUIModel::EventMessageUIModel() : ExcerptTemplate{"Excerpt", BuildEventMessageExcerpt} {}

// A store with an empty setting adds no line: with only the App Store address set, the result is
// the share text and one line below it.
std::string EventMessageUIModel::ShareMessage() const {
    std::string message = LocalizationManager::GetMessage(SHARE_TEXT);
    const Platform::Settings& settings = Platform::Settings::Current();
    const std::pair<std::string_view, std::string_view> stores[] = {{"Play Store", PLAY_STORE_SETTING},
                                                                    {"App Store", APP_STORE_SETTING}};
    for (const auto& [label, setting] : stores) {
        if (const std::string address = settings.Get(setting); !address.empty()) {
            message += fmt::format("\n{0}: {1}", label, address);
        }
    }
    return message;
}

void EventMessageUIController::Initialize() {
    Model = std::make_unique<EventMessageUIModel>();
}

bool EventMessageUIController::IsShown() const {
    return View && View->Owner().ActiveSelf() && !View->IsFadingOut();
}

void EventMessageUIController::Show(bool fromMenu, Action onClose) {
    if (fromMenu) {
        m_OnClose = std::move(onClose);
    }
    m_FromMenu = fromMenu;
    // A play press leaves this true; uncleared, it would keep a later Hide from bringing the
    // menu's bar back.
    m_Playing = false;
    Refresh();
}

void EventMessageUIController::Refresh() {
    EventMessageUIView& view = *View;
    Save::LiveEventSaveData& record = Model->LiveEventSaveData();
    const bool complete = Model->IsComplete();
    // The old lines must be gone at once, because Settle matches the children of ExcerptsParent to
    // line numbers by their position.
    view.ClearExcerpts();
    view.Title->SetText(complete ? Model->LiveEventConfigs().EventTitle()
                                 : LocalizationManager::GetMessage(LOST_MESSAGE));
    // Here rather than when the label starts, so that the panel is measured with it.
    view.descriptionText->SetText(LocalizationManager::GetMessage(DESCRIPTION));
    view.Owner().SetActive(true);
    view.CanvasGroup->Alpha = 0;
    view.CanvasGroup->Interactable = false;

    EventMessageUIView::Layout layout = m_FromMenu ? EventMessageUIView::Layout::Menu : EventMessageUIView::Layout::End;
    // The Complete layout, with its sound and its save and share buttons, comes up once per event
    // record. The flag is set here, so a complete message opened later takes the Menu or End
    // layout.
    if (complete && !record.ShownCompleteMessage) {
        layout = EventMessageUIView::Layout::Complete;
        view.SoundPlayer->Play(view.LiveEventSoundData->GetSound(MESSAGE_COMPLETE));
        record.ShownCompleteMessage = true;
        Model->PlayerSave().SaveToCloud();
        // Arrange, called below, plays the Idle state, so the trigger has to come later. At 0.4
        // seconds it also follows the 0.25 second fade-in.
        DelayedCallsManager::WaitForSeconds(
            Bind(&view, [&view] { view.animator->SetTrigger(EventMessageUIView::COMPLETED); }), COMPLETED_DELAY);
    }
    view.Arrange(layout, m_FromMenu);

    // Outside a level nothing was revealed just now, whatever the whisper model last saw.
    const int revealed = m_FromMenu ? -1 : WhisperController::Instance()->Model->LastWhisperCollectedIndexInLevel();
    const std::vector<int> left = Model->Covered();
    std::vector<int> coveredLines;
    int revealedLine = -1;
    const std::vector<Excerpt> excerpts = Model->LiveEventConfigs().Excerpts();
    // The lines are those in the player's language; an excerpt is known by its place in the whole list.
    for (int line = 0; line < std::ssize(excerpts); ++line) {
        view.SpawnExcerptMessage(Model->ExcerptTemplate, excerpts[line].Text);
        if (std::ranges::find(left, excerpts[line].Index) != left.end()) {
            coveredLines.push_back(line);
        }
        if (excerpts[line].Index == revealed) {
            revealedLine = line;
        }
    }
    // The ornaments are switched and sized before Settle, because they take up room in the panel
    // that Settle measures and scales.
    view.SetOrnamentsShown(complete);
    if (complete) {
        ShowOrnaments();
    }
    view.Settle(coveredLines, revealedLine);
    view.FadeIn(Bind(&view, [&view] { view.CanvasGroup->Interactable = true; }));
    view.playButton->Owner().Get<Button>()->Interactable = true;
    Log(fmt::format("Shown with {0} of {1} excerpts", Model->CollectedCount(), Model->ExcerptCount()));
}

void EventMessageUIController::ShowOrnaments() {
    LiveEventImageDownloader& images = *LiveEventImageDownloader::Instance();
    View->SetSprite(*View->TopIconImage, images.TopIconTexture());
    View->SetSprite(*View->BottomIconImage, images.BottomIconTexture());
}

// A call on a closed or closing screen does nothing, so the closing action runs once per closing.
// It runs as the fade starts; the object is switched off only when the fade ends.
void EventMessageUIController::Hide() {
    if (!View->Owner().ActiveSelf() || View->IsFadingOut()) {
        return;
    }
    View->FadeOut(Bind(View.Get(), [view = View.Get()] {
        view->Owner().SetActive(false);
        view->CanvasGroup->Interactable = false;
    }));
    // The menu hid its bar for the screen; unless the player is on the way to a level, it comes back.
    if (m_FromMenu && !m_Playing) {
        MenuController::Instance()->ShowBottomBar(false);
    }
    if (m_OnClose) {
        m_OnClose();
    }
}

void EventMessageUIController::ScheduleProceedToEndLevel(float delay, bool fromMenu) {
    Hide();
    StartRoutine(ProceedAfter(delay, fromMenu));
}

bool EventMessageUIController::IsEndScreenShown() {
    const InfiniteEndLevelViewController* screen = InfiniteEndLevelViewController::Instance();
    return screen && screen->Owner().ActiveInHierarchy();
}

// The result screen is looked up after the wait, not before it, as it may have gone in the
// meantime.
Routine EventMessageUIController::ProceedAfter(float delay, bool fromMenu) {
    co_await Seconds(delay);
    // Only a result screen that is up can go on; from the menu there is none.
    if (!fromMenu && IsEndScreenShown()) {
        InfiniteEndLevelViewController::Instance()->ProceedToEndLevel();
    }
}

void EventMessageUIController::SaveScreenshot() {
    SocialServicesContainer::Instance()->UnlockSaveAchievement();
    // One picture at a time: two routines together would hide and restore the controls under each
    // other.
    if (!m_Picture.IsRunning()) {
        m_Picture = StartRoutine(KeepPicture(false));
    }
}

void EventMessageUIController::SaveAndShareScreenshot() {
    SocialServicesContainer::Instance()->UnlockShareAchievement();
    if (!m_Picture.IsRunning()) {
        m_Picture = StartRoutine(KeepPicture(true));
    }
}

// The order matters. The controls go first, the popup then gets up to 60 frames to leave, and the
// capture waits for the end of a frame drawn without the controls. They return a frame later,
// whether or not the picture was kept.
Routine EventMessageUIController::KeepPicture(bool share) {
    View->HideControls();
    // The popup that asked for the picture is still on its way out.
    for (int frame = 0; frame < POPUP_WAIT_FRAMES && PopUpShowing(); ++frame) {
        co_await NextFrame();
    }
    co_await EndOfFrame();
    const bool kept = Keep(Screen::Capture(), share);
    co_await NextFrame();
    View->ShowControls();
    if (!kept) {
        View->Notify(LocalizationManager::GetMessage(NOT_SAVED));
        co_return;
    }
    // The clipboard is touched only when sharing. If it refuses the text, the notice still
    // truthfully says that the picture was saved.
    const bool copied = share && Platform::Clipboard::Current().SetText(Model->ShareMessage());
    View->Notify(LocalizationManager::GetMessage(copied ? SHARED : SAVED));
}

bool EventMessageUIController::Keep(const Bitmap& picture, bool share) const {
    if (picture.IsEmpty()) {
        Engine::Log::Warning("<EventMessageUIController> There is no picture of the screen to keep");
        return false;
    }
    // The encoding must agree with the extension passed to Save below: PNG for sharing, JPEG
    // otherwise.
    const std::string bytes = share ? picture.EncodePng() : picture.EncodeJpeg();
    if (bytes.empty()) {
        Engine::Log::Warning("<EventMessageUIController> The picture of the screen cannot be encoded");
        return false;
    }
    const std::string& title = Model->LiveEventSaveData().Title;
    const std::string name = share ? std::string(EventMessageUIModel::SHARED_PREFIX) + title : title;
    try {
        const Platform::Path path = Platform::Gallery::Current().Save(
            EventMessageUIModel::ALBUM, name, share ? SHARED_EXTENSION : SAVED_EXTENSION, bytes);
        Log(fmt::format("The message is kept as {0}", path.filename().string()));
        return true;
    } catch (const Platform::FileError& error) {
        Engine::Log::Error("<EventMessageUIController> {0}", error.what());
        return false;
    }
}

void EventMessageUIController::OnPlayButtonClicked() {
    // Set before Hide runs, one second from now, so that Hide leaves the menu's bar hidden on the
    // way to the level.
    m_Playing = true;
    if (!infiniteLevelButton) {
        infiniteLevelButton = Scenes::Find<InfiniteLevelButton>(Search::All);
    }
    infiniteLevelButton->StartInfiniteMode();
    View->playButton->Owner().Get<Button>()->Interactable = false;
    DelayedCallsManager::WaitForSeconds(Bind(this, &EventMessageUIController::Hide), PLAY_HIDE_DELAY);
}

void EventMessageUIController::OnDismissButtonClicked() {
    Hide();
}

void EventMessageUIController::OnBack() {
    if (!View->CanvasGroup->Interactable) {
        return;
    }
    // The dismiss button is active only in the Menu layout. A message shown complete for the first
    // time, even from the menu, goes through the close button and its popups.
    if (View->btnDismissPopupButton->Owner().ActiveSelf()) {
        OnDismissButtonClicked();
    } else {
        View->CloseButton->OnButtonClick();
    }
}

} // namespace Orvane::LiveEvents
