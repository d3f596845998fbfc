/*
 * Plays the story lines of a level one after another and keeps the input off until the screen has
 * gone. OnLevelLoaded decides whether there are lines, and ShowDialogueScreen prepares the screen,
 * whose OnShowBoxes event starts the first line. From then on the callbacks of the bubbles move
 * the state from Showing to Writing to Waiting, and a timer brings the next line. After the last
 * one the screen hides, and its event leads to ReleaseBoard. Taps and see-all shorten these stages
 * but use the same methods.
 */
#include "story/dialogue/dialogue_controller.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/input/input_manager.h"
#include "levelgen/generator/worker.h"
#include "story/dialogue/dialogue_screen.h"
#include "story/model/story_data.h"

namespace Orvane::Story {

void DialogueController::OnEnable() {
    Listen(GameManager::OnLoadGameplay, &DialogueController::OnLevelLoaded);
    Listen(GameManager::OnRefresh, &DialogueController::Refresh);
    Listen(DialogueScreen::OnShowBoxes, &DialogueController::ShowLevelDialogues);
    Listen(DialogueScreen::OnHideBoxes, &DialogueController::OnDialogueScreenHidden);
    Listen(DialogueScreen::OnScreenKept, &DialogueController::OnDialogueSreenKept);
    Listen(LevelGenerator::Worker::Instance()->GameplayLoaded, [this] { IsExpeditionLevelLoaded = true; });
}

void DialogueController::OnLevelLoaded(const LevelID& levelTuple) {
    // Cleared before HideOnceGenerated starts, or it would take the last level's generation for
    // this one's.
    IsExpeditionLevelLoaded = false;
    StopAllRoutines();
    // The level before was still showing its lines, and its routine has just been stopped. This
    // does not give the input back: m_HoldsTheInput stays set until ReleaseBoard runs.
    if (std::exchange(m_HoldsTheBoard, false)) {
        TakeScreenDown();
    }
    if (PersistentData::IsInfiniteLevel()) {
        // DialogueScreenHidden is raised only after the level has been generated.
        StartRoutine(HideOnceGenerated());
    } else if (PersistentData::StoryData()->HasDialogues(levelTuple.Pack, levelTuple.Number) &&
               !GameManager::Instance()->IsRepeatingLevel) {
        // Set before the routine starts, because the routine waits first, and a Refresh during
        // that wait has to know that the board is held.
        m_HoldsTheBoard = true;
        StartRoutine(ShowDialogueScreen(levelTuple));
        DialogueScreenShown.Raise();
    } else {
        HideDialogueScreen();
    }
}

Routine DialogueController::HideOnceGenerated() {
    co_await Until([this] { return IsExpeditionLevelLoaded; });
    HideDialogueScreen();
}

// The level is taken by value, since the routine runs on after the event that passed the reference
// has returned.
Routine DialogueController::ShowDialogueScreen(LevelID levelTuple) {
    // KeepOnScreen still speaks of the level before. Its bubbles use the wait below to fade out,
    // and are then destroyed.
    if (KeepOnScreen) {
        OnHideBoxes();
    }
    co_await Seconds(Delay * 0.5f);
    ClearDialogueScreen();

    const StoryData& story = *PersistentData::StoryData();
    // Remembers that the input was turned off here, so that ReleaseBoard turns it on only in that
    // case.
    m_HoldsTheInput = true;
    InputManager::InputEnabled(false);
    CurrentLevelDialogues = story.GetLevelDialogues(levelTuple.Pack, levelTuple.Number);
    DialogueScreen->KeepOnScreen(false);
    DialogueScreen->Linger(false);
    // A kept screen is already active, and clearing its flag above opens it again.
    if (!KeepOnScreen) {
        DialogueScreen->Owner().SetActive(true);
        DialogueScreen->Show();
    }
    DialogueScreen->SetTutorial(levelTuple.IsTutorial());
    if (const Dialogue* previous =
            levelTuple.IsTutorial() ? nullptr : story.GetPreviousDialogue(levelTuple.Pack, levelTuple.Number)) {
        ShowPreviousDialogueView(*previous);
    }
    // Set last, because the lines above still need the value from the level before.
    KeepOnScreen = levelTuple.IsTutorial();
}

void DialogueController::HideDialogueScreen() {
    ReleaseBoard();
    TakeScreenDown();
}

void DialogueController::OnDialogueScreenHidden() {
    ClearDialogueScreen();
    // The input comes back only now, at the end of the screen's closing.
    ReleaseBoard();
}

void DialogueController::Refresh() {
    WaitingTween.Kill();
    // A tutorial's screen stays through a refresh. Only its timer has been stopped.
    if (KeepOnScreen) {
        return;
    }
    TakeScreenDown();
    // The player may stay in this level, which would otherwise wait for ever for the lines that were just cleared.
    if (m_HoldsTheBoard) {
        StopAllRoutines();
        ReleaseBoard();
    }
}

// Raises DialogueScreenHidden even if nothing was held, so listeners also hear of a level that has
// no lines.
void DialogueController::ReleaseBoard() {
    m_HoldsTheBoard = false;
    if (std::exchange(m_HoldsTheInput, false)) {
        InputManager::InputEnabled(true);
    }
    DialogueScreenHidden.Raise();
}

void DialogueController::TakeScreenDown() {
    ClearDialogueScreen();
    KeepOnScreen = false;
    DialogueScreen->Hide();
    DialogueScreen->Owner().SetActive(false);
}

void DialogueController::ClearDialogueScreen() {
    // Lowered first, so that a late callback from a bubble no longer moves the state or starts a
    // timer.
    m_Playing = false;
    WaitingTween.Kill();
    // The list is emptied before the bubbles are destroyed, so it does not hold destroyed ones in
    // the meantime.
    for (DialogueView* view : std::exchange(DialogueViews, {})) {
        view->Owner().DestroyNow();
    }
}

void DialogueController::OnHideBoxes() {
    for (DialogueView* view : DialogueViews) {
        view->Hide();
    }
}

void DialogueController::SetDialogueState(DialogueStates state) {
    _DialogueState = state;
    OnDialogueStateChanged.Raise(state);
}

void DialogueController::ShowLevelDialogues() {
    hasSkipped = false;
    m_Playing = true;
    CurrentDialogueIndex = 0;
    Completed.Raise(false);
    // Needs at least one line, which OnLevelLoaded checked with HasDialogues. A line shared by two
    // speakers becomes two bubbles, both with index 0.
    for (const Dialogue& part : CurrentLevelDialogues->front().SplitBySpeaker()) {
        ShowNewDialogueView(part, false);
    }
}

// Moves on by one line, or hides the screen when there is none left. The same speaker goes on in
// the open bubble, and another one gets a new bubble.
void DialogueController::ShowNextLevelDialogue(bool instant) {
    if (++CurrentDialogueIndex >= LineCount()) {
        m_Playing = false;
        // The screen has to know this before Hide, since the flag decides between Kept and Close.
        DialogueScreen->KeepOnScreen(KeepOnScreen);
        CurrentDialogueIndex = 0;
        DialogueScreen->Hide();
        return;
    }
    const Dialogue& next = CurrentLevelDialogues->at(CurrentDialogueIndex);
    if (next.Character == CurrentDialogue.Character) {
        AddToPreviousDialogueView(instant);
        return;
    }
    for (const Dialogue& part : next.SplitBySpeaker()) {
        ShowNewDialogueView(part, instant);
    }
}

DialogueView& DialogueController::AddView(const Dialogue& dialogue) {
    CurrentDialogue = dialogue;
    CurrentDialogueView = Prefabs.Instantiate(dialogue, *DialogueScreen->DialogueContainer);
    return *DialogueViews.emplace_back(CurrentDialogueView);
}

void DialogueController::ShowNewDialogueView(const Dialogue& dialogue, bool instant) {
    DialogueView& view = AddView(dialogue);
    // The listeners and the state come before ShowAndWrite, because an instant bubble may finish
    // within that call. Setting Showing afterwards would undo the progress it reported.
    view.OnWriten.Add(this, &DialogueController::OnDialogueWriten);
    view.OnShown.Add(this, &DialogueController::OnDialogueShown);
    SetDialogueState(DialogueStates::Showing);
    view.SetupView(dialogue, CurrentDialogueIndex, false);
    view.ShowAndWrite(instant, false);
}

void DialogueController::ShowPreviousDialogueView(const Dialogue& dialogue) {
    DialogueView& view = AddView(dialogue);
    // No listeners are added, so the preview of the earlier line does not set the pace.
    view.SetupView(dialogue, 0, true);
    view.ShowAndWrite(true, true);
}

void DialogueController::AddToPreviousDialogueView(bool instant) {
    CurrentDialogue = CurrentLevelDialogues->at(CurrentDialogueIndex);
    if (!CurrentDialogueView) {
        Log::Warning("Current Dialogue is null");
        return;
    }
    // Added again for each line, because OnDialogueWriten removes itself when it is called. The
    // box is already open, so the state goes straight to Writing.
    CurrentDialogueView->OnWriten.Add(this, &DialogueController::OnDialogueWriten);
    SetDialogueState(DialogueStates::Writing);
    CurrentDialogueView->AddDialogue(CurrentDialogue, CurrentDialogueIndex, instant);
}

// A bubble that was overtaken by see-all, or by the next line, goes on by itself and no longer sets the pace.

void DialogueController::OnDialogueShown(DialogueView& view) {
    view.OnShown.Remove(this, &DialogueController::OnDialogueShown);
    if (m_Playing && view.DialogueIndex == CurrentDialogueIndex) {
        SetDialogueState(DialogueStates::Writing);
    }
}

void DialogueController::OnDialogueWriten(DialogueView& view) {
    view.OnWriten.Remove(this, &DialogueController::OnDialogueWriten);
    if (!m_Playing || view.DialogueIndex != CurrentDialogueIndex) {
        return;
    }
    SetDialogueState(DialogueStates::Waiting);
    Log::Info("Waiting for {0} seconds", TimeInBetween);
    // Bubbles that share one line each come through here. Each restarts the wait, so the pause
    // counts from the last to finish.
    WaitingTween.Kill();
    // Of three lines, those with index 0 and 1 start the timer. After index 2 no timer is set, and
    // a tap takes the screen down through SkipWaiting.
    if (CurrentDialogueIndex < LineCount() - 1) {
        WaitingTween =
            DelayedCallsManager::WaitForSeconds(Bind(this, [this] { ShowNextLevelDialogue(false); }), TimeInBetween);
    } else {
        Complete();
    }
}

void DialogueController::Complete() {
    Completed.Raise(true);
    SetDialogueState(DialogueStates::Completed);
}

void DialogueController::OnScreenPressed() {
    Log::Info("ScreenPressed");
    if (hasSkipped) {
        return;
    }
    if (_DialogueState == DialogueStates::None) {
        // No state has been set yet, so the screen is closed directly, with the same two calls in
        // the same order as at the end of its Close clip.
        DialogueScreen->HideBoxes();
        DialogueScreen->OnHiddenCompleted();
        return;
    }
    AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);
    if (_DialogueState == DialogueStates::Showing) {
        SkipShow();
    } else if (_DialogueState == DialogueStates::Writing) {
        SkipWriting();
    } else {
        // Serves Waiting and Completed alike. In the latter, the step to the next line finds none
        // and hides the screen.
        SkipWaiting();
    }
}

