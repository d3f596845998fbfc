#pragma once
// The pieces of the kit that come with behaviour: animated buttons, switches, bars, scrolling lists and popups.

#include "framework/buttons/porthaven_button.h"
#include "framework/buttons/toggle_button.h"
#include "framework/popups/popup.h"
#include "framework/popups/system_back.h"
#include "framework/ui/kit.h"
#include "framework/ui/progress_bar.h"

namespace Kit {

using PorthavenFramework::Core::Utils::ToggleButton;
using PorthavenGames::UI::PorthavenButton;

enum class Starts { Shown, Hidden };

/// Gives a button its show and hide animations, on layer 0 of its animator. What fades is its Face.
void Animate(PorthavenButton& button, Starts starts);

/// Makes a button of the kit a PorthavenButton, or a T derived from it:
///
///     hud.Home = Kit::Dress(Kit::RoundButton(top, "Home", Anchor::LEFT, offset, "icons/home"));
template <class T = PorthavenButton>
T& Dress(Button& button, Starts starts = Starts::Shown) {
    T& dressed = button.Owner().Add<T>();
    Animate(dressed, starts);
    return dressed;
}

/// It is off, and answers no click until its owner calls Init.
ToggleButton& Switch(Object& parent, std::string name, Vec2 anchor, Vec2 offset);

/// An empty bar with round ends. `place` gives its size outright, with no stretching anchors.
Orvane::Utils::ProgressBar& Bar(Object& parent, std::string name, const Place& place, Color color = Theme::LAMP);

/// A view that scrolls up and down and fades out at both ends. What is added to its Content stands in a column.
ScrollView& ScrollList(Object& parent, std::string name, const Place& place, float spacing);

/// The lit disc with an icon that sits on the top edge of a panel.
Object& Crest(Object& panel, Sprite icon);

/// The state of a popup's elements animator that takes its crest away.
inline constexpr std::string_view CREST_RESET = "PopupTopElementReset";

struct PopupFrame {
    /// Where the popup's own things go. The crest reaches Theme::CREST / 2 down into it.
    Object& Panel;
    /// Brings the crest in, and has the state CREST_RESET.
    Animator& Elements;
};

/// Makes the popup's object fill its canvas, and gives it a scrim, a panel crowned by an icon, its two animators and
/// its back handler. For a template:
///
///     auto& popup = root.Add<QuitPopup>();
///     const auto [panel, elements] = Kit::Popup(popup, 720, "icons/home");
PopupFrame Popup(PopUp& popup, float height, Sprite icon);

} // namespace Kit
