#pragma once
// What a player who has only the window to go by sees of the game: a picture of it, as the X server dumps it, and the
// warm lamp colour, or a chapter's tint of it, by which the game marks whatever leads on (a play button, the next level
// of a road map, a popup's answer of choice).

#include "engine/engine.h"

/// The pixels of an X window dump, in the 32-bit true colour that an X server of 24 bits writes. None for another form.
std::optional<Bitmap> DecodeWindowDump(std::string_view dump);

/// The middle of the largest filled patch of the lamp's colour that is large enough to press, in shares of the
/// picture. A thin line, a lit window or a small icon of that colour is none.
std::optional<Vec2> LitButton(const Bitmap& picture);
