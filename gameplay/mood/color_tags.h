#pragma once
// The tags that a mood has a colour for, and what each paints. Tag an object with one and give it, or an object above
// it, a ColoredObject; draw its pictures in white. Painting keeps each image's own alpha.

#include <array>
#include <string_view>

namespace ColorTags {

/// A pale warm white: the tint of the bloom. It also marks the artwork that the line may cross.
inline constexpr std::string_view PLAYABLE_ZONE = "Playable_Zone";
/// A pale cool white that is never mistaken for the line: tutorial hands, moon, stars, mist and weather.
inline constexpr std::string_view OBSTRUCTION_ZONE = "Obstruction_Zone";

/// The top of the sky, and the dark disc inside a cell.
inline constexpr std::string_view BACKGROUND_DARK = "Background_Dark";
/// The glow at the horizon, which far silhouettes fade into.
inline constexpr std::string_view BACKGROUND_LIGHT = "Background_Light";

/// The outline and sign of a cell that is not lit (lavender at dusk).
inline constexpr std::string_view ELEMENTS_IDLE = "Elements_Idle";
/// What answers a tap: the broken ring of a cell that turns, and the compass's hint (mint).
inline constexpr std::string_view ELEMENTS_INTERACTIVE = "Elements_Interactive";
/// The outline and sign of a lit cell, the core of the line and its head (cream).
inline constexpr std::string_view ELEMENTS_ENERGIZED = "Elements_Energized";

/// Lamplight (amber): the body and glow of the line, the halo of a lit cell, the end cell's progress.
inline constexpr std::string_view LIGHTS_ON_DARK = "LightsOn_Dark";
/// Paler lamplight (gold): lit windows, stars to collect, sparks.
inline constexpr std::string_view LIGHTS_ON_LIGHT = "LightsOn_Light";

/// The dots of plain cells and, at a low alpha, the guide lines between them.
inline constexpr std::string_view GRID = "Grid";
/// Fireflies (pale green).
inline constexpr std::string_view COLLECTABLES = "Collectables";

/// The middle of the sky, behind the board; the top of a story screen's background.
inline constexpr std::string_view STORY_BACKGROUND_LIGHT = "StoryBackground_Light";
/// The darkest colour: the nearest silhouettes, and the foot of a story screen's background.
inline constexpr std::string_view STORY_BACKGROUND_DARK = "StoryBackground_Dark";
/// The fill of a dialogue box.
inline constexpr std::string_view STORY_MAIN_DARK = "StoryMain_Dark";
/// The story's text.
inline constexpr std::string_view STORY_MAIN_LIGHT = "StoryMain_Light";
/// The sheet of the story log.
inline constexpr std::string_view STORY_LOG = "StoryLog";
/// Quiet text, rules and arrows on the story screens.
inline constexpr std::string_view STORY_UI = "Story_UI";

/// In the order in which every mood lists them: a blend pairs colours by position.
inline constexpr std::array ALL{PLAYABLE_ZONE,
                                OBSTRUCTION_ZONE,
                                BACKGROUND_DARK,
                                BACKGROUND_LIGHT,
                                ELEMENTS_IDLE,
                                ELEMENTS_INTERACTIVE,
                                ELEMENTS_ENERGIZED,
                                LIGHTS_ON_DARK,
                                LIGHTS_ON_LIGHT,
                                GRID,
                                COLLECTABLES,
                                STORY_BACKGROUND_LIGHT,
                                STORY_BACKGROUND_DARK,
                                STORY_MAIN_DARK,
                                STORY_MAIN_LIGHT,
                                STORY_LOG,
                                STORY_UI};

/// Not a colour: the object's own image keeps the one it has, while those below it are still painted.
inline constexpr std::string_view NO_PAINT = "NoPaint";

} // namespace ColorTags
