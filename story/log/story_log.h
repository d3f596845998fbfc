#pragma once
// The story log: everything that has been said in a pack up to the level being played, in one scrolling column.

#include "framework/buttons/porthaven_button.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"
#include "story/dialogue/dialogue_view.h"

namespace Orvane::Story {

class DialogueLogScreen;

/// Holds what its object's layout asks for.
class DialogueLogContainer : public Component {
public:
    float GetContainerHeight() const;
};

/// One pack's bubbles, which are switched off but while the log is open. The first pack's begin with the tutorial's.
class StoryLog : public DialogueLogContainer {
public:
    BubblePrefabs Prefabs;
    std::string StoryID;

    /// Takes the pack's lines. Their bubbles are made a few at a time by Build, and whatever is left by Show.
    void Initialize(std::string storyID);
    /// Makes the bubbles of up to `count` more lines. True once every line has its bubble.
    bool Build(int count);
    void Show(int currentLevel);
    void Hide();
    float GetLogPrefferedHeight() const { return GetContainerHeight(); }

private:
    void NewDialogueView(const Dialogue& dialogue);

    std::vector<Ref<DialogueView>> DialogueViews;
    std::vector<Dialogue> Dialogues;
    std::size_t m_Built = 0;
    Ref<DialogueView> PreviousDialogueView;
    Dialogue PreviousDialogue;
};

class DialogueLogController : public SceneSingleton<DialogueLogController> {
public:
    /// At every level: whether there is anything to read.
    static inline Event<bool> OnLogEnabled;
    Event<> OnScreenShown;
    Event<> OnScreenHidden;

    Ref<Orvane::Story::DialogueLogScreen> DialogueLogScreen;
    Template<StoryLog> StoryLogPrefab;

    bool IsReadable() const { return m_Readable; }
    void ShowStoryLog();
    void ScreenHidden();

private:
    void OnEnable() override;
    void LevelLoaded(const LevelID& level);
    StoryLog& NewStoryLog(const std::string& package);
    Routine BuildLog(Ref<StoryLog> log);

    Ref<StoryLog> CurrentStoryLog;
    std::vector<Ref<StoryLog>> StoryLogs;
    std::string CurrentStoryID;
    int CurrentLevel = 0;
    bool m_Readable = false;
};

class DialogueLogButton : public PorthavenGames::UI::PorthavenButton {
public:
    float PunchScale = 1.2f;
    float PunchMove = 5;
    int PunchDuration = 1;

    void OnButtonClick() override;
    /// Draws the eye to the button, after a dialogue.
    void DoPunch();
    /// Dims the button, and stops it answering, when the level has nothing to read.
    void FollowLog();

private:
    void OnEnable() override;

    Tween m_Punch;
};

} // namespace Orvane::Story
