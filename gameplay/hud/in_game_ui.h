#pragma once
// The heads-up display: home, settings, the level's number, the power-ups, and the story log or the leaderboard. It
// gives way to whatever covers the board, and decides where the player goes from a level.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"

class LevelManager;
class SystemBackHandler;

namespace Orvane {
class GameManager;
}

namespace Orvane::Story {
class DialogueLogButton;
}

namespace PorthavenGames::UI {
class PorthavenButton;
}

class InGameUI final : public SceneSingleton<InGameUI> {
public:
    static constexpr float ANIMATION_TIME = 0.5f;
    static constexpr std::string_view PROTOTYPE_LEVEL_KEY = "prototype";

    /// Not raised in the tutorial, where only the settings button shows.
    static inline Event<> OnShown;

    static LevelID CurrentLevelID();
    static void SetCurrentLevelID(LevelID level);

    void ShowUI();
    void HideUI();
    void EnableButtons() { SetButtonsInteractable(true); }
    void DisableButtons() { SetButtonsInteractable(false); }
    /// Stories, and the levels of infinite mode, are counted from 0 and shown from 1.
    void SetLevelText(int storyNumber, int levelNumber);

    void OnSettingsPressed();
    void OnHomePressed();

    // The ways out of a result screen.
    void LoadNextLevel();
    void OnResetPressed();
    void OnEndLevelHomePressed();

    bool LoadLevel(LevelID level);
    bool LoadLevel(std::string pack, int level) { return LoadLevel({std::move(pack), level}); }
    void LoadPreviousLevel();
    void StoryFinish();

    // The developer's level navigator: a short press steps one level, and a long one steps more the longer it is.
    void OnPointerDown() { TimeSincePointerDown = 0; }
    void OnNextPointerUp() { Navigate(&InGameUI::LoadNextLevel); }
    void OnPreviousPointerUp();

    // Found when the scene leaves them empty.
    Ref<::LevelManager> LevelManager;
    Ref<Orvane::GameManager> GameManager;

    Ref<Button> HomeBtn;
    Ref<SystemBackHandler> HomeSystemBackHandler;
    Ref<Button> SettingsBtn;
    Ref<Object> PowersHolder;
    Ref<Button> PowerCompassBtn;
    Ref<Button> PowerOverloadBtn;
    Ref<Orvane::Story::DialogueLogButton> DialogueButton;
    Ref<PorthavenGames::UI::PorthavenButton> LeaderboardsButton;
    /// The shades behind the top and the bottom row.
    Ref<Image> Gradient;
    Ref<Image> GradientBack;
    /// None in a scene without settings.
    Ref<Object> SettingsView;
    Ref<Text> LevelText;
    /// Built only for a developer.
    Ref<Object> LevelNavigator;

    float LongClickThreshold = 0.5f;
    float TimeSincePointerDown = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override { TimeSincePointerDown += Clock::Delta(); }

    void LevelLoaded(const LevelID& level);
    void DialogueScreenHidden();
    void SkipEndLevelAnimation();
    Routine LoadNextLevelLater();
    void LoadIfAny(const LevelID& level);
    /// True for a long press.
    bool Navigate(void (InGameUI::*step)());

    void ShowModeButton(bool infinite);
    void SetLevelControlsActive(bool active);
    void SetButtonsInteractable(bool interactable);
    Tween Fade(const Property<float>& alpha, float to) const;

    float m_AnimationTime = 0;
    Seconds nextLevelWait{2};
    RoutineHandle m_PendingLevel;
};
