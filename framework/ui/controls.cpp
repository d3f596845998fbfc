/*
 * Assembles controls from child objects and pictures, then hands the parts to the component that
 * drives them. Children are made from back to front. A button's motion is measured from the scale
 * it has when Animate is called, so it must be scaled before that. Popup works in layers: the root
 * with its group and back handler, then scrim, panel and crest, each of these three with an
 * animator of its own.
 */
#include "framework/ui/controls.h"

namespace Kit {
namespace {

constexpr float HIDDEN_BUTTON_SCALE = 0.7f;

constexpr Vec2 SWITCH_TRACK{148, 80};
constexpr Vec2 SWITCH_KNOB{56, 56};

constexpr float LIST_FADE = 48;

constexpr Vec2 POPUP_RISE{0, -90};
constexpr float CREST_DELAY = 0.15f;
// This and the next are multiples of Theme::CREST: for a crest of 176 the glow is 457.6 across and
// the icon about 95.
constexpr float CREST_GLOW = 2.6f;
constexpr float CREST_ICON = 0.54f;

/// The face fades and the whole button swells, which leaves the button's group free to dim it and the face's scale
/// free to answer a press.
Stock::Motion ButtonMotion(Object& button, Object& face) {
    // Read once, here. A button resting at a scale of 2 hides at 1.4 and comes back to 2, whatever
    // is done to its scale in between.
    const Vec2 rest = button.Scale();
    Stock::Motion motion = Stock::Fade(face);
    motion.Away.Hold(Prop::ScaleXY(button), rest * HIDDEN_BUTTON_SCALE);
    motion.In.To(Prop::ScaleXY(button), rest, Ease::OutBack);
    motion.Out.To(Prop::ScaleXY(button), rest * HIDDEN_BUTTON_SCALE, Ease::InQuad);
    return motion;
}

/// An animator whose first state brings the object in from its hidden pose, and whose second takes it out.
Animator& InAndOut(Object& object, std::string_view in, std::string_view out, Stock::Motion motion, float delay = 0) {
    Animator& animator = object.Add<Animator>();
    animator.AddState(std::string(in), std::move(motion.Away.With(motion.In, delay)));
    animator.AddState(std::string(out), std::move(motion.Out));
    return animator;
}

} // namespace

void Animate(PorthavenButton& button, Starts starts) {
    Object& object = button.Owner().With<CanvasGroup>();
    Stock::Motion motion = ButtonMotion(object, *object.Get<Button>()->Face);
    const Action hidden = Bind(&button, &PorthavenButton::Hidden);
    // A button that was hidden while its screen was off has no animation to end, and would stay there unseen.
    motion.Away.AtEnd(hidden);
    Stock::ShowHide(
        object.Ensure<Animator>(), std::move(motion),
        {.OnShown = Bind(&button, &PorthavenButton::Shown), .OnHidden = hidden, .StartShown = starts == Starts::Shown});
    object.SetActive(starts == Starts::Shown);
}

ToggleButton& Switch(Object& parent, std::string name, Vec2 anchor, Vec2 offset) {
    // Taken for each axis: a track of 148 by 80 gives a button of 148 by 128, so the touch area is
    // taller than what is drawn.
    const Vec2 reach = glm::max(SWITCH_TRACK, Theme::TOUCH_TARGET);
    Button& button = BareButton(parent, std::move(name), Place::At(anchor, offset, reach));
    Object& face = *button.Face;
    const Place track = Place::Centred(SWITCH_TRACK);
    const float radius = SWITCH_TRACK.y / 2;

    auto& toggle = button.Owner().Add<ToggleButton>();
    toggle.button = button;
    // The distance between the centres of the track's round ends: 148 - 80 = 68. The knob thus
    // starts at -34, and has the same gap of 12 to the track's end as to its top and bottom.
    toggle.knobMoveWidth = SWITCH_TRACK.x - SWITCH_TRACK.y;
    Picture(face, "Track", track, Sprite::Rounded(radius), Theme::GLASS);
    toggle.offImage = Picture(face, "Off", track, Sprite::Rounded(radius, Theme::OUTLINE), Theme::INK_SOFT);
    // Lies over the off image with an alpha of 0, so the switch looks off when it is built.
    toggle.onImage = Picture(face, "On", track, Sprite::Rounded(radius), Theme::LAMP.WithAlpha(0));
    toggle.knobRt = face.Child("Knob", Place::Centred(SWITCH_KNOB, {-toggle.knobMoveWidth / 2, 0}));
    // Reaches 3 units past the knob on each side, and is made before the disc so that it shows
    // only as a ring.
    Picture(*toggle.knobRt, "Rim", Place::Fill(Margins::All(-Theme::OUTLINE)), Sprite::Circle(), Theme::INK_ON_LAMP);
    Picture(*toggle.knobRt, "Disc", Place::Fill(), Sprite::Circle(), Theme::INK);
    return toggle;
}

Orvane::Utils::ProgressBar& Bar(Object& parent, std::string name, const Place& place, Color color) {
    const Sprite pill = Sprite::Rounded(place.SizeDelta.y / 2);
    return Instantiate(std::move(name), parent, [&](Object& track) -> auto& {
        track.SetPlacement(place);
        auto& bar = track.With<Image>({.Sprite = pill, .Color = Theme::GLASS}).Add<Orvane::Utils::ProgressBar>();
        // Built at the full size, since the bar's Awake takes this width for an amount of 1. Fill
        // has to be set before that Awake runs.
        bar.Fill = Picture(track, "Fill", Place::Pinned(Anchor::LEFT, {0, 0}, place.SizeDelta), pill, color);
        return bar;
    });
}

ScrollView& ScrollList(Object& parent, std::string name, const Place& place, float spacing) {
    // The same length as the mask's soft edge, so the first and last items can come to rest clear
    // of the fade.
    const Margins padding = Margins::Sides(0, LIST_FADE);
    auto& view = parent.Child(std::move(name), place).With<Mask>({.Softness = {0, LIST_FADE}}).Add<ScrollView>();
    view.Content = view.Owner()
                       .Child("Content", Place::Band(Anchor::TOP, 0, 0))
                       .With<StackLayout>({.Spacing = spacing, .Alignment = Anchor::TOP, .Padding = padding})
                       .With<SizeFitter>();
    return view;
}

Object& Crest(Object& panel, Sprite icon) {
    const Vec2 size(Theme::CREST);
    // Centred on the panel's top edge, with 88 units above it and 88 below. IgnoreLayout keeps it
    // there if the panel is given a layout.
    Object& crest = panel.Child("Crest", Place::At(Anchor::TOP, {0, 0}, size)).With<IgnoreLayout>();
    Picture(crest, "Glow", Place::Centred(size * CREST_GLOW), Sprite::Glow(), Theme::LAMP_GLOW);
    Picture(crest, "Fill", Place::Fill(), Sprite::Circle(), Theme::PANEL);
    Picture(crest, "Edge", Place::Fill(), Sprite::Circle(2 * Theme::OUTLINE), Theme::LAMP);
    Picture(crest, "Icon", Place::Centred(size * CREST_ICON), std::move(icon), Theme::LAMP_CORE);
    return crest;
}

PopupFrame Popup(PopUp& popup, float height, Sprite icon) {
    Object& root = popup.Owner().With<SystemBackHandler>(BackPriority::POPUP).With<CanvasGroup>();
    root.SetPlacement(Place::Fill());

    // Made before the panel so that it lies behind it, and a raycast target so that it takes the
    // presses that miss the panel.
    Object& scrim = root.Child("Scrim", Place::Fill()).With<Image>({.Color = Theme::SCRIM, .RaycastTarget = true});
    popup.m_BackgroundAnimator = InAndOut(scrim, PopUp::FADE_IN, PopUp::FADE_OUT, Stock::Fade(scrim));

    Object& panel = Panel(root, "Panel", Place::Centred({Theme::POPUP_WIDTH, height}));
    popup.m_PopupAnimator = InAndOut(panel, PopUp::APPEAR, PopUp::DISAPPEAR, Stock::Slide(panel, POPUP_RISE));

    Object& crest = Crest(panel, std::move(icon));
    // The delay is part of the crest's first state, so it counts from when that state is played,
    // not from the panel's entrance.
    return {panel, InAndOut(crest, "PopupTopElementAppear", CREST_RESET, Stock::Pop(crest), CREST_DELAY)};
}

} // namespace Kit
