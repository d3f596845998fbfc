/*
 * Steers the level selector between a story's card, its road map and the launch of a level. The
 * game flow leaves a story id and flags here through events, and Activate uses them up to choose
 * what to open. A move subscribes to the end of the screen's transition, starts that transition,
 * and then tells listeners what is now shown. CurrentStoryID must be set before Figures is called
 * or the events are raised, since both work from it. Interactable gates the player's requests, and
 * OnTransitionEnded opens it again.
 */
#include "menus/selector/level_selector_controller.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/haptics/haptics_controller.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/popups/popups.h"
#include "menus/selector/level_selector_screen.h"
#include "menus/settings/settings_view_controller.h"
#include "menus/shell/menu_controller.h"

namespace {

constexpr float INFINITE_POPUP_DELAY = 2;
constexpr float MUSIC_FADE_TIME = 1;

} // namespace

void LevelSelectorController::OnEnable() {
    Listen(GameManager::OnRefresh, &LevelSelectorController::Refresh);
    Listen(GameManager::OnLoadLevelSelector, &LevelSelectorController::SetStoryID);
    Listen(GameManager::OnStoryFinished, &LevelSelectorController::SetStoryFinished);
    Listen(SettingsViewController::OnScreenOpened, &LevelSelectorController::SettingsScreenOpened);
}

void LevelSelectorController::Start() {
    LevelSelectorScreen().Initialize();
}

LevelSelectorScreen& LevelSelectorController::LevelSelectorScreen() {
    if (!_LevelSelectorScreen) {
        // The leading :: is needed because inside this controller the bare name means this very
        // method, not the screen's class.
        _LevelSelectorScreen = Scenes::Find<::LevelSelectorScreen>(Search::All);
        Log::Info("got level selector Screen");
    }
    return *_LevelSelectorScreen;
}

bool LevelSelectorController::LevelSelectorOpened() {
    return LevelSelectorScreen().Owner().ActiveInHierarchy();
}

// Describes the story in CurrentStoryID. CurrentLevel is the level last played if it belongs to
// this story, otherwise the furthest one reached: with level 5 of story "2" played last, story "2"
// gives 5, while a story "1" whose MaxLevel is 9 gives 9.
StoryFigures LevelSelectorController::Figures() const {
    const LevelPacksModel& packs = *LevelPacksModel::Instance();
    const LevelID& played = *PersistentData::CurrentLevel;
    const int maxLevel = packs.CurrentLevel(CurrentStoryID);
    return {.MaxLevel = maxLevel,
            .CurrentLevel = played.Pack == CurrentStoryID ? played.Number : maxLevel,
            .TotalLevels = packs.NumLevels(CurrentStoryID),
            .Locked = !packs.IsPackUnlocked(CurrentStoryID),
            .Completed = packs.IsPackCompleted(CurrentStoryID)};
}

void LevelSelectorController::SetStoryID(const std::string& pack) {
    CurrentStoryID = pack;
    FromGameplay = true;
}

void LevelSelectorController::SetStoryFinished(const std::string& pack) {
    // Also sets FromGameplay, without which Activate would not look at StoryFinish.
    SetStoryID(pack);
    StoryFinish = true;
}

void LevelSelectorController::Activate() {
    if (CurrentStoryID.empty()) {
        CurrentStoryID = LevelPacksModel::Instance()->CurrentPack();
    }
    // Each flag is read and cleared in one go, so a later visit to the tab does not repeat the
    // return from gameplay or the finish sequence.
    if (std::exchange(FromGameplay, false)) {
        if (std::exchange(StoryFinish, false)) {
            StoryFinished();
        } else {
            OpenLevelSelectorAtRoadMap(CurrentStoryID);
        }
    } else if (LevelSelectorScreen().RoadMapOpen(CurrentStoryID)) {
        OpenLevelSelectorAtRoadMap(CurrentStoryID);
    } else {
        OpenLevelSelectorAtStoryBoard(CurrentStoryID);
    }
}

