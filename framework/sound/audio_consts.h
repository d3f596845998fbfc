/*
 * Gives sound names as constants, so that callers need not spell out the text by which a sound is
 * looked up. Most read as one fixed name, while an EitherName picks between two whenever it is
 * converted to a string_view. A name does not say which bank holds it: AudioManager searches the
 * bank of the SoundType passed with it.
 */
#pragma once
// The names by which the game asks for sounds.

#include "engine/engine.h"

namespace AudioConsts {

/// Reads as one of two names, drawn anew each time.
struct EitherName {
    // Both must point to text that outlives every view made from them, as string literals do, and
    // neither may be null.
    const char* First;
    const char* Second;

    // The draw happens at the conversion, so two conversions may give different names. To play a
    // sound and later stop the same one, keep the string_view from a single conversion; a copy
    // made with auto is still an EitherName and draws again.
    operator std::string_view() const { return Random::Range(0, 2) == 0 ? First : Second; }
};

// Passed to AudioManager::Play, this converts once, as the argument is made, so the whole call
// works with one name.
inline constexpr EitherName BASIC_BUTTON{"Basic_Button_1", "Basic_Button_2"};
inline constexpr EitherName SWIPE_STORY{"Swipe_Story_1", "Swipe_Story_2"};
inline constexpr EitherName COLLECTIBLES_REVEAL{"Collectibles_Reveal_1", "Collectibles_Reveal_2"};
inline constexpr EitherName COLLECTIBLES_COMPLETE{"Collectibles_Complete_1", "Collectibles_Complete_2"};

// The board
inline constexpr std::string_view CLICK = "Click";
// The plain names read the same each time, and can be given to Play and later to Stop without
// being kept.
inline constexpr std::string_view LINE_CANCEL = "Line_Cancel";
inline constexpr std::string_view LINE_FLOW = "Line_Flow";
inline constexpr std::string_view WRONG_DIRECTION = "Wrong_Direction";
inline constexpr std::string_view LIGHT_UP = "Light_Up";
inline constexpr std::string_view FIREFLY_PICKUP = "Firefly_Pickup";
inline constexpr std::string_view HTC_CLICK = "HTC_Click";
inline constexpr std::string_view HTC_DROP = "HTC_Drop";
inline constexpr std::string_view HIT_RECEIVER = "Hit_Receiver";
inline constexpr std::string_view RECEIVER_OPEN = "Receiver_Open";
inline constexpr std::string_view POWERUP_FIREFLY = "Powerup_Firefly";
inline constexpr std::string_view POWERUP_EXPLODE = "Powerup_Explode";
inline constexpr std::string_view LEVEL_COMPLETE = "Level_Complete";

// Menus
inline constexpr std::string_view MENU_MUSIC = "Menu_Music";
// Found only if the call's SoundType leads to the bank that holds it; the same name with another
// type searches another bank.
inline constexpr std::string_view MENU_AMBIENCE = "Menu_Ambience";
inline constexpr std::string_view TOGGLE_SETTINGS = "Toggle_Settings";
inline constexpr std::string_view SELECT_LEVEL = "Select_Level";
inline constexpr std::string_view SWIPE_MENU = "Swipe_Menu";
inline constexpr std::string_view UNLOCK_LEVEL = "Unlock_Level";
inline constexpr std::string_view ENTER_STORY = "Enter_Story";
inline constexpr std::string_view STORY_COMPLETED = "Story_Completed";
inline constexpr std::string_view STORY_UNLOCKED = "Story_Unlocked";

// Result screens
inline constexpr std::string_view FIREFLIES_GOING_UP = "Fireflies_Going_Up";
inline constexpr std::string_view NO_FIREFLIES_END = "No_Fireflies_End";
// The numbered names are fixed and make no draw: which of them is heard is up to the caller.
inline constexpr std::string_view FIREFLIES_UP_1 = "Fireflies_Up_1";
inline constexpr std::string_view FIREFLIES_UP_2 = "Fireflies_Up_2";
inline constexpr std::string_view FIREFLIES_UP_3 = "Fireflies_Up_3";
inline constexpr std::string_view TOTAL_STAR = "Total_Star";
inline constexpr std::string_view STAR_1 = "Star_1";
inline constexpr std::string_view STAR_2 = "Star_2";
inline constexpr std::string_view STAR_3 = "Star_3";

// Dialogue
inline constexpr std::string_view NARRATOR_POP_IN = "Narrator_Pop_in";
// The text ends in a small "in", unlike the constant's own name. The text is what the lookup
// receives, so changing its case here means changing the bank's entry as well.
inline constexpr std::string_view CHARACTER_POP_IN = "Character_Pop_in";
inline constexpr std::string_view STORY_LOG_IN = "Story_Log_In";
inline constexpr std::string_view STORY_LOG_OUT = "Story_Log_Out";

// Collectibles
inline constexpr std::string_view COLLECTIBLES_UNLOCK = "Collectibles_Unlock";
inline constexpr std::string_view COLLECTIBLES_BAR_FILL = "Collectibles_Bar_Fill";
inline constexpr std::string_view COLLECTIBLES_BAR_TOBUTTON = "Collectibles_Bar_ToButton";
inline constexpr std::string_view COLLECTIBLES_BAR_FLY = "Collectibles_Bar_Fly";
/// Followed by "_" and the firefly's index.
inline constexpr std::string_view COLLECTIBLES_BAR_ADD_FIREFLY = "Collectibles_Bar_Add_Firefly";

// Live events
inline constexpr std::string_view WHISPER_1 = "Whisper_1";
inline constexpr std::string_view WHISPER_2 = "Whisper_2";
inline constexpr std::string_view WHISPER_3 = "Whisper_3";
inline constexpr std::string_view EXCERPTS_REVEAL = "Excerpts_Reveal";
inline constexpr std::string_view MESSAGE_COMPLETE = "Message_Complete";
inline constexpr std::string_view EVENT_GET_REWARD = "Event_Get_Reward";

} // namespace AudioConsts
