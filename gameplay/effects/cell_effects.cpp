/*
 * Shows a cell's state through its colours and its light. A blink repaints the cell's whole object
 * red and then in the mood's colours, and the light hands the cell's events to its animator. Both
 * look for their cell in Awake only if none is set.
 */
#include "gameplay/effects/cell_effects.h"

#include "gameplay/cells/inode.h"
#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/colorizer.h"
#include "gameplay/mood/mood_controller.h"

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr int BLINKS = 3;

/// The dark ground stays, so that the player can still read which sign is asking for the line.
void PaintRed(Object& cell) {
    // The whole cell has to be painted first, or the red would cover the restored ground.
    Colorizer::PaintObject(cell, RED);
    for (Image* image : cell.GetAllInChildren<Image>()) {
        if (image->Owner().Tag == ColorTags::BACKGROUND_DARK) {
            Colorizer::PaintGroup(image->Owner(), MoodController::CurrentMood());
        }
    }
}

} // namespace

void WrongConnectionEffect::Awake() {
    if (!Parent) {
        Parent = Owner().GetInParents<INode>();
    }
}

void WrongConnectionEffect::Play() {
    StartRoutine(BlinkConnector(BLINK_TIME));
}

Routine WrongConnectionEffect::BlinkConnector(float blinkTime) {
    for (int i = 0; i < BLINKS; ++i) {
        PaintRed(Parent->SceneObject());
        co_await Seconds(blinkTime);
        // The mood is read afresh on each blink, so a change midway is picked up.
        Colorizer::PaintObject(Parent->SceneObject(), MoodController::CurrentMood());
        co_await Seconds(blinkTime);
    }
}

void NodeLight::Awake() {
    if (!Parent) {
        Parent = Owner().GetInParents<INode>();
    }
    if (!Light) {
        Light = Owner().Get<Engine::Light>();
    }
    if (!Animator) {
        Animator = Owner().Get<Engine::Animator>();
    }
}

void NodeLight::OnEnable() {
    Listen(Parent->OnEnergized, &NodeLight::SetEnerrgized);
    Listen(Parent->OnActive, &NodeLight::SetActive);
    Listen(Parent->OnOverload, &NodeLight::SetOverload);
}
