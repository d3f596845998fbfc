/*
 * Builds the editor's controls out of the shared UI kit, so that they all have one look. Dress
 * gives a control its rounded ground and its label, and Highlight adds a mark that stays inactive
 * until the control needs it. The public functions add the component, dress its object and hand it
 * the parts that it works with, such as a slider's fill and handle.
 */
#include "levelgen/editor/editor_kit.h"

#include "framework/ui/controls.h"

namespace EditorKit {
namespace {

constexpr float CORNER = 18;
constexpr Color GROUND = Color::Hex(0x4A4790);
constexpr float TRACK_HEIGHT = 10;
constexpr float HANDLE_SIZE = 40;
constexpr Vec2 LIST_SIZE{760, 1500};

// Both ends of the gradient are the same colour, which makes a flat ground. The label is returned
// because a field and a list keep it to show their changing text.
Text& Dress(Object& face, std::string text, Color ground = GROUND) {
    face.Child("Fill", Place::Fill())
        .Add<Image>({.Sprite = Sprite::Rounded(CORNER), .Material = Material::MakeGradient(ground, ground)});
    return Kit::Label(face, "Label", Place::Fill(Margins::Sides(GAP, 0)), std::move(text), WORDS);
}

Object& Highlight(Object& parent) {
    return Kit::Picture(parent, "Highlight", Place::Fill(), Sprite::Rounded(CORNER, 2 * Theme::OUTLINE), Theme::LAMP)
        .Owner()
        .Inactive();
}

} // namespace

// Takes shares of the parent's width, and the parent's full height. GAP comes off the width, so
// neighbours do not touch: in a row 400 wide with a gap of 20, Span(0, 0.5) is 180 wide.
Place Span(float from, float to) {
    return {.AnchorMin = {from, 0}, .AnchorMax = {to, 1}, .SizeDelta = {-GAP, 0}};
}

Button& PushButton(Object& parent, std::string name, const Place& place, std::string text) {
    Button& button = Kit::BareButton(parent, std::move(name), place);
    Dress(*button.Face, std::move(text));
    return button;
}

Toggle& Check(Object& parent, std::string name, const Place& place, std::string text) {
    Toggle& toggle = parent.Child(std::move(name), place).Add<Toggle>();
    Dress(toggle.Owner(), std::move(text));
    // The toggle is given its highlight as the mark, so no separate tick is drawn.
    toggle.Mark = Highlight(toggle.Owner());
    return toggle;
}

Slider& Slide(Object& parent, const Place& place) {
    Slider& slider = parent.Child("Slider", place).Add<Slider>();
    // The track and its fill share this place. The handle, 40 high against 10, stands out by 15
    // above and below.
    const Place track = Place::Band(Anchor::CENTRE, 0, TRACK_HEIGHT);
    Kit::Picture(slider.Owner(), "Track", track, Sprite::Rounded(TRACK_HEIGHT / 2), GROUND);
    slider.Fill = Kit::Picture(slider.Owner(), "Fill", track, Sprite::Rounded(TRACK_HEIGHT / 2), Theme::LAMP).Owner();
    slider.Handle =
        Kit::Picture(slider.Owner(), "Handle", Place::Centred(Vec2(HANDLE_SIZE)), Sprite::Circle(), Theme::INK).Owner();
    return slider;
}

InputField& Field(Object& parent, const Place& place) {
    InputField& field = parent.Child("Field", place).Add<InputField>();
    // The label starts empty, on a darker ground than a button's.
    field.Label = Dress(field.Owner(), {}, Theme::NIGHT);
    field.FocusMark = Highlight(field.Owner());
    return field;
}

Dropdown& List(Object& parent, std::string name, const Place& place, Object& screen) {
    // The sheet hangs from the screen and not from the list's parent, so that it covers
    // everything, and its canvas sorts at the popup level. It is built before the list because the
    // name is moved away when the list is made.
    Object& sheet = screen.Child(name + " List", Place::Fill())
                        .Inactive()
                        .With<Canvas>({.SortingOrder = Theme::POPUP, .OverrideSorting = true})
                        .With<Image>({.Color = Theme::SCRIM});
    Object& panel = Kit::Panel(sheet, "Panel", Place::Centred(LIST_SIZE));

    Dropdown& list = parent.Child(std::move(name), place).Add<Dropdown>();
    list.Caption = Dress(list.Owner(), {}, Theme::NIGHT);
    const Place arrow = Place::At(Anchor::RIGHT, {-HANDLE_SIZE, 0}, Vec2(HANDLE_SIZE));
    Kit::Picture(list.Owner(), "Arrow", arrow, "icons/chevron", Theme::INK_SOFT).Owner().Turned(-90);
    list.Sheet = sheet.Add<PointerTarget>();
    list.Items = Kit::ScrollList(panel, "Items", Place::Fill(Margins::All(GAP)), GAP).Content;
    // Makes one row for an option, which serves as both the button's name and its words. It
    // captures nothing, so it stays valid after this function returns.
    list.BuildItem = [](Object& items, const std::string& option) -> Button& {
        return PushButton(items, option, Place::Centred({LIST_SIZE.x - 3 * Theme::MARGIN, ROW_HEIGHT}), option);
    };
    return list;
}

} // namespace EditorKit
