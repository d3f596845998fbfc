/*
 * Keeps one log of bubbles per pack and opens the one that belongs to the level being played.
 * Loading a level picks or creates the pack's log, whose bubbles are then built over the following
 * frames, and tells the button whether there is anything to read. Opening builds whatever is left,
 * shows the lines reached so far and blocks game input until ScreenHidden runs.
 */
#include "story/log/story_log.h"

#include "flow/data/persistent_data.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/utils/porthaven_utils.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "story/log/log_screen.h"
#include "story/model/story_data.h"

namespace Orvane::Story {

float DialogueLogContainer::GetContainerHeight() const {
    // Bubbles may have been added or switched since the last layout, so the size is read only
    // after a rebuild.
    Layout::Rebuild(Owner());
    return Owner().Size().y;
}

// Meant for a freshly instantiated log: it restarts the count of built lines but leaves existing
// bubbles in place.
void StoryLog::Initialize(std::string storyID) {
    const StoryData& story = *PersistentData::StoryData();
    StoryID = std::move(storyID);
    Dialogues = StoryID == "0" ? story.GetStoryDialogues(LevelID::TUTORIAL_PACK) : std::vector<Dialogue>();
    std::ranges::copy(story.GetStoryDialogues(StoryID), std::back_inserter(Dialogues));
    m_Built = 0;
}

// Picks up where the last call stopped. With 5 lines and a count of 2, the calls reach 2, 4 and 5,
// and the third returns true. A line joined to an earlier bubble counts as well.
bool StoryLog::Build(int count) {
    for (; m_Built < Dialogues.size() && count > 0; ++m_Built, --count) {
        const Dialogue& line = Dialogues[m_Built];
        // Successive lines of one character in one level share a bubble. As a bubble never mixes
        // level numbers, Show can switch it as a whole.
        if (PreviousDialogueView && line.Character == PreviousDialogue.Character &&
            line.LevelNumber == PreviousDialogue.LevelNumber) {
            PreviousDialogueView->AddDialogue(line, 0, false);
            continue;
        }
        for (const Dialogue& part : line.SplitBySpeaker()) {
            NewDialogueView(part);
        }
    }
    return m_Built == Dialogues.size();
}

void StoryLog::NewDialogueView(const Dialogue& dialogue) {
    DialogueView& view = Prefabs.Instantiate(dialogue, Owner());
    view.Owner().SetActive(false);
    view.SetupView(dialogue, 0, false);
    DialogueViews.emplace_back(view);
    // After a split line this is its last part, so the next line is compared with whoever spoke
    // last.
    PreviousDialogueView = view;
    PreviousDialogue = dialogue;
}

void StoryLog::Show(int currentLevel) {
    // The log may be opened before BuildLog has finished, so the rest is made in one go.
    Build(static_cast<int>(Dialogues.size()));
    for (DialogueView* view : DialogueViews) {
        // At level 3, lines of levels up to 3 show and those of level 4 stay hidden. Lines with
        // another StoryID, the tutorial's in pack "0", show whatever their number.
        const bool said = view->Dialogue.StoryID != StoryID || view->Dialogue.LevelNumber <= currentLevel;
        view->Owner().SetActive(said);
        if (said) {
            view->ShowAndWrite(true, false);
        }
    }
}

void StoryLog::Hide() {
    Owner().SetActive(false);
    for (const DialogueView* view : DialogueViews) {
        view->Owner().SetActive(false);
    }
}

void DialogueLogController::OnEnable() {
    Listen(LevelManager::LevelLoaded, &DialogueLogController::LevelLoaded);
}

void DialogueLogController::LevelLoaded(const LevelID& level) {
    // A log still open is closed without its animation. This comes before CurrentStoryLog changes,
    // because ScreenHidden has to hide the log that was showing.
    if (DialogueLogScreen->Owner().ActiveSelf()) {
        ScreenHidden();
    }
    CurrentStoryID = level.Pack;
    CurrentLevel = level.Number;
    m_Readable = !level.IsInfinite() && PersistentData::StoryData()->HasStoryLogDialogues(level.Pack, level.Number);
    if (m_Readable) {
        // A pack's log is built once and reused for its later levels.
        const auto built =
            std::ranges::find_if(StoryLogs, [&](const StoryLog* log) { return log->StoryID == level.Pack; });
        CurrentStoryLog = built != StoryLogs.end() ? **built : NewStoryLog(level.Pack);
    }
    // Raised after m_Readable is set, since the button reads IsReadable rather than the event's
    // value.
    OnLogEnabled.Raise(m_Readable);
}

StoryLog& DialogueLogController::NewStoryLog(const std::string& package) {
    StoryLog& log = StoryLogPrefab.Instantiate(*DialogueLogScreen->StoryLogContainer);
    log.Initialize(package);
    log.Owner().SetActive(false);
    StartRoutine(BuildLog(log));
    // The reference is to the log itself, so it stays good when the vector grows.
    return *StoryLogs.emplace_back(log);
}

Routine DialogueLogController::BuildLog(Ref<StoryLog> log) {
    // A bubble takes a fifth of a millisecond or so to shape and lay out, and a chapter has dozens: they are built
    // a few at a time after the frame that loaded the level, which has enough to do, while the dialogue plays.
    constexpr int LINES_PER_FRAME = 2;
    // Ends when the log is destroyed or complete; 30 lines take 15 frames. If Show has built the
    // rest meanwhile, the next call returns true and the loop stops.
    do {
        co_await NextFrame();
    } while (log && !log->Build(LINES_PER_FRAME));
}

// Needs a current log, so it is for readable levels. The log is filled before
// DialogueLogScreen::Show, which rebuilds the layout and scrolls to the end.
void DialogueLogController::ShowStoryLog() {
    InputManager::InputEnabled(false);
    CurrentStoryLog->Owner().SetActive(true);
    DialogueLogScreen->ScrollRect->Content = CurrentStoryLog->Owner();
    DialogueLogScreen->Owner().SetActive(true);
    CurrentStoryLog->Show(CurrentLevel);
    // Packs count from 0 and titles from 1: pack "0" takes the message STORY_1.
    const int number = PorthavenGames::Utils::PorthavenUtils::ToInt(CurrentStoryID) + 1;
    DialogueLogScreen->Show(LocalizationManager::GetMessage(fmt::format("STORY_{0}", number)));
    OnScreenShown.Raise();
}

void DialogueLogController::ScreenHidden() {
    DialogueLogScreen->Owner().SetActive(false);
    CurrentStoryLog->Hide();
    OnScreenHidden.Raise();
    InputManager::InputEnabled(true);
}

void DialogueLogButton::OnEnable() {
    PorthavenButton::OnEnable();
    Listen(DialogueLogController::OnLogEnabled, &DialogueLogButton::FollowLog);
}

// The HUD switches the button off during a dialogue and fades it up afterwards, so it asks for this again then.
void DialogueLogButton::FollowLog() {
    const DialogueLogController* log = DialogueLogController::Existing();
    if (log && log->IsReadable()) {
        Owner().Get<Engine::Button>()->Interactable = true;
        // A fade already running on the button is left to finish.
        if (!Tween::IsTweening(&CanvasGroup())) {
            OnEnableButton(true);
        }
        return;
    }
    // A fade still running would otherwise go on changing the alpha after the button is dimmed.
    Tween::KillAll(&CanvasGroup());
    OnEnableButton(false);
    // In infinite levels the button is not just dimmed but invisible.
    if (PersistentData::IsInfiniteLevel()) {
        CanvasGroup().Alpha = 0;
    }
}

void DialogueLogButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    AudioManager::Instance()->Play(AudioConsts::STORY_LOG_IN, SoundType::SFX);
    DialogueLogController::Instance()->ShowStoryLog();
}

void DialogueLogButton::DoPunch() {
    // Finished rather than stopped, or each punch that cut into another would leave the button larger and lower.
    m_Punch.Complete();
    Object& rect = Owner();
    const auto seconds = static_cast<float>(PunchDuration);
    // The resting scale and position are taken as targets before the jump below. With the defaults
    // the button jumps to 1.2 times its size and 5 lower, then eases back within 1 second.
    m_Punch = Tween::Sequence(this)
                  .Append(Tween::To(Prop::ScaleXY(rect), rect.Scale(), seconds))
                  .Join(Tween::To(Prop::AnchoredPosition(rect), rect.AnchoredPosition(), seconds));
    rect.SetScale(rect.Scale() * PunchScale);
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, PunchMove));
}

} // namespace Orvane::Story
