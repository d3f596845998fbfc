#pragma once

#include "gameplay/content/gameplay_data.h"

/// The one road from a level's record to a level on screen, for story levels and generated ones alike.
class Load {
public:
    /// The board, the backdrop, and a blend to the level's mood.
    static std::shared_ptr<Level> Game(const GameplayData& data);
    /// Replaces the board at once.
    static std::shared_ptr<Level> Gameplay(const GameplayData& data);
    /// Replaces the pieces under the scene's "Environment". Its weather takes its colour from the next mood set.
    static void Environment(const Data::Environment& environmentData);
    static void Mood(int locationID, int moodID, bool instant);
};
