/*
 * Shows and hides the HUD, and carries out each way of leaving a level. Events bound in OnEnable
 * drive it: a loaded level sets the label and enables the buttons, a completed one disables them,
 * and the dialogue and log screens hide the HUD while they are open. The ways out read
 * PersistentData::CurrentLevel and end in GameManager, with LoadLevel also storing the new level
 * there. m_PendingLevel holds the delayed step to the next level, which a load or a press of Home
 * calls off.
 */
#include "gameplay/hud/in_game_ui.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/progress/level_packs_model.h"
#include "framework/buttons/porthaven_button.h"
#include "framework/popups/system_back.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/level/level_manager.h"
#include "story/dialogue/dialogue_controller.h"
#include "story/live_events/whisper_controller.h"
#include "story/log/log_screen.h"
#include "story/log/story_log.h"

#include <charconv>

namespace {

constexpr float GRADIENT_ALPHA = 0.75f;
constexpr float GRADIENT_BACK_ALPHA = 0.65f;
constexpr float PRESS_TIME_PER_LEVEL = 0.2f;

/// 0 for the packs that have no number: the tutorial and infinite mode.
int StoryNumber(std::string_view pack) {
    int number = 0;
    // Leaves `number` untouched when the name has no leading digits, so the 0 above is the
    // fallback. "12" gives 12.
    std::from_chars(pack.data(), pack.data() + pack.size(), number);
    return number;
}

void AnswerPress() {
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);
}

} // namespace

// Returns a copy, so a caller's level stays the same while LoadLevel overwrites the stored one.
LevelID InGameUI::CurrentLevelID() {
    return *PersistentData::CurrentLevel;
}

void InGameUI::SetCurrentLevelID(LevelID level) {
    PersistentData::CurrentLevel = std::move(level);
}

void InGameUI::Awake() {
    SceneSingletonBase::Awake();
    if (!LevelManager) {
        LevelManager = ::LevelManager::Instance();
    }
    if (!GameManager) {
        GameManager = ::GameManager::Instance();
    }
    SettingsBtn->OnClick.Add(this, &InGameUI::OnSettingsPressed);
    HomeBtn->OnClick.Add(this, &InGameUI::OnHomePressed);
    // Outside infinite mode the HUD starts hidden, and the closing of the dialogue or log screen
    // brings it in. No level has set m_AnimationTime yet, so this first change takes no time.
    if (PersistentData::IsInfiniteLevel()) {
        ShowUI();
    } else {
        HideUI();
    }
}

void InGameUI::OnEnable() {
    Listen(::GameManager::OnLoadGameplay, &InGameUI::LevelLoaded);
    Listen(::GameManager::OnSkipEndLevelAnimation, &InGameUI::SkipEndLevelAnimation);
    Listen(::GameManager::OnLevelComplete, &InGameUI::DisableButtons);
    Listen(DialogueController::DialogueScreenShown, &InGameUI::HideUI);
    Listen(DialogueController::DialogueScreenHidden, &InGameUI::DialogueScreenHidden);
    Listen(Orvane::Story::DialogueLogScreen::OnShownEvent, &InGameUI::HideUI);
    Listen(Orvane::Story::DialogueLogScreen::OnHiddenEvent, &InGameUI::ShowUI);
    // The back key does just what the Home button does, but only while its handler is enabled.
    Listen(HomeSystemBackHandler->OnSystemBack, &InGameUI::OnHomePressed);
}

void InGameUI::LevelLoaded(const LevelID& level) {
    // A level has arrived by another way, so the delayed step must not move on from it.
    m_PendingLevel.Stop();
    SetLevelText(StoryNumber(level.Pack), level.Number);
    m_AnimationTime = ANIMATION_TIME;
    EnableButtons();
}

void InGameUI::DialogueScreenHidden() {
    ShowUI();
    DialogueButton->DoPunch();
}

