#pragma once
// The cells that point somewhere: arms, which the line must follow, and the blocker.

#include "gameplay/cells/node.h"

class Arm : public Node {
public:
    static constexpr const char* RotateKey = "Rotate";
    static constexpr float TURN_TIME = 0.25f;

    /// A tap has turned some arm.
    static inline Event<> Rotated;

    using Node::Initialize;
    using Node::Node;

    void Initialize() override;
    void OnClick() override;
    /// Shows a quarter turn clockwise.
    void Rotate();

private:
    Tween m_Turn;
};

/// Drawn from left to right, with a one-way arrow pointing left.
class TwoArmStraight final : public Arm {
public:
    using Arm::Arm;
    void SetupNode() override;
};

/// Drawn joining left and down.
class TwoArmElbow final : public Arm {
public:
    using Arm::Arm;
    void SetupNode() override { SetupRotation(); }

private:
    void SetupRotation();
};

/// A crossing, to be passed twice.
class FourArm final : public Arm {
public:
    static constexpr const char* FullActiveKey = "FullActive";

    using Arm::Arm;
    void SetActivated(bool value) override;
};

/// Shut on one side until the line has passed that side from within. Drawn shut on the left.
class Blocker final : public Node {
public:
    using Node::Node;
    void OnClick() override;
    void SetupNode() override;
    void SetActivated(bool value) override;
};
