#include "gameplay/tutorial/tutorial_overlays.h"

#include "framework/ui/kit.h"
#include "gameplay/effects/effects_layer.h"
#include "gameplay/tutorial/ftue_controller.h"

namespace {

constexpr Vec2 HAND_SIZE{133, 162};
/// The fingertip, as a share of the picture.
constexpr Vec2 FINGERTIP{0.365f, 0.93f};
/// It reaches in from the lower right, and leaves the cell that it points at in view.
constexpr float HAND_TILT = 28;
constexpr Vec2 PRESSED_AT{8, -10};
constexpr Vec2 LIFTED_AT{30, -44};
constexpr float PRESSED_SCALE = 0.92f;
constexpr float LIFTED_SCALE = 1.08f;

constexpr Vec2 RING_SIZE{110, 110};
constexpr float RING_OUTLINE = 4;
constexpr float RIPPLE_TIME = 0.7f;
constexpr float PRESS_TIME = 0.35f;
constexpr float TAP_CYCLE = 1.4f;

constexpr float WAKE_WIDTH = 22;
constexpr float WAKE_ALPHA = 0.28f;
constexpr float SWEEP_TIME = 1.3f;
constexpr float SWIPE_CYCLE = 2.7f;

Image& AddHand(Object& parent) {
    Image& hand = Kit::Picture(parent, "Hand", Place::Centred(HAND_SIZE, PRESSED_AT), "tutorial/hand");
    hand.Owner().Turned(HAND_TILT).SetPivot(FINGERTIP);
    return hand;
}

/// The finger comes down, rests for `held` seconds and lifts.
Clip Press(Object& hand, float held) {
    const float release = PRESS_TIME + held;
    const float lifted = release + PRESS_TIME;
    return Clip(lifted)
        .Keyed(Prop::AnchoredPosition(hand),
               {{0, LIFTED_AT}, {PRESS_TIME, PRESSED_AT}, {release, PRESSED_AT}, {lifted, LIFTED_AT}})
        .Keyed(Prop::Scale(hand),
               {{0, LIFTED_SCALE}, {PRESS_TIME, PRESSED_SCALE}, {release, PRESSED_SCALE}, {lifted, LIFTED_SCALE}});
}

/// A ring that spreads from under the finger as it lands.
Clip Ripple(Object& parent) {
    Image& ring =
        Kit::Picture(parent, "Ring", Place::At(Anchor::LEFT, {0, 0}, RING_SIZE), Sprite::Circle(RING_OUTLINE));
    const float faded = PRESS_TIME + RIPPLE_TIME;
    return Clip(faded)
        .Keyed(Prop::Scale(ring.Owner()), {{0, 0.5f}, {PRESS_TIME, 0.5f}, {faded, 1.6f, Ease::OutCubic}})
        .Keyed(Prop::Alpha(ring), {{0, 0}, {PRESS_TIME, 0.9f, Ease::Step}, {faded, 0}});
}

/// The share of its parent's width that an object spans, from the left.
Property<float> Reach(Object& object) {
    return {&object, [&object] { return object.Placement().AnchorMax.x; },
            [&object](float share) {
                object.SetAnchors(Anchor::LEFT, {share, 0.5f});
            }};
}

/// Adds the view and its animator: one layer comes and goes, and another repeats the gesture.
template <class View>
View& AddView(Object& root, Clip gesture) {
    View& view = root.Tagged(ColorTags::ELEMENTS_ENERGIZED).Add<View>();
    root.Add<CanvasGroup>().Alpha = 0;
    const Property<float> opacity = Prop::Opacity(root);

    // "Hide" follows the bool alone, so that a hand that is hidden in the frame of its showing still reports it.
    Animator& animator = root.Add<Animator>();
    animator.AddState("Away");
    animator.AddState("Show", Clip(Stock::NORMAL).To(opacity, 1)).When({If(FTUEView::SHOW_KEY)});
    animator.AddState("Hide", Clip(Stock::QUICK).To(opacity, 0).AtEnd(Bind(&view, &FTUEView::OnHidden)))
        .When({IfNot(FTUEView::SHOW_KEY)});
    animator.AddState("Gesture", gesture.Looped(), 1);
    return view;
}

FTUESwipe& BuildSwipeHand(Object& root) {
    root.SetPivot(Anchor::LEFT);
    Object& sweep = root.Child("Sweep");
    const Margins roundEnds = Margins::All(-WAKE_WIDTH / 2);
    Kit::Picture(sweep, "Wake", Place::Fill(roundEnds), Sprite::Rounded(WAKE_WIDTH / 2),
                 Color::WHITE.WithAlpha(WAKE_ALPHA));
    Object& hand = AddHand(sweep.Child("Tip", Place::At(Anchor::RIGHT, {0, 0}))).Owner();

    const float arrived = PRESS_TIME + SWEEP_TIME;
    const float gone = arrived + Stock::SLOW;
    const Clip gesture = Clip(SWIPE_CYCLE)
                             .With(Ripple(root))
                             .With(Press(hand, SWEEP_TIME))
                             .Keyed(Reach(sweep), {{0, 0}, {PRESS_TIME, 0}, {arrived, 1}})
                             .Keyed(Prop::Opacity(sweep), {{0, 0}, {Stock::QUICK, 1}, {arrived, 1}, {gone, 0}});
    return AddView<FTUESwipe>(root, gesture);
}

FTUEMovement& BuildMovementHand(Object& root) {
    Image& hand = AddHand(root);
    FTUEMovement& movement = AddView<FTUEMovement>(root, Clip(1));
    movement.Finger = hand;
    return movement;
}

} // namespace

FTUETap& BuildTapHand(Object& root) {
    const Clip ripple = Ripple(root);
    Object& hand = AddHand(root).Owner();
    return AddView<FTUETap>(root, Clip(TAP_CYCLE).With(ripple).With(Press(hand, Stock::QUICK)));
}

void BuildTutorialOverlays(Object& boardCanvas) {
    FTUEController& controller = boardCanvas.Child("FTUE Controller").Add<FTUEController>();
    controller.EffectsParent =
        boardCanvas.Child("Tutorial Hands").With<Canvas>({.SortingOrder = EFFECTS_ORDER, .OverrideSorting = true});
    controller.TapFTUEPrefab = {"Tap Hand", BuildTapHand};
    controller.SwipeFTUEPrefab = {"Swipe Hand", BuildSwipeHand};
    controller.MovementFTUEPrefab = {"Movement Hand", BuildMovementHand};
}