void InGameUI::ShowUI() {
    Log::Info("Showing!");
    HomeSystemBackHandler->SetEnabled(true);
    // Switched on apart from the other controls, because the tutorial keeps it while they go.
    SettingsBtn->Owner().SetActive(true);

    const LevelID level = CurrentLevelID();
    SetLevelControlsActive(!level.IsTutorial());
    // Must follow SetLevelControlsActive, which switches the story log's button on with the rest.
    // The other way round, that button would come back in infinite mode.
    ShowModeButton(level.IsInfinite());
    if (!level.IsTutorial()) {
        Fade(Prop::Alpha(*Gradient), GRADIENT_ALPHA);
        Fade(Prop::Alpha(*GradientBack), GRADIENT_BACK_ALPHA);
        OnShown.Raise();
    }
    Fade(Prop::Opacity(Owner()), 1);
}

void InGameUI::HideUI() {
    // Switched off at once and not after the fade, so the back key cannot lead home while the HUD
    // is going.
    HomeSystemBackHandler->SetEnabled(false);
    Fade(Prop::Opacity(DialogueButton->Owner()), 0);
    Fade(Prop::Alpha(*Gradient), 0);
    Fade(Prop::Alpha(*GradientBack), 0);
    // The controls stay active until the fade ends, or they would vanish at its first frame.
    Fade(Prop::Opacity(Owner()), 0).OnComplete(Bind(this, [this] {
        SettingsBtn->Owner().SetActive(false);
        SetLevelControlsActive(false);
    }));
}

/// The story log and the leaderboard share a corner.
void InGameUI::ShowModeButton(bool infinite) {
    // HideUI fades this button by itself, so bringing back the root's opacity is not enough to
    // show it again.
    Fade(Prop::Opacity(DialogueButton->Owner()), infinite ? 0 : 1);
    if (infinite) {
        DialogueButton->Owner().SetActive(false);
        LeaderboardsButton->Show();
    } else {
        LeaderboardsButton->Owner().SetActive(false);
        DialogueButton->FollowLog();
    }
}

void InGameUI::SetLevelControlsActive(bool active) {
    HomeBtn->Owner().SetActive(active);
    PowersHolder->SetActive(active);
    DialogueButton->Owner().SetActive(active);
    LevelText->Owner().SetActive(active);
}

/// Ends the fade before it, so a hiding that was overtaken never switches the controls off.
Tween InGameUI::Fade(const Property<float>& alpha, float to) const {
    Tween::KillAll(alpha.Target);
    return Tween::To(alpha, to, m_AnimationTime);
}

void InGameUI::SetButtonsInteractable(bool interactable) {
    for (Button* button : {PowerOverloadBtn.Get(), PowerCompassBtn.Get(), DialogueButton->Owner().Get<Button>(),
                           SettingsBtn.Get(), HomeBtn.Get()}) {
        button->Interactable = interactable;
    }
}

void InGameUI::SetLevelText(int storyNumber, int levelNumber) {
    // Outside infinite mode only the story is raised by one: story 0, level 3 reads "01 - 03". In
    // infinite mode the level is raised, so level 0 reads "01".
    LevelText->Content = PersistentData::IsInfiniteLevel()
                             ? fmt::format("{0:02}", levelNumber + 1)
                             : fmt::format("{0:02} - {1:02}", storyNumber + 1, levelNumber);
}

void InGameUI::OnSettingsPressed() {
    AnswerPress();
    if (SettingsView) {
        SettingsView->SetActive(true);
    }
}

void InGameUI::OnHomePressed() {
    // Keeps a second press of the back key from starting the way home again. ShowUI enables it
    // once more.
    HomeSystemBackHandler->SetEnabled(false);
    // Otherwise a step to the next level that is still waiting would load it after the player has
    // left.
    m_PendingLevel.Stop();
    GameplayController::Instance()->Reset();
    AnswerPress();
    if (PersistentData::IsInfiniteLevel()) {
        GameManager->LoadInfiniteScreen(false);
    } else {
        GameManager->LoadLevelSelector(CurrentLevelID(), false);
    }
    WhisperController::Instance()->StopWhisperSpawnCoroutine();
}