void LevelSelectorController::OpenLevelSelectorAtRoadMap(const std::string& pack) {
    CurrentStoryID = pack;
    // A locked story has no road map to open, and the tab would stay empty.
    if (Figures().Locked) {
        OpenLevelSelectorAtStoryBoard(pack);
        return;
    }
    OpenRoadMap(true, true);
    OnLevelSelectorOpened.Raise();
}

void LevelSelectorController::OpenLevelSelectorAtStoryBoard(const std::string& pack) {
    CurrentStoryID = pack;
    OpenStoryBoard(true);
    OnLevelSelectorOpened.Raise();
}

void LevelSelectorController::Refresh() {
    if (LevelSelectorOpened() && LevelSelectorScreen().CurrentStory) {
        StoryFigures figures = Figures();
        // A refresh points at the furthest level, not at the one last played: with MaxLevel 8 and
        // level 5 played last, the screen receives 8.
        figures.CurrentLevel = figures.MaxLevel;
        LevelSelectorScreen().Refresh(figures);
    }
}

void LevelSelectorController::AfterTransition(Step step) {
    // Only one step can be waiting. Call this before starting the transition, because an end
    // raised during the start would otherwise be missed.
    m_AwaitedEnd.Cancel();
    m_AwaitedEnd = LevelSelectorScreen().OnTransitionEnded.Add(this, [this, step] {
        // Cancelled before the step runs, so that it runs once and a new wait begun by the step is
        // not cancelled with the old one.
        m_AwaitedEnd.Cancel();
        (this->*step)();
    });
}

void LevelSelectorController::AnnounceCard() {
    OnStoryShown.Raise(CurrentStoryID);
    OnRoadMapShown.Raise(false);
}

void LevelSelectorController::OpenStoryBoard(bool automatic) {
    if (Interactable || automatic) {
        AfterTransition(&LevelSelectorController::OnTransitionEnded);
        LevelSelectorScreen().OpenStoryBoard(CurrentStoryID, Figures());
        AnnounceCard();
    }
}

void LevelSelectorController::OpenRoadMap(bool automatic, bool instant) {
    if (!Interactable && !automatic) {
        return;
    }
    const StoryFigures figures = Figures();
    if (figures.Locked) {
        return;
    }
    // The player's tap on a story with MaxLevel 1 skips the road map. An automatic request still
    // opens it, so returning from gameplay never launches a level by itself.
    if (!automatic && figures.MaxLevel == 1) {
        // Interactable must still be true here, since Launch ignores the call otherwise.
        LoadLevel(1);
    } else if (automatic || !LevelSelectorScreen().RoadMapOpen(CurrentStoryID)) {
        Interactable = false;
        AfterTransition(&LevelSelectorController::OnTransitionEnded);
        LevelSelectorScreen().OpenRoadMap(CurrentStoryID, figures,
                                          instant ? AnimationDirection::Instant : AnimationDirection::Current);
        OnRoadMapShown.Raise(true);
        OnStoryShown.Raise(CurrentStoryID);
    }
}

void LevelSelectorController::CloseRoadMap() {
    // The button is still there for a moment after a close or a launch.
    if (LevelSelectorScreen().RoadMapOpen(CurrentStoryID)) {
        AfterTransition(&LevelSelectorController::OnTransitionEnded);
        LevelSelectorScreen().CloseRoadMap(CurrentStoryID, Figures());
        AnnounceCard();
    }
}

bool LevelSelectorController::HasNextStory() {
    return LevelSelectorScreen().HasNextStory();
}

bool LevelSelectorController::HasPreviousStory() {
    return LevelSelectorScreen().HasPreviousStory();
}

void LevelSelectorController::NextStory() {
    if (Interactable) {
        PageTo(LevelSelectorScreen().GetNextStory());
    }
}

void LevelSelectorController::PreviousStory() {
    if (Interactable) {
        PageTo(LevelSelectorScreen().GetPreviousStory());
    }
}

void LevelSelectorController::BeginPage(const LevelSelector::Story& target, Step afterwards) {
    Interactable = false;
    AfterTransition(afterwards);
    CurrentStoryID = target.StoryID;
    AudioManager::Instance()->Play(AudioConsts::SWIPE_STORY, SoundType::SFX);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
}

