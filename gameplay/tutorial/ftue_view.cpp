/*
 * Starts and stops the hands by setting the animator's bool and placing the object they belong to.
 * A swipe also turns and stretches its object to reach from start to end, and a movement runs a
 * looping tween along its path. Both begin with the one-point Show, which sets the position that
 * the rest builds on.
 */
#include "gameplay/tutorial/ftue_view.h"

void FTUEView::Show(Vec2 position) {
    m_Animator->SetBool(SHOW_KEY, true);
    Owner().SetPosition(position);
}

void FTUEView::Hide() {
    m_Animator->SetBool(SHOW_KEY, false);
}

void FTUEView::SetColored(bool colored) {
    m_Colored = colored;
    Owner().Tag = colored ? ColorTags::OBSTRUCTION_ZONE : ColorTags::ELEMENTS_ENERGIZED;
    UpdateColor();
}

void FTUESwipe::Show(Vec2 start, Vec2 end) {
    Show(start);
    Owner().PointRightAlong(Normalized(end - start));
    // Turned to the left, the hand would hang upside down.
    const Vec2 scale = glm::abs(Owner().Scale());
    Owner().SetScale({scale.x, end.x < start.x ? -scale.y : scale.y});
    // The end is measured in the object's own space, so position, rotation and scale must be set
    // before this.
    Owner().SetSize({Owner().ToLocal(end).x, 0});
}

void FTUEMovement::Show(const std::vector<Vec2>& positions, float movementTime) {
    if (positions.empty()) {
        return;
    }
    Show(positions.front());
    Finger->SetAlpha(0);

    // With 4 positions and a time of 2, each of the 3 moves lasts 0.5, so a loop takes 2.5 with
    // both fades.
    const float moveTime = movementTime / static_cast<float>(positions.size());
    // An earlier path would otherwise go on moving the same object.
    MovementTween.Kill();
    MovementTween = Tween::Sequence(this).SetLoops(Tween::FOREVER);
    MovementTween.AppendCall([this, start = positions.front()] { Owner().SetPosition(start); });
    MovementTween.Append(Tween::To(Prop::Alpha(*Finger), 1, FADE_TIME));
    for (std::size_t i = 1; i < positions.size(); ++i) {
        MovementTween.Append(Tween::To(Prop::Position(Owner()), positions[i], moveTime).SetEase(Ease::InOutSine));
    }
    MovementTween.Append(Tween::To(Prop::Alpha(*Finger), 0, FADE_TIME));
}
