#pragma once
// The cells that only work together with the others of their group.

#include "gameplay/cells/node.h"

/// One of a pair. The line enters either, and goes on from the other when the player presses it.
class Wifi final : public Node {
public:
    static constexpr const char* EnterKey = "Enter";

    using Node::Node;

    void OnBackTo() override { SetActivated(true); }
    void SetActivated(bool value) override;
    void SetEnergized(bool value) override;

    /// Lights the cell, or not, as the way into its pair.
    void SetEnter(bool value);
    /// Lights the cell, or not, as the way out. When lit, it calls the line's head over in the next frame.
    void SetExit(bool value);
    void MoveCursor();

private:
    void OnConnected(bool isIn) override;
    void OnDisconnected(bool isIn) override;
    void CheckWellConnected() override;

    Wifi* MyPair() const;
    void DeactivateIfNotEntered();

    RoutineHandle m_PendingMove;
};

/// The line leaves it only by a dashed jump to an HTCEnd of its group.
class HTCTerminal final : public Node {
public:
    using Node::Node;
    void SetActivated(bool value) override;
};

/// Where a dashed jump lands; nothing else enters it.
class HTCEnd final : public Node {
public:
    using Node::Node;

    void OnHover(bool state, bool forward) override;
    void OnBackTo() override { CheckWellConnected(); }
    void SetEnergized(bool value) override;

private:
    void OnConnected(bool isIn) override;
    void OnDisconnected(bool isIn) override;
    void CheckWellConnected() override;
};

/// One of two neighbours that the line may join twice.
class DoubleLine final : public Node {
public:
    static constexpr const char* Energized2Key = "Energized2";

    using Node::Node;
    bool IsDoubleConnected() const;

private:
    void CheckWellConnected() override;
};
