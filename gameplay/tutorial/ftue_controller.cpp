/*
 * Puts tutorial hands on screen and takes them off again. The Show calls make a hand through
 * Create, which records it as the current one, then colour it and start its gesture. Hiding only
 * begins a fade: the view raises OnFTUEHiden when its hide animation ends, and OnViewHidden then
 * destroys the hand. CurrentFTUE holds the newest hand alone, so older ones are reached through
 * their own reference or by HideAllFTUE.
 */
#include "gameplay/tutorial/ftue_controller.h"

template <class View>
View& FTUEController::Create(const Template<View>& prefab, Object& parent) {
    View& view = prefab.Instantiate(parent);
    CurrentFTUE = view;
    return view;
}

FTUETap& FTUEController::ShowTapFTUE(Vec2 position, bool colored) {
    return ShowTapFTUE(position, *EffectsParent, colored);
}

FTUETap& FTUEController::ShowTapFTUE(Vec2 position, Object& parent, bool colored) {
    FTUETap& tap = Create(TapFTUEPrefab, parent);
    tap.SetColored(colored);
    tap.Show(position);
    return tap;
}

FTUETap& FTUEController::ShowTapFTUE(Vec2 position, Object& parent, Color color) {
    FTUETap& tap = Create(TapFTUEPrefab, parent);
    tap.SetColor(color);
    tap.Show(position);
    return tap;
}

FTUESwipe& FTUEController::ShowSwipeFTUE(Vec2 start, Vec2 end, bool colored) {
    FTUESwipe& swipe = Create(SwipeFTUEPrefab, *EffectsParent);
    swipe.SetColored(colored);
    swipe.Show(start, end);
    return swipe;
}

FTUEMovement& FTUEController::ShowMovementFTUE(const std::vector<Vec2>& positions, float movementTime, bool colored) {
    return ShowMovementFTUE(positions, movementTime, *EffectsParent, colored);
}

FTUEMovement& FTUEController::ShowMovementFTUE(const std::vector<Vec2>& positions, float movementTime, Object& parent,
                                               bool colored) {
    FTUEMovement& movement = Create(MovementFTUEPrefab, parent);
    movement.SetColored(colored);
    movement.Show(positions, movementTime);
    return movement;
}

void FTUEController::HideFTUE(FTUEView& view) {
    view.Hide();
    // A hand may be asked again while it fades; it is destroyed once.
    view.OnFTUEHiden.Remove(this, &FTUEController::OnViewHidden);
    view.OnFTUEHiden.Add(this, &FTUEController::OnViewHidden);
}

// Reaches only the newest hand, and does nothing when there is none.
void FTUEController::HideCurrentFTUE() {
    if (CurrentFTUE) {
        HideFTUE(*CurrentFTUE);
    }
}

void FTUEController::HideAllFTUE() {
    for (FTUEView* view : Scenes::FindAll<FTUEView>()) {
        // Nothing shows the board's hands again, so they go once faded, or every level left early would keep one.
        if (view->Owner().Parent() == EffectsParent.Get()) {
            HideFTUE(*view);
        } else {
            view->Hide();
        }
    }
    // Cleared at once, unlike in HideFTUE, so ShowingFTUE is already false while the hands are
    // still fading.
    CurrentFTUE = nullptr;
}

void FTUEController::OnViewHidden(FTUEView& view) {
    // The handler comes off before the object that holds the view, and its event, is destroyed.
    view.OnFTUEHiden.Remove(this, &FTUEController::OnViewHidden);
    view.Owner().Destroy();
}
