/*
 * Collects a coin as the line's head moves forward over it. On the way back it lets go only with
 * fewer than CROSSED_ONCE connections, and a backward hover waits for OnTop while the head is on
 * it.
 */
#include "gameplay/cells/collectibles.h"

void Coin::OnHover(bool, bool forward) {
    if (forward) {
        CheckWellConnected();
    } else if (!m_IsOnTop) {
        LetGoUnlessCrossed();
    }
}

void Coin::OnTop(bool state, bool forward) {
    m_IsOnTop = state;
    if (state) {
        CheckWellConnected();
    } else if (!forward) {
        LetGoUnlessCrossed();
    }
}

void Coin::Overload() {
    m_State.IsOverloaded = true;
    OnOverload.Raise(true);
    WellConnected();
}

void Coin::LetGoUnlessCrossed() {
    if (NumberOfConnections() < CellState::CROSSED_ONCE) {
        NotWellConnected();
    }
}
