/*
 * Takes a bubble from pop-in to typed words. SetupView fills and sizes it, and ShowAndWrite starts
 * the animation, which calls ShowBox; the opened box then leads to OnShowCompleted, which starts
 * the typing, and the end of the typing is passed on as OnWriten. The flags Shown and Written keep
 * a stage from running twice. AddDialogue clears Written, so the same path types a further line
 * once the box has grown.
 */
#include "story/dialogue/dialogue_view.h"

#include "flow/data/persistent_data.h"
#include "framework/sound/audio_manager.h"
#include "story/dialogue/murmur_switch.h"
#include "story/model/story_data.h"

namespace Orvane::Story {

void DialogueView::ResetDialogue() {
    DialogueBox->ResetBox();
    Animator->SetBool("Show", false);
    Animator->SetBool("Right", false);
}

void DialogueView::SetupView(const Orvane::Story::Dialogue& dialogue, int index, bool preview) {
    ResetDialogue();
    Dialogue = dialogue;
    DialogueIndex = index;
    IsPreview = preview;
    Right = false;
    Shown = false;
    Written = false;
    // The text must be in place before FitToText measures it, and the box takes its size from that
    // measure.
    CurrentDialogueText->SetText(dialogue.GetText());
    FitToText();
    DialogueBox->SetBoxSize(BoxSize());
}

void DialogueView::FitToText() {
    // With the default sizes the words wrap at 750 - 80 = 670. If they come out 100 high, the box
    // is 750 by 120, and the object 750 by 140 in a preview.
    PreferredHeight = CurrentDialogueText->GetContainerHeight(BoxWidth - TextMargins.x);
    Owner().SetSize(BoxSize() + Vec2(0, IsPreview ? ExtraPreviewMargin : 0));
    if (Owner().ActiveInHierarchy()) {
        Layout::Rebuild(*Owner().Parent());
    }
}

std::string_view DialogueView::PopInSound() const {
    return AudioConsts::NARRATOR_POP_IN;
}

void DialogueView::ShowAndWrite(bool instant, bool preview) {
    if (instant) {
        WriteAtOnce();
    } else {
        ResetDialogue();
        AudioManager::Instance()->Play(PopInSound(), SoundType::SFX);
        Log::Info("Showing");
    }
    // ResetDialogue has cleared the animator's bool but not the field, so the side is put back
    // before the bubble shows.
    Animator->SetBool("Right", Right);
    Animator->SetBool("Show", true);
    Animator->SetBool("Preview", preview);
}

void DialogueView::WriteAtOnce() {
    CurrentDialogueText->Write(true);
    DialogueBox->ShowBox(BoxSize(), true);
    // With both flags set, the pop-in's ShowBox does not open the box a second time, and
    // OnShowCompleted types nothing.
    Shown = true;
    Written = true;
}

void DialogueView::AddDialogue(const Orvane::Story::Dialogue& dialogue, int index, bool instant) {
    Dialogue = dialogue;
    DialogueIndex = index;
    // Lets OnShowCompleted start the typing once more, for the added line.
    Written = false;
    CurrentDialogueText->AddText(dialogue.GetText());
    FitToText();
    if (instant) {
        DialogueBox->SetBoxSize(BoxSize());
        WriteAtOnce();
    } else if (Owner().ActiveInHierarchy()) {
        AwaitBox();
        DialogueBox->ExpandBox(BoxSize(), false);
    }
}

void DialogueView::ShowBox() {
    // While the object is inactive, Shown is not touched, so a later call can still open the box.
    if (Owner().ActiveInHierarchy() && !std::exchange(Shown, true)) {
        AwaitBox();
        DialogueBox->ShowBox(BoxSize(), false);
    }
}

void DialogueView::AwaitBox() {
    // Drops an earlier wait, so one opening is not answered twice. Callers subscribe before they
    // start the box, so a box that is done at once is not missed.
    m_AwaitedBox.Cancel();
    m_AwaitedBox = DialogueBox->OnBoxShown.Add(this, &DialogueView::OnShowCompleted);
}

void DialogueView::OnShowCompleted() {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    m_AwaitedBox.Cancel();
    OnShown.Raise(*this);
    // Set when typing begins, not when it ends. A box that reports again cannot restart the words.
    if (!std::exchange(Written, true)) {
        m_AwaitedText.Cancel();
        m_AwaitedText = CurrentDialogueText->OnWriten.Add(this, &DialogueView::OnDialogueWritten);
        CurrentDialogueText->Write(false);
    }
}

void DialogueView::OnDialogueWritten() {
    m_AwaitedText.Cancel();
    OnWriten.Raise(*this);
}

void DialogueView::SkipWrite() {
    // A joined line may be skipped while its box is still growing, and must not then be typed after all.
    Written = true;
    CurrentDialogueText->Write(true);
    CurrentDialogueText->SkipWrite();
    OnWriten.Raise(*this);
}

void DialogueView::Hide() {
    Animator->SetBool("Show", false);
    Shown = false;
    Written = false;
}

void CharacterView::SetupView(const Orvane::Story::Dialogue& dialogue, int index, bool preview) {
    DialogueView::SetupView(dialogue, index, preview);
    DialogueBox->ResetBox();
    // Takes the line's whole speaker id, while the portrait, colours and name below take the last
    // of its speakers.
    MurmurSwitch->SetSpeaker(dialogue.Character);
    // Of several who speak together, as the last line of the level before may have them, the last stands for all.
    const Character* speaker = PersistentData::StoryData()->GetCharacter(dialogue.SplitBySpeaker().back().Character);
    // For an unknown speaker the bubble keeps its words and stays on the left; portrait, colours
    // and name are not touched.
    if (!speaker) {
        return;
    }
    // Has to follow the base SetupView, which sets Right to false.
    Right = speaker->IsOnTheRight();
    DialogueCharacter->SetCharacter(*speaker, dialogue.Emotion);
    Owner().GetInChildren<CharacterBox>()->SetBoxColors(speaker->GetLightColor(), speaker->GetDarkColor());
    CurrentCharacterText->Owner().Get<Text>()->Color = speaker->GetLightColor();
    CurrentCharacterText->SetText(speaker->GetText());
    // SetText hides the name until it is written, and a name is shown whole, never typed.
    CurrentCharacterText->Write(true);
}

std::string_view CharacterView::PopInSound() const {
    return AudioConsts::CHARACTER_POP_IN;
}

} // namespace Orvane::Story
