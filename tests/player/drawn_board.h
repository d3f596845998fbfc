#pragma once
// The gameplay screen by itself, with no menu or story around it, showing boards given as level drawings:
//
//     DrawnBoard board(stage);
//     board.Load(R"(
//         board  0   1   2
//             0  S   -   E
//         solution R2)");
//     board.Solve();

#include "gameplay/content/gameplay_data.h"
#include "gameplay/content/level_id.h"
#include "tests/player/board_player.h"

class DrawnBoard : public BoardPlayer {
public:
    /// A board of the largest size with every cell in use and every kind on it.
    static const std::string_view FULL_BOARD;

    /// Builds the screen and what it needs around it, with an empty save.
    explicit DrawnBoard(Stage& stage);

    /// Loads the level under that id, and waits until it can be played.
    void Load(std::string_view drawing, const LevelID& id = {"1", 1});
    /// Builds the level and announces it, all in this call.
    void Show(const GameplayData& level, const LevelID& id = {"1", 1});
};
