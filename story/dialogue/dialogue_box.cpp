/*
 * Opens and grows a bubble's box with one tween sequence at a time, and colours the box and the
 * portrait. Showing and expanding both start from BeginSequence, which replaces the running
 * sequence and ends in BoxShown, while SetBoxSize jumps straight to a size.
 */
#include "story/dialogue/dialogue_box.h"

namespace Orvane::Story {

void DialogueBox::SetBoxSize(Vec2 boxSize) {
    // A sequence that went on would overwrite the size set here.
    ShowSequence.Kill();
    Owner().SetSizeDelta(boxSize);
}

Tween DialogueBox::BeginSequence() {
    ShowSequence.Kill();
    ShowSequence = Tween::Sequence(this).OnComplete(Bind(this, &DialogueBox::BoxShown));
    return ShowSequence;
}

Tween DialogueBox::GrowTo(Vec2 size, float seconds, Ease ease) const {
    return Tween::To(Prop::SizeDelta(Owner()), size, seconds).SetEase(ease);
}

void DialogueBox::ExpandBox(Vec2 boxSize, bool) {
    BeginSequence().Append(GrowTo(boxSize, ShowHeightTime, VerticalEase));
}

void DialogueBox::BoxShown() {
    Log::Info("BoxShown");
    OnBoxShown.Raise();
}

void CharacterBox::ShowBox(Vec2 boxSize, bool) {
    constexpr float SLIT_HEIGHT = 20;
    // For a box of 830 by 200, the first step opens a slit of 830 by 20, and the second takes its
    // height to 200.
    BeginSequence()
        .Append(GrowTo({boxSize.x, SLIT_HEIGHT}, ShowWidthTime, HorizontalEase))
        .Append(GrowTo(boxSize, ShowHeightTime, VerticalEase));
}

void CharacterBox::SetBoxColors(Color lightColor, Color darkColor) {
    Outline->Color = lightColor.WithAlpha(Outline->Color.a);
    InnerBox->Color = lightColor.WithAlpha(InnerBox->Color.a);
    OuterBox->Color = darkColor.WithAlpha(OuterBox->Color.a);
}

void DialogueCharacter::SetCharacter(const Story::Character& speaker, Emotions emotion) {
    CharacterBase->Color = speaker.GetLightColor();
    Character->Sprite = speaker.GetSprite(emotion);
    // An image with no picture would be a white square.
    Character->SetEnabled(static_cast<bool>(Character->Sprite));
}

} // namespace Orvane::Story
