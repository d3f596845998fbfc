#pragma once
// Plays a level's lines before its board is shown. A tap opens a bubble, completes its words, goes on to the next
// line, and after the last closes the screen. In the tutorial the screen stays up from one level to the next.
//
// Every level start ends in DialogueScreenHidden, unless another level starts first.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"
#include "story/dialogue/dialogue_view.h"

namespace Orvane::Story {

class DialogueScreen;

class DialogueController : public SceneSingleton<DialogueController> {
public:
    enum class DialogueStates { None = 0, Showing = 1, Writing = 2, Waiting = 3, Completed = 4 };

    /// False when a level's lines begin, and true when they are all shown.
    static inline Event<bool> Completed;
    static inline Event<> DialogueScreenShown;
    static inline Event<> DialogueScreenHidden;
    static inline Event<DialogueStates> OnDialogueStateChanged;

    /// The screen opens half this long after a level starts.
    float Delay = 1;
    /// Real seconds from the end of one line to the next.
    float TimeInBetween = 1;
    BubblePrefabs Prefabs;
    Ref<Orvane::Story::DialogueScreen> DialogueScreen;
    /// Set by the see-all button: taps do nothing until the next level's lines.
    bool hasSkipped = false;

    DialogueStates DialogueState() const { return _DialogueState; }
    /// From the first line until the tap, or the see-all, that closes the screen.
    bool IsPlaying() const { return m_Playing; }
    /// From DialogueScreenShown to DialogueScreenHidden.
    bool HoldsTheBoard() const { return m_HoldsTheBoard; }

    void OnScreenPressed();
    void SeeAll();
    void OnHideBoxes();

private:
    void OnEnable() override;

    // The screen.
    void OnLevelLoaded(const LevelID& levelTuple);
    Routine ShowDialogueScreen(LevelID levelTuple);
    Routine HideOnceGenerated();
    void HideDialogueScreen();
    void OnDialogueScreenHidden();
    void OnDialogueSreenKept() { ReleaseBoard(); }
    void Refresh();
    void ReleaseBoard();
    void TakeScreenDown();
    void ClearDialogueScreen();

    // The lines.
    void ShowLevelDialogues();
    void ShowNextLevelDialogue(bool instant);
    DialogueView& AddView(const Dialogue& dialogue);
    void ShowNewDialogueView(const Dialogue& dialogue, bool instant);
    void ShowPreviousDialogueView(const Dialogue& dialogue);
    void AddToPreviousDialogueView(bool instant);
    void OnDialogueShown(DialogueView& view);
    void OnDialogueWriten(DialogueView& view);
    void SetDialogueState(DialogueStates state);
    void Complete();

    void SkipShow() { ForCurrentViews(&DialogueView::SkipShow); }
    void SkipWriting() { ForCurrentViews(&DialogueView::SkipWrite); }
    void SkipWaiting();
    void ForCurrentViews(void (DialogueView::*skip)());
    int LineCount() const { return CurrentLevelDialogues ? static_cast<int>(CurrentLevelDialogues->size()) : 0; }

    int CurrentDialogueIndex = 0;
    const std::vector<Dialogue>* CurrentLevelDialogues = nullptr;
    Dialogue CurrentDialogue;
    Ref<DialogueView> CurrentDialogueView;
    DialogueStates _DialogueState = DialogueStates::None;
    bool KeepOnScreen = false;
    Tween WaitingTween;
    std::vector<Ref<DialogueView>> DialogueViews;
    bool IsExpeditionLevelLoaded = false;
    bool m_Playing = false;
    bool m_HoldsTheBoard = false;
    bool m_HoldsTheInput = false;
};

} // namespace Orvane::Story

using Orvane::Story::DialogueController;
