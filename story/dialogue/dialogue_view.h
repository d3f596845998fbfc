#pragma once
// A bubble. Its animator has the bools "Right", "Show" and "Preview"; the pop-in calls ShowBox, the box opens, and the
// words are typed.

#include "story/dialogue/dialogue_box.h"
#include "story/dialogue/dialogue_text.h"
#include "story/model/story.h"

namespace Orvane::Story {

class DialogueView : public Component {
public:
    /// The box has opened; the words are whole; the hide animation has ended.
    Event<DialogueView&> OnShown;
    Event<DialogueView&> OnWriten;
    Event<DialogueView&> OnHiden;
    /// With the speaker's id and the count of letters typed so far.
    Event<const std::string&, int> OnCharactersWritten;

    Ref<Engine::Animator> Animator;
    Ref<DialogueText> CurrentDialogueText;
    Ref<IDialogueBox> DialogueBox;
    float BoxWidth = 750;
    /// What the box has in width and height beyond its words.
    Vec2 TextMargins{80, 20};
    float ExtraPreviewMargin = 20;

    /// The line that was added last, and its place in the level.
    Orvane::Story::Dialogue Dialogue;
    int DialogueIndex = 0;
    bool Right = false;
    bool IsPreview = false;

    Vec2 BoxSize() const { return {BoxWidth, PreferredHeight + TextMargins.y}; }

    virtual void ResetDialogue();
    virtual void SetupView(const Orvane::Story::Dialogue& dialogue, int index, bool preview);
    /// An instant bubble is silent and has its words at once, but its box still opens.
    virtual void ShowAndWrite(bool instant, bool preview);
    /// A further line of the same speaker.
    virtual void AddDialogue(const Orvane::Story::Dialogue& dialogue, int index, bool instant);
    void SkipShow() { DialogueBox->SkipShow(BoxSize()); }
    virtual void SkipWrite();
    virtual void Hide();
    void CharactersWritten(int noOfCharacters) { OnCharactersWritten.Raise(Dialogue.Character, noOfCharacters); }

    // For the animations.
    void ShowBox();
    void OnHiddenCompleted() { OnHiden.Raise(*this); }

protected:
    virtual std::string_view PopInSound() const;
    virtual void OnDialogueWritten();

private:
    void OnEnable() override { ResetDialogue(); }

    void FitToText();
    void WriteAtOnce();
    void AwaitBox();
    void OnShowCompleted();

    float PreferredHeight = 0;
    bool Shown = false;
    bool Written = false;
    Subscription m_AwaitedBox;
    Subscription m_AwaitedText;
};

class NarratorView final : public DialogueView {};

class MurmurSwitch;

class CharacterView final : public DialogueView {
public:
    Ref<DialogueText> CurrentCharacterText;
    Ref<Orvane::Story::DialogueCharacter> DialogueCharacter;
    Ref<Orvane::Story::MurmurSwitch> MurmurSwitch;

    void SetupView(const Orvane::Story::Dialogue& dialogue, int index, bool preview) override;

private:
    std::string_view PopInSound() const override;
};

/// The two kinds of bubble, for the dialogue screen and the story log alike.
struct BubblePrefabs {
    Template<DialogueView> CharacterViewPrefab;
    Template<DialogueView> NarratorViewPrefab;

    DialogueView& Instantiate(const Dialogue& dialogue, Object& parent) const {
        return (dialogue.IsNarration() ? NarratorViewPrefab : CharacterViewPrefab).Instantiate(parent);
    }
};

} // namespace Orvane::Story
