/*
 * Shows the state of infinite mode and of the live event, and launches the next level. Activate
 * draws the whole tab and starts CountDown, which looks at the event once a second and has the tab
 * drawn again once when it finds the event over. A press of play goes through OnClick to
 * StartInfiniteMode, which opens the event's introduction or starts Launch. Initialize has to run
 * before Activate, since it fetches the word that stands before the level number; the controller
 * calls it in Start.
 */
#include "menus/infinite/infinite_screen.h"

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/save/player_save.h"
#include "framework/core/delayed_calls.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/level/level_manager.h"
#include "menus/infinite/infinite_screen_color_controller.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/shell/menu_controller.h"
#include "story/live_events/live_event_controller.h"
#include "story/live_events/whispers_count_button.h"

namespace {

constexpr float INPUT_DELAY = 2;
constexpr float MUSIC_FADE_OUT = 1;
/// Of game time, between two looks at the time left.
constexpr float TICK = 1;

void Note(std::string_view who, std::string_view message) {
    Log::Info("<{0}> {1}", who, message);
}

/// The model's answer; none before the game has made it.
bool EventIsActive() {
    const auto& model = LiveEventController::Instance()->Model;
    return model && model->IsEventActive();
}

bool NeedsIntroduction() {
    const auto& model = LiveEventController::Instance()->Model;
    return model && model->IsEventActive() && !model->HasShownIntroScreen();
}

const Orvane::Save::LiveEventSaveData& Record() {
    return PlayerSave::Instance()->LiveEventSaveData();
}

} // namespace

void InfiniteLevelButton::Initialize(int index) {
    LevelLoaded = false;
    Level = index;
    if (LevelNumber) {
        // At least two digits: 7 becomes 07, 123 stays 123.
        LevelNumber->Content = fmt::format("{0:02}", index);
    }
}

void InfiniteLevelButton::OnClick() {
    if (!LevelLoaded && InfiniteLevelModel::Instance()->IsInfiniteUnlocked()) {
        // Closes the tab to input before anything starts. If the introduction opens instead of a
        // level, OnIntroductionClosed opens the tab again.
        InfiniteScreenController::Instance()->InfiniteScreen().CanvasGroup->Interactable = false;
        StartInfiniteMode();
    }
}

void InfiniteLevelButton::StartInfiniteMode() {
    // Callers that do not come through OnClick need this check too; a second launch would load the
    // level twice.
    if (LevelLoaded) {
        return;
    }
    if (NeedsIntroduction()) {
        LiveEventController::Instance()->OnShowMessageButtonClicked();
        return;
    }
    LevelLoaded = true;
    // The live event's message starts the mode from any tab, where this button may be out of sight, and a routine
    // of a hidden object would never run.
    Component& runner =
        Owner().ActiveInHierarchy() ? static_cast<Component&>(*this) : *InfiniteScreenController::Instance();
    runner.StartRoutine(Launch(LoadLevelDelay));
}

Routine InfiniteLevelButton::Launch(float delay) {
    co_await Seconds(delay);
    AudioManager::Instance()->Play(AudioConsts::SELECT_LEVEL, SoundType::SFX);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    AudioManager::Instance()->StopCurrent(SoundType::Music, true, MUSIC_FADE_OUT);
    // The number of completed levels serves as the index of the next: after 7 levels it is 7,
    // which the tab's title shows as 8.
    GameManager::Instance()->LoadGameplay(
        {InfiniteLevelModel::INFINITE_PACKAGE_KEY, InfiniteLevelModel::Instance()->GetTotalCompletedLevels()}, false);
}

void InfiniteScreen::OnEnable() {
    DelayedCallsManager::WaitForSeconds(Bind(this, [this] { CanvasGroup->Interactable = true; }), INPUT_DELAY);
}

void InfiniteScreen::Initialize() {
    Note("InfiniteScreen", "Initialize()");
    LevelBaseString = LocalizationManager::GetMessage(LEVEL_KEY);
}

