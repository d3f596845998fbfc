#pragma once
// What the selector tells its cards and road maps.

#include <string>
#include <string_view>

enum class AnimationDirection { Previous = 0, Next = 1, Current = 2, Instant = 3 };

/// The animator trigger of a direction.
constexpr std::string_view TriggerOf(AnimationDirection direction) {
    constexpr std::string_view NAMES[] = {"Previous", "Next", "Current", "Instant"};
    return NAMES[static_cast<int>(direction)];
}

/// A story's progress at one moment.
struct StoryFigures {
    /// The first level that is not completed, or else the last.
    int MaxLevel = 1;
    /// The level that a road map centres on.
    int CurrentLevel = 1;
    int TotalLevels = 0;
    bool Locked = false;
    bool Completed = false;
};