void LevelSelectorController::PageTo(LevelSelector::Story& target) {
    // Without this check, a page to the story already shown would lock input and play the swipe
    // sound for no change.
    if (target.StoryID == CurrentStoryID || !LevelSelectorScreen().CurrentStory) {
        return;
    }
    // Moves CurrentStoryID to the target, so the Figures and RoadMapOpen calls below describe the
    // new story.
    BeginPage(target, &LevelSelectorController::OnTransitionEnded);
    LevelSelectorScreen().Show(target, Figures());
    OnRoadMapShown.Raise(LevelSelectorScreen().RoadMapOpen(CurrentStoryID));
    OnStoryShown.Raise(CurrentStoryID);
}

void LevelSelectorController::Launch(const LevelID& level) {
    // Testing and clearing together lets a second tap fall through, so one level is loaded and not
    // two.
    if (!std::exchange(Interactable, false)) {
        return;
    }
    // A transition still running would otherwise end during loading and make the selector
    // interactable again.
    m_AwaitedEnd.Cancel();
    LevelSelectorScreen().Reset();
    AudioManager::Instance()->Play(AudioConsts::SELECT_LEVEL, SoundType::SFX);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    AudioManager::Instance()->StopCurrent(SoundType::Music, true, MUSIC_FADE_TIME);
    GameManager::Instance()->LoadGameplay(level, false);
}

// First step of the finish sequence: the completed card plays, AutoSwipeNext waits
// AutoSwipeWaitTime seconds, and AutoSwipe turns the page. The bottom bar stays hidden and
// requests stay blocked meanwhile, so that the player does not page away in between.
void LevelSelectorController::StoryFinished() {
    MenuController::Instance()->HideBottomBar(true);
    Interactable = false;
    AfterTransition(&LevelSelectorController::AutoSwipeNext);
    LevelSelectorScreen().StoryCompleted(CurrentStoryID);
    AnnounceCard();
    OnLevelSelectorOpened.Raise();
}

void LevelSelectorController::AutoSwipeNext() {
    DelayedCallsManager::WaitForSeconds(Bind(this, &LevelSelectorController::AutoSwipe), AutoSwipeWaitTime);
}

void LevelSelectorController::AutoSwipe() {
    // NextStory ignores calls while this is false. If there is no next story, this is also what
    // hands control back to the player.
    Interactable = true;
    if (HasNextStory()) {
        // A next story still at level 1 gets the unlocking sequence. One already at level 4, say,
        // because the finished story was replayed, gets an ordinary page turn.
        if (LevelPacksModel::Instance()->CurrentLevel(LevelSelectorScreen().GetNextStory().StoryID) == 1) {
            NextStoryUnlocked();
        } else {
            NextStory();
        }
    }
    MenuController::Instance()->ShowBottomBar(false);
}

void LevelSelectorController::NextStoryUnlocked() {
    // The next story is fetched before BeginPage changes CurrentStoryID. The two uses of that id
    // below therefore mean the story being unlocked.
    BeginPage(LevelSelectorScreen().GetNextStory(), &LevelSelectorController::OnNextStoryUnlocked);
    LevelSelectorScreen().StoryUnlocked(CurrentStoryID, Figures().TotalLevels, AnimationDirection::Next);
    AnnounceCard();
}

void LevelSelectorController::OnNextStoryUnlocked() {
    // Control returns at once; only the offer waits for the delay.
    OnTransitionEnded();
    DelayedCallsManager::WaitForSeconds(Bind(this, &LevelSelectorController::OfferInfiniteMode), INFINITE_POPUP_DELAY);
}

void LevelSelectorController::OfferInfiniteMode() {
    PlayerSave& save = *PlayerSave::Instance();
    // The save flag is set only when the popup is shown. If infinite mode is still locked now, the
    // offer remains open for a later unlocked story.
    if (!save.ShownInfinitePopUp() && InfiniteLevelModel::Instance()->IsInfiniteUnlocked()) {
        PopUpsManager::ShowPopUp(PopUpType::InfiniteUnlock);
        save.SetShownInfinitePopUp(true);
    }
}
