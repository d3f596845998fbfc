#pragma once
// The few things that the framework needs from the game above it. The program sets them when a run begins; until
// then they do nothing, and every channel is on.

#include "engine/engine.h"

enum class SoundType { Ambience = 0, Music = 1, SFX = 2 };

struct FrameworkHooks {
    /// The player's saved switch for a sound channel.
    std::function<bool(SoundType)> IsChannelEnabled = [](SoundType) { return true; };
    /// The light haptic of a button press.
    Action PlayButtonHaptic = [] {};
    /// Lets a popup take the pointer from the board, and give it back.
    std::function<void(bool)> SetBoardInputEnabled = [](bool) {};
};

inline PerRun<FrameworkHooks> Hooks;
