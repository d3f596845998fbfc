#pragma once
// Decides what the selector shows: which story, its card or its road map, and the sequence after a story's last level.
// It lives outside the tab, since the game flow names the story before the tab is shown.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"
#include "menus/selector/story_figures.h"

class LevelSelectorScreen;

namespace LevelSelector {
class Story;
}

class LevelSelectorController final : public SceneSingleton<LevelSelectorController> {
public:
    /// Whether the story now on screen shows its road map.
    static inline Event<bool> OnRoadMapShown;
    static inline Event<const std::string&> OnStoryShown;
    static inline Event<> OnLevelSelectorOpened;

    /// How long a finished story's card stays before the page turns.
    float AutoSwipeWaitTime = 5;
    std::string CurrentStoryID;
    /// While false, as during every transition, the player's requests are ignored.
    bool Interactable = false;
    // Set by the game flow, and used up by the next activation.
    bool StoryFinish = false;
    bool FromGameplay = false;

    ::LevelSelectorScreen& LevelSelectorScreen();
    bool LevelSelectorOpened();

    /// Chooses what the tab opens on, once it has been shown.
    void Activate();
    void SetStoryID(const std::string& pack);
    void SetStoryFinished(const std::string& pack);
    void Refresh();
    void SettingsScreenOpened(bool open) { Interactable = !open; }

    void NextStory();
    void PreviousStory();
    bool HasNextStory();
    bool HasPreviousStory();

    // An `automatic` request is the selector's own, and passes while it is not interactable.
    void OpenStoryBoard(bool automatic);
    /// For the player, a story whose first level is still to be won starts that level instead.
    void OpenRoadMap(bool automatic, bool instant);
    void CloseRoadMap();

    void LoadLevel(int levelNumber) { Launch({CurrentStoryID, levelNumber}); }
    void LoadTutorial() { Launch({std::string(LevelID::TUTORIAL_PACK), 1}); }

    /// Given by the tab's builder; otherwise looked up in the scenes on first use.
    Ref<::LevelSelectorScreen> _LevelSelectorScreen;

private:
    using Step = void (LevelSelectorController::*)();

    void OnEnable() override;
    void Start() override;

    void OpenLevelSelectorAtRoadMap(const std::string& pack);
    void OpenLevelSelectorAtStoryBoard(const std::string& pack);
    StoryFigures Figures() const;
    /// Runs `step` when the transition that is about to start has ended, in place of an earlier one that never did.
    void AfterTransition(Step step);
    void OnTransitionEnded() { Interactable = true; }
    void AnnounceCard();
    void BeginPage(const LevelSelector::Story& target, Step afterwards);
    void PageTo(LevelSelector::Story& target);
    void Launch(const LevelID& level);

    void StoryFinished();
    void AutoSwipeNext();
    void AutoSwipe();
    void NextStoryUnlocked();
    void OnNextStoryUnlocked();
    void OfferInfiniteMode();

    Subscription m_AwaitedEnd;
};