// Unlike OnHomePressed, this follows a finished level: the selector opens on the level after it,
// and the last level of a pack finishes the story instead.
void InGameUI::OnEndLevelHomePressed() {
    AnswerPress();
    const LevelID level = CurrentLevelID();
    if (level.IsInfinite()) {
        GameManager->LoadInfiniteScreen(false);
    } else if (LevelPacksModel::Instance()->IsLevelLastInPack(level)) {
        GameManager->StoryFinished(level);
    } else {
        GameManager->LoadLevelSelector(LevelPacksModel::Instance()->NextLevel(level, true), false);
    }
}

void InGameUI::OnResetPressed() {
    // The flag is up only while LoadLevel runs, so code that acts later, after a wait, no longer
    // sees it.
    GameManager->IsRepeatingLevel = true;
    LoadLevel(CurrentLevelID());
    GameManager->IsRepeatingLevel = false;
}

void InGameUI::StoryFinish() {
    GameManager->LoadLevelSelector(CurrentLevelID(), false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass the current level, which this changes
bool InGameUI::LoadLevel(LevelID level) {
    // Runs before the new level is stored, so anything called from it still finds the old one in
    // CurrentLevel.
    GameManager->LoadGameplay(level, false);
    SetCurrentLevelID(level);
    SetLevelText(StoryNumber(level.Pack), level.Number);
    return true;
}

void InGameUI::LoadIfAny(const LevelID& level) {
    // With no level to go to, the current one simply stays.
    if (level != LevelPacksModel::NO_LEVEL) {
        LoadLevel(level);
    }
}

void InGameUI::LoadNextLevel() {
    const LevelID level = CurrentLevelID();
    if (level.IsInfinite()) {
        // Infinite mode has no last level: 7 is followed by 8 without asking the packs model.
        LoadLevel(level.Pack, level.Number + 1);
    } else if (!level.IsTutorial() && LevelPacksModel::Instance()->IsLevelLastInPack(level)) {
        GameManager->StoryFinished(level);
    } else {
        LoadIfAny(LevelPacksModel::Instance()->NextLevel(level, false));
    }
}

void InGameUI::LoadPreviousLevel() {
    LoadIfAny(LevelPacksModel::Instance()->PreviousLevel(CurrentLevelID(), false));
}

void InGameUI::SkipEndLevelAnimation() {
    m_PendingLevel = StartRoutine(LoadNextLevelLater());
}

Routine InGameUI::LoadNextLevelLater() {
    // LevelLoaded and OnHomePressed can still stop the routine during this wait.
    co_await nextLevelWait;
    LoadNextLevel();
}

bool InGameUI::Navigate(void (InGameUI::*step)()) {
    // Update adds each frame's time and OnPointerDown sets it to 0, so on release this is how long
    // the button was held.
    if (TimeSincePointerDown < LongClickThreshold) {
        (this->*step)();
        return false;
    }
    // One step for each 0.2 seconds held, rounded: a second gives five. The count is fixed before
    // the first step, and each step starts from the level that the one before it stored.
    for (int left = RoundToInt(TimeSincePointerDown / PRESS_TIME_PER_LEVEL); left > 0; --left) {
        (this->*step)();
    }
    // The level manager knows a generated level without its batch, and the next one could not be loaded from that.
    if (!PersistentData::IsInfiniteLevel()) {
        SetCurrentLevelID(LevelManager->CurrentLevelIDT);
    }
    return true;
}

void InGameUI::OnPreviousPointerUp() {
    // Only a long press writes the label again, from the level that Navigate may just have stored
    // anew. After a short one the text from LoadLevel stands.
    if (Navigate(&InGameUI::LoadPreviousLevel)) {
        const LevelID level = CurrentLevelID();
        LevelText->Content =
            level.IsInfinite() ? fmt::format("{0}", level.Number) : fmt::format("{0}-{1}", level.Pack, level.Number);
    }
}
