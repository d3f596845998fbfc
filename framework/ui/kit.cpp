/*
 * Builds the plain pieces of a screen. Nearly everything comes down to Picture and Label, which
 * add one child with one component, while buttons start from BareButton and get their looks under
 * its Face. Localized pieces are first built with empty text and then passed to Localize, which
 * finds the Text and attaches what fills it. Canvases share one reference resolution, on which
 * UnitsPerPixel depends too.
 */
#include "framework/ui/kit.h"

#include "framework/localization/localized_string.h"

namespace Kit {
namespace {

constexpr Vec2 REFERENCE_RESOLUTION{1080, 2340};
constexpr float PILL_TEXT_MARGIN = 40;

Object& ScaledCanvas(Object& parent, std::string name, const Canvas::Setup& setup) {
    // Compares the two aspect ratios without dividing. A screen of 1536 by 2048 gives 3594240 >
    // 2211840, so the height is matched and the canvas is 1755 by 2340. One of 1080 by 2400 is
    // narrower than the reference, so the width is matched and the canvas is 1080 by 2400. The
    // choice is made once, when the canvas is built.
    const bool wider = Screen::Width() * REFERENCE_RESOLUTION.y > Screen::Height() * REFERENCE_RESOLUTION.x;
    return parent.Child(std::move(name))
        .With<CanvasScaler>({.ReferenceResolution = REFERENCE_RESOLUTION, .Match = wider ? 1.0f : 0.0f})
        .With<Canvas>(setup);
}

} // namespace

Object& OverlayCanvas(Object& parent, std::string name, int order) {
    return ScaledCanvas(parent, std::move(name), {.SortingOrder = order});
}

Object& CameraCanvas(Object& parent, std::string name, Camera& camera, int order) {
    return ScaledCanvas(parent, std::move(name), {.Mode = RenderMode::Camera, .Camera = camera, .SortingOrder = order});
}

float UnitsPerPixel() {
    const Vec2 ratio = REFERENCE_RESOLUTION / Screen::Size();
    // The larger ratio belongs to the side that ScaledCanvas matches, so the two must change
    // together. For 1536 by 2048 they are about 0.70 and 1.14, and 1.14 is right, as the height is
    // matched.
    return std::max(ratio.x, ratio.y);
}

Image& Sky(Object& parent, Color top, Color bottom) {
    return parent.Child("Sky", Place::Fill()).Add<Image>({.Material = Material::MakeGradient(top, bottom)});
}

Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite, Color color) {
    return parent.Child(std::move(name), place).Add<Image>({.Sprite = std::move(sprite), .Color = color});
}

Text& Label(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
            Color color) {
    return parent.Child(std::move(name), place).Add<Text>({.Content = std::move(text), .Style = style, .Color = color});
}

PHTextMesh& LocalizedLabel(Object& parent, std::string name, const Place& place, std::string code,
                           const TextStyle& style, Color color) {
    return Localize(Label(parent, std::move(name), place, {}, style, color).Owner(), std::move(code));
}

PHTextMesh& WordsLabel(Object& parent, std::string name, const Place& place, const TextStyle& style, Color color) {
    return LocalizedLabel(parent, std::move(name), place, {}, style, color);
}

PHTextMesh& Localize(Object& object, std::string code) {
    // The object must have a Text on or below it, as the result is used at once.
    const Ref<Text> text = object.GetInChildren<Text>(Search::All);
    PHTextMesh& label = text->Owner().Ensure<PHTextMesh>();
    label.TMProComponent = text;
    // Without a code no LocalizedString is added, and the words are left to whoever calls SetText.
    if (!code.empty()) {
        text->Owner().Add<LocalizedString>(std::move(code));
    }
    return label;
}

Object& Panel(Object& parent, std::string name, const Place& place) {
    Object& panel =
        parent.Child(std::move(name), place)
            .With<Image>({.Sprite = Sprite::Rounded(Theme::CORNER), .Color = Theme::PANEL, .RaycastTarget = true});
    // Kept out of any layout the panel is given, which would otherwise place the edge among the
    // panel's contents.
    Picture(panel, "Edge", Place::Fill(), Sprite::Rounded(Theme::CORNER, Theme::OUTLINE), Theme::GLASS_EDGE)
        .Owner()
        .Add<IgnoreLayout>();
    return panel;
}

Button& BareButton(Object& parent, std::string name, const Place& place) {
    Button& button = parent.Child(std::move(name), place).Add<Button>();
    // Looks go on a child so that they can fade or scale while the button keeps its own size for
    // touches.
    button.Face = button.Owner().Child("Face", Place::Fill());
    return button;
}

Button& PillButton(Object& parent, std::string name, const Place& place, std::string text, Emphasis emphasis) {
    Button& button = BareButton(parent, std::move(name), place);
    // Half the height makes the ends round: 66 for a height of 132. SizeDelta.y must therefore be
    // the real height, not an offset from stretched anchors.
    const float radius = place.SizeDelta.y / 2;
    const bool primary = emphasis == Emphasis::Primary;
    Picture(*button.Face, "Fill", Place::Fill(), Sprite::Rounded(radius), primary ? Theme::LAMP : Theme::GLASS);
    if (!primary) {
        Picture(*button.Face, "Edge", Place::Fill(), Sprite::Rounded(radius, Theme::OUTLINE), Theme::GLASS_EDGE);
    }
    Label(*button.Face, "Label", Place::Fill(Margins::Sides(PILL_TEXT_MARGIN, 0)), std::move(text), Theme::LABEL,
          primary ? Theme::INK_ON_LAMP : Theme::INK);
    return button;
}

Button& LocalizedPillButton(Object& parent, std::string name, const Place& place, std::string code, Emphasis emphasis) {
    Button& button = PillButton(parent, std::move(name), place, {}, emphasis);
    Localize(button.Owner(), std::move(code));
    return button;
}

Button& RoundButton(Object& parent, std::string name, Vec2 anchor, Vec2 offset, Sprite icon, float diameter) {
    // The default disc of 106 gets a button of 128, while the pictures below keep to the diameter.
    const Vec2 reach(std::max(diameter, Theme::TOUCH_TARGET));
    Button& button = BareButton(parent, std::move(name), Place::At(anchor, offset, reach));
    const Place disc = Place::Centred(Vec2(diameter));
    Picture(*button.Face, "Fill", disc, Sprite::Circle(), Theme::GLASS);
    Picture(*button.Face, "Edge", disc, Sprite::Circle(Theme::OUTLINE), Theme::GLASS_EDGE);
    // Keeps the icon's share of the disc: 60 on the default 106, 120 on a disc of 212.
    const Vec2 iconSize(Theme::ICON * diameter / Theme::ROUND_BUTTON);
    Picture(*button.Face, "Icon", Place::Centred(iconSize), std::move(icon), Theme::INK);
    return button;
}

} // namespace Kit
