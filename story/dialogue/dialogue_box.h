#pragma once
// The parts of a bubble that are not words: the box that opens and grows around them, and the speaker's portrait.

#include "story/model/character.h"

namespace Orvane::Story {

class IDialogueBox {
public:
    virtual ~IDialogueBox() = default;

    Event<> OnBoxShown;
    Event<> OnBoHidden;

    virtual void ResetBox() = 0;
    virtual void SetBoxSize(Vec2 boxSize) = 0;
    // These two always play their animation, and end in BoxShown.
    virtual void ShowBox(Vec2 boxSize, bool instant) = 0;
    virtual void ExpandBox(Vec2 boxSize, bool instant) = 0;
    /// Jumps to the end of the one that is playing.
    virtual void SkipShow(Vec2 boxSize) = 0;
    virtual void HideBox(bool instant) = 0;
    virtual void BoxShown() = 0;
    virtual void BoxHidden() = 0;
};

/// Opens downwards at its full width, which is all that the narrator's box does.
class DialogueBox : public Component, public IDialogueBox {
public:
    Ease VerticalEase = Ease::OutCubic;
    float ShowHeightTime = 1;

    void ResetBox() override { SetBoxSize({0, 0}); }
    void SetBoxSize(Vec2 boxSize) override;
    void ShowBox(Vec2 boxSize, bool instant) override { ExpandBox(boxSize, instant); }
    void ExpandBox(Vec2 boxSize, bool instant) override;
    void SkipShow(Vec2) override { ShowSequence.Complete(); }
    void HideBox(bool) override {}
    void BoxShown() override;
    void BoxHidden() override {}

protected:
    /// An empty sequence, in place of the one that is playing.
    Tween BeginSequence();
    Tween GrowTo(Vec2 size, float seconds, Ease ease) const;

private:
    Tween ShowSequence;
};

class NarratorBox final : public DialogueBox {};

/// Opens as a slit, and then downwards.
class CharacterBox final : public DialogueBox {
public:
    Ref<Image> Outline;
    Ref<Image> InnerBox;
    Ref<Image> OuterBox;
    Ease HorizontalEase = Ease::OutQuad;
    float ShowWidthTime = 1;

    void ShowBox(Vec2 boxSize, bool instant) override;
    /// Each image keeps its alpha.
    void SetBoxColors(Color lightColor, Color darkColor);
};

class DialogueCharacter : public Component {
public:
    Ref<Image> CharacterBase;
    Ref<Image> Character;

    void SetCharacter(const Story::Character& speaker, Emotions emotion);
};

/// The bubble's own animation brings the portrait in, so these have nothing to do.
class DialoguePortrait : public Component {
public:
    void ShowPortrait(Vec2 /*boxSize*/, bool /*instant*/) {}
    void HidePortrait(bool /*instant*/) {}
    void PortraitShown() {}
    void PortraitHidden() {}
};

} // namespace Orvane::Story