void DialogueController::ForCurrentViews(void (DialogueView::*skip)()) {
    // Works on a copy, because a skip can set off callbacks that change DialogueViews during the
    // loop.
    for (DialogueView* view : std::vector(DialogueViews)) {
        if (view && view->DialogueIndex == CurrentDialogueIndex) {
            (view->*skip)();
        }
    }
}

void DialogueController::SkipWaiting() {
    // Otherwise the timer would bring yet another line after this one.
    WaitingTween.Kill();
    ShowNextLevelDialogue(false);
}

void DialogueController::SeeAll() {
    // Words that were still to come now appear all at once, and are left a moment to be read before the screen goes.
    const bool unfinished = _DialogueState == DialogueStates::Showing || _DialogueState == DialogueStates::Writing;
    if (_DialogueState == DialogueStates::Showing) {
        SkipShow();
    }
    // Not an else: ending the entrance can reach OnDialogueShown, which moves the state on to
    // Writing.
    if (_DialogueState == DialogueStates::Writing) {
        SkipWriting();
    }
    // Skipping the writing may just have started a new wait.
    WaitingTween.Kill();
    // With three lines and index 1, two remain: the first pass shows the last line, and the second
    // runs past the end and hides the screen.
    const int remaining = LineCount() - CurrentDialogueIndex;
    // Has to be set before the loop, whose last pass calls Hide.
    DialogueScreen->Linger(unfinished || remaining > 1);
    for (int i = 0; i < remaining; ++i) {
        ShowNextLevelDialogue(true);
    }
    Complete();
}

} // namespace Orvane::Story
