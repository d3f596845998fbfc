#pragma once
// The editor's controls, in the manner of the game's kit but small and plain.

#include "engine/ui/form_widgets.h"
#include "framework/ui/kit.h"

namespace EditorKit {

inline constexpr float ROW_HEIGHT = 84;
inline constexpr float GAP = 16;
inline const TextStyle WORDS{.Size = 34, .Wrap = false, .AutoSize = true};

/// The part of a row, or of any parent, between two fractions of its width.
Place Span(float from, float to);

/// Its ground is the child "Fill", and its text the child "Label".
Button& PushButton(Object& parent, std::string name, const Place& place, std::string text);
Toggle& Check(Object& parent, std::string name, const Place& place, std::string text);
Slider& Slide(Object& parent, const Place& place);
InputField& Field(Object& parent, const Place& place);
/// Its list opens over the whole of `screen`.
Dropdown& List(Object& parent, std::string name, const Place& place, Object& screen);

} // namespace EditorKit
