#pragma once

#include "gameplay/cells/node.h"

/// Something to collect on the way. It counts as collected, which is well connected, while the line uses it, and
/// lets go as soon as the head begins to back out of it.
class Coin : public Node {
public:
    using Node::Node;

    void OnHover(bool state, bool forward) override;
    void OnTop(bool state, bool forward) override;
    void OnBackTo() override { CheckWellConnected(); }
    /// Collects it for good.
    void Overload() override;

private:
    void LetGoUnlessCrossed();

    bool m_IsOnTop = false;
};

class Firefly final : public Coin {
public:
    using Coin::Coin;
};

class Star final : public Coin {
public:
    using Coin::Coin;
};
