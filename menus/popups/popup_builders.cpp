/*
 * Lays out the popups from shared pieces and ties their buttons to the popup's methods. Questions
 * with two answers go through one template that derives their text codes from a prefix, while the
 * info popup is built by hand because its words arrive at run time. The canvas built here carries
 * the marker that PopUpsManager searches for.
 */
#include "menus/popups/popup_builders.h"

#include "framework/ui/controls.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/popups/popup_pieces.h"

namespace {

// A question needs room for two stacked buttons, a notice for one, hence the 160 units between the
// two heights. The same 160 separates the feet of the two buttons, 230 - 70.
constexpr float QUESTION_HEIGHT = 900;
constexpr float NOTICE_HEIGHT = 740;
constexpr float SIDE = 70;
constexpr float TITLE_Y = -116;
constexpr float TITLE_HEIGHT = 100;
constexpr float DIAMOND_Y = -244;
constexpr Vec2 DIAMOND_SIZE{16, 16};
constexpr float WORDS_Y = -280;
constexpr float WORDS_HEIGHT = 210;
constexpr float LOWER_BUTTON_Y = 70;
constexpr float UPPER_BUTTON_Y = 230;

// Offsets from the top run downwards as negative numbers and those from the bottom upwards as
// positive ones, so a change of panel height moves the words and the buttons apart without
// touching either.
const Place TITLE_PLACE = Place::Band(Anchor::TOP, TITLE_Y, TITLE_HEIGHT, SIDE);
const Place WORDS_PLACE = Place::Band(Anchor::TOP, WORDS_Y, WORDS_HEIGHT, SIDE);

} // namespace

Object& BuildFrame(MenuPopUp& popup, float height, Sprite icon) {
    const auto [panel, elements] = Kit::Popup(popup, height, std::move(icon));
    // MenuPopUp::Dismiss plays the crest's reset on this animator, so it has to be set before a
    // button can be pressed.
    popup.m_ElementsAnimator = elements;
    // BuildInfoPopUp looks this object up by the name "Diamond"; rename both together.
    Object& diamond =
        Kit::Picture(panel, "Diamond", Place::At(Anchor::TOP, {0, DIAMOND_Y}, DIAMOND_SIZE), {}, Theme::LAMP).Owner();
    // The picture is a 16 by 16 square; the turn is what makes it a diamond.
    Prop::Rotation(diamond).Set(45);
    return panel;
}

Button& BuildAnswer(Object& panel, std::string name, float y, std::string code, Kit::Emphasis emphasis) {
    Button& button = Kit::LocalizedPillButton(
        panel, std::move(name), Place::Pinned(Anchor::BOTTOM, {0, y}, Theme::PILL_BUTTON), std::move(code), emphasis);
    Kit::Dress(button);
    return button;
}

namespace {

/// Its strings are `code` followed by _TITLE, _WORDS, _CONFIRM and _CANCEL.
template <class T>
T& BuildQuestion(Object& root, const std::string& code, Sprite icon, void (T::*confirm)(), void (T::*cancel)()) {
    // With the code POPUP_QUIT the title reads POPUP_QUIT_TITLE and the upper button
    // POPUP_QUIT_CONFIRM, so a new question needs all four strings. Both handlers must be members
    // of T that take no arguments.
    T& popup = root.Add<T>();
    Object& panel = BuildFrame(popup, QUESTION_HEIGHT, std::move(icon));
    Kit::LocalizedLabel(panel, "Title", TITLE_PLACE, code + "_TITLE", Theme::TITLE);
    Kit::LocalizedLabel(panel, "Words", WORDS_PLACE, code + "_WORDS", Theme::BODY, Theme::INK_SOFT);
    BuildAnswer(panel, "Confirm", UPPER_BUTTON_Y, code + "_CONFIRM", Kit::Emphasis::Primary)
        .OnClick.Add(&popup, confirm);
    BuildAnswer(panel, "Cancel", LOWER_BUTTON_Y, code + "_CANCEL", Kit::Emphasis::Quiet).OnClick.Add(&popup, cancel);
    return popup;
}

} // namespace

void BuildPopUpsCanvas(Object& parent) {
    Kit::OverlayCanvas(parent, "Popups", Theme::POPUP).Add<PopUpsCanvas>();
}

QuitPopup& BuildQuitPopup(Object& root) {
    return BuildQuestion(root, "POPUP_QUIT", "icons/home", &QuitPopup::OnConfirmExitPressed,
                         &QuitPopup::OnCancelExitPressed);
}

CloudLoadPopup& BuildCloudLoadPopup(Object& root) {
    return BuildQuestion(root, "POPUP_CLOUD", "icons/cloud", &CloudLoadPopup::OnConfirmLoad,
                         &CloudLoadPopup::OnCancelLoad);
}

InfiniteUnlockedPopUp& BuildInfiniteUnlockedPopUp(Object& root) {
    return BuildQuestion(root, "POPUP_INFINITE", "icons/infinity", &InfiniteUnlockedPopUp::OnConfirmLoad,
                         &InfiniteUnlockedPopUp::OnCancelLoad);
}

InfoPopUp& BuildInfoPopUp(Object& root) {
    auto& popup = root.Add<InfoPopUp>();
    Object& panel = BuildFrame(popup, NOTICE_HEIGHT, "icons/info");
    popup.TitleText = Kit::WordsLabel(panel, "Title", TITLE_PLACE, Theme::TITLE);
    // The label's object is kept beside its text, so that Initialize can switch the whole title
    // off and not merely empty it.
    popup.Title = popup.TitleText->Owner();
    popup.TitleDiamond = panel.Find("Diamond");
    popup.InfoText = Kit::WordsLabel(panel, "Words", WORDS_PLACE, Theme::BODY, Theme::INK_SOFT);
    // Built without a text code, since the wording comes from the caller through Initialize and
    // lands in ButtonText.
    Button& button =
        Kit::PillButton(panel, "Confirm", Place::Pinned(Anchor::BOTTOM, {0, LOWER_BUTTON_Y}, Theme::PILL_BUTTON), {});
    popup.ButtonText = Kit::Localize(button.Owner());
    Kit::Dress(button);
    button.OnClick.Add(&popup, &InfoPopUp::OnButtonPressed);
    return popup;
}
