#pragma once
// The colours, measures and type that every screen shares. Lengths are canvas units: a phone is 1080 wide.
// What changes with the mood or the chapter is content, and is not here.

#include "engine/engine.h"

namespace Theme {

// Dusk, from the sky down.
inline constexpr Color NIGHT = Color::Hex(0x0C0C24);
inline constexpr Color SKY_TOP = Color::Hex(0x171A45);
inline constexpr Color SKY_BOTTOM = Color::Hex(0x4A2F63);
inline constexpr Color PANEL = Color::Hex(0x1E1B45);
inline constexpr Color SCRIM = NIGHT.WithAlpha(0.72f);

// Only what the player has lit, or should press next, is warm.
inline constexpr Color LAMP = Color::Hex(0xFFC46B);
inline constexpr Color LAMP_CORE = Color::Hex(0xFFF3DC);
inline constexpr Color LAMP_GLOW = LAMP.WithAlpha(0.3f);
inline constexpr Color FIREFLY = Color::Hex(0xE6FFA8);
inline constexpr Color BADGE = Color::Hex(0xFF8A7A);

inline constexpr Color INK = Color::Hex(0xF4F0FF);
inline constexpr Color INK_SOFT = Color::Hex(0xB9B8E6);
inline constexpr Color INK_ON_LAMP = Color::Hex(0x24183A);
inline constexpr Color GLASS = Color::WHITE.WithAlpha(0.10f);
inline constexpr Color GLASS_EDGE = Color::WHITE.WithAlpha(0.42f);

inline constexpr float MARGIN = 48;
inline constexpr float OUTLINE = 3;
inline constexpr float CORNER = 44;
inline constexpr float TOUCH_TARGET = 128;
inline constexpr float ROUND_BUTTON = 106;
inline constexpr float ICON = 60;
inline constexpr Vec2 PILL_BUTTON{520, 132};
inline constexpr float POPUP_WIDTH = 900;
/// The disc that crowns a popup.
inline constexpr float CREST = 176;
/// From a corner of the screen to the centre of the button in it.
inline constexpr Vec2 CORNER_INSET{100, 124};

inline const TextStyle DISPLAY{.Size = 132, .Weight = FontWeight::Bold, .Wrap = false, .AutoSize = true};
inline const TextStyle TITLE{.Size = 68, .Weight = FontWeight::Bold, .AutoSize = true};
inline const TextStyle LABEL{.Size = 48, .Weight = FontWeight::Bold, .Wrap = false, .AutoSize = true};
inline const TextStyle BODY{.Size = 44, .Weight = FontWeight::Regular, .AutoSize = true, .LineHeight = 1.4f};
/// Spaced capitals, as a chapter's number is written.
inline const TextStyle CAPTION{
    .Size = 34, .Weight = FontWeight::Bold, .AutoSize = true, .CharacterSpacing = 0.22f, .UpperCase = true};

/// The sorting order of the overlay canvases, back to front.
enum OverlayOrder {
    HUD = 10,
    DIALOGUE = 20,
    RESULT = 30,
    SCRAPBOOK = 40,
    SETTINGS = 50,
    POPUP = 60,
    FADER = 70,
    SPLASH = 80,
    SYSTEM = 90
};

} // namespace Theme