void InfiniteScreen::Activate() {
    const InfiniteLevelModel& model = *InfiniteLevelModel::Instance();
    const int completed = model.GetTotalCompletedLevels();
    SetView(!model.IsInfiniteUnlocked());
    InfiniteScreenColorController::Instance()->SetBottomBarColor();
    LevelNumber->SetText(fmt::format("{0} {1}", LevelBaseString, completed + 1));
    InfiniteLevelButton->Initialize(completed);
    // Drawn at once with what is known, and again below when the controller is ready.
    SetLiveEventDescription();
    UpdateLiveEventTimer();
    // A remote configuration that comes late may start an event, or end one.
    DelayedCallsManager::WaitUntil(this, &InfiniteScreen::IsLiveEventControllerInitialized, [this] {
        SetLiveEventDescription();
        UpdateLiveEventTimer();
    });
}

bool InfiniteScreen::IsLiveEventControllerInitialized() {
    return LiveEventController::Instance()->Initialized;
}

void InfiniteScreen::SetLiveEventDescription() {
    const bool active = EventIsActive();
    const Orvane::LiveEvents::LiveEventModel event;
    const int collected = event.CollectedCount();
    const int total = event.ExcerptCount();
    WhispersCollectCount->Content = WhisperCard::CountText(collected, total);
    EventProgress->SetProgress(WhisperCard::Fill(collected, total));
    // An event that has ended but whose closing message is unread shows neither block: the
    // synopsis waits for the message, and the section needs an active event.
    Synopsis->Owner().SetActive(Record().ShownCompleteMessage && !active);
    LiveEventSection->SetActive(active);
}

void InfiniteScreen::UpdateLiveEventTimer() {
    // A count may still be running from an earlier call, and two at once would both write the time
    // and both ask for a redraw.
    m_Timer.Stop();
    m_Timer = StartRoutine(CountDown());
}

Routine InfiniteScreen::CountDown() {
    for (;;) {
        // Taken before the wait, while the section is checked after it, so an event that ends
        // during the second is caught on this same turn.
        const bool ongoing = EventIsActive() || !Record().ShownCompleteMessage;
        if (ongoing) {
            EventDuration->SetText(PersistentData::LiveEventConfigs()->RemainingDuration());
        }
        co_await Seconds(TICK);
        // Nor may the section outlive the event that it counts down.
        const bool outlived = LiveEventSection->ActiveSelf() && !EventIsActive();
        if (ongoing && !outlived) {
            continue;
        }
        // Activate starts a new count. Without this flag a tab with no event and a read message
        // would draw itself again after every tick.
        if (!std::exchange(isEventEndedUIUpdated, true)) {
            Activate();
        }
        co_return;
    }
}

void InfiniteScreen::OnIntroductionClosed() {
    // During a launch the tab stays closed to input.
    if (!InfiniteLevelButton->LevelLoaded) {
        CanvasGroup->Interactable = true;
        MenuController::Instance()->ShowBottomBar(false);
    }
}

void InfiniteScreen::OnShown() {
    Note("InfiniteScreen", "OnShown()");
    if (!Shown) {
        TabView::OnShown();
        // The infinite badge reads this flag; once the tab has been seen, the badge must not come
        // back on the next check.
        InfiniteLevelModel::Instance()->SetHasJustUnlocked(false);
        if (InfiniteScreenController::Instance()->TakeLevelNotMade()) {
            PopUpsManager::ShowInfoPopUp(LocalizationManager::GetMessage(LEVEL_NOT_MADE_KEY),
                                         LocalizationManager::GetMessage(LEVEL_NOT_MADE_WORDS_KEY),
                                         LocalizationManager::GetMessage(PROCEED_KEY));
        }
    }
}

void InfiniteScreen::SetView(bool locked) {
    for (Object* element : LockedElements) {
        element->SetActive(!locked);
    }
    LockOverlay->SetActive(locked);
}

void InfiniteScreenController::OnEnable() {
    // Only noted here, as the failure may come while the tab is out of sight; OnShown tells the
    // player later.
    Listen(LevelManager::InfiniteLevelNotMade, [this](int) { m_LevelNotMade = true; });
}

InfiniteScreen& InfiniteScreenController::InfiniteScreen() {
    if (!_InfiniteScreen) {
        _InfiniteScreen = Scenes::Find<::InfiniteScreen>(Search::All);
        Note("InfiniteScreenController", "Got Infinite Screen!");
    }
    return *_InfiniteScreen;
}
