/*
 * Taps the middle of the screen until the dialogue controller lets go of the board.
 */
#include "tests/player/dialogue_reader.h"

#include "story/dialogue/dialogue_controller.h"

void ReadDialogue(Stage& stage, const Action& atLastLine) {
    constexpr int MOST_TAPS = 400;
    constexpr double SETTLE_TIME = 1;
    const DialogueController* dialogue = DialogueController::Existing();
    for (int taps = 0; dialogue && dialogue->HoldsTheBoard(); ++taps) {
        if (taps == MOST_TAPS) {
            throw std::runtime_error("the dialogue does not end");
        }
        // These waiting rounds count towards MOST_TAPS too, so a dialogue that holds the board
        // without ever playing also ends in the throw.
        if (!dialogue->IsPlaying()) {
            stage.Step(3);
            continue;
        }
        if (atLastLine && dialogue->DialogueState() == DialogueController::DialogueStates::Completed) {
            stage.Wait(SETTLE_TIME);
            atLastLine();
        }
        stage.Tap(Screen::Size() / 2.0f);
    }
}
