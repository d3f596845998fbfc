#pragma once
// The pieces that screens are put together from, in the game's manner. Each adds a child and returns its main part.

#include "engine/engine.h"
#include "framework/text/ph_text_mesh.h"
#include "framework/ui/theme.h"

namespace Kit {

/// A canvas that is 1080 wide on a phone and 2340 high on a tablet, so a phone's layout always fits.
Object& OverlayCanvas(Object& parent, std::string name, int order);
Object& CameraCanvas(Object& parent, std::string name, Camera& camera, int order = 0);

/// How many units of such a canvas a pixel of the screen is.
float UnitsPerPixel();

/// Fills its parent with a vertical gradient.
Image& Sky(Object& parent, Color top = Theme::SKY_TOP, Color bottom = Theme::SKY_BOTTOM);
Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite, Color color = Color::WHITE);
/// For what reads the same in every language: figures and the game's name.
Text& Label(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
            Color color = Theme::INK);
/// A label that shows the text of `code` in the string tables (see LocalizationManager) from when it starts.
/// Move, fade or hide its Owner() and tint its Plain(): that works in every language.
PHTextMesh& LocalizedLabel(Object& parent, std::string name, const Place& place, std::string code,
                           const TextStyle& style, Color color = Theme::INK);
/// The same, but empty: for words in the player's language that are given to SetText.
PHTextMesh& WordsLabel(Object& parent, std::string name, const Place& place, const TextStyle& style,
                       Color color = Theme::INK);
/// Makes such a label of the first Text on or below `object`, such as a button's. `code` may be empty.
PHTextMesh& Localize(Object& object, std::string code = {});
/// A rounded sheet with a thin edge, which stops the pointer.
Object& Panel(Object& parent, std::string name, const Place& place);

enum class Emphasis { Primary, Quiet };

/// Its text is the child "Label".
Button& PillButton(Object& parent, std::string name, const Place& place, std::string text,
                   Emphasis emphasis = Emphasis::Primary);
/// One whose label shows the text of `code`.
Button& LocalizedPillButton(Object& parent, std::string name, const Place& place, std::string code,
                            Emphasis emphasis = Emphasis::Primary);
/// A glass disc with its centre `offset` away from a point of the parent. Its picture is the child "Icon".
Button& RoundButton(Object& parent, std::string name, Vec2 anchor, Vec2 offset, Sprite icon,
                    float diameter = Theme::ROUND_BUTTON);
/// A button with nothing on it yet: build its looks under its Face.
Button& BareButton(Object& parent, std::string name, const Place& place);

} // namespace Kit
