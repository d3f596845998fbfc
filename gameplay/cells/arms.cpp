#include "gameplay/cells/arms.h"

#include "gameplay/grid/grid_line.h"

namespace {

constexpr float QUARTER_TURN = -90;

/// The angle that makes a picture drawn pointing left point to `side`.
float AngleFromLeft(Direction side) {
    return side == Direction::Left ? 0 : QUARTER_TURN * static_cast<float>(side);
}

/// None when the cell has no such pointing direction.
Direction Pointing(const Node& node, std::size_t index) {
    return index < node.PointingDirections().size() ? node.PointingDirections()[index] : Direction::None;
}

} // namespace

void Arm::Initialize() {
    m_Turn.Complete();
    Node::Initialize();
}

void Arm::OnClick() {
    Log::Info("MouseClick");
    if (m_State.Turn()) {
        Rotate();
    }
}

void Arm::Rotate() {
    PlaySound("Rotate");
    Rotated.Raise();
    SetTrigger(RotateKey);
    m_Turn.Complete();
    m_Turn = Tween::To(Prop::Rotation(Owner()), Owner().Rotation() + QUARTER_TURN, TURN_TIME);
    // Tweens step after Update, so the guide lines would otherwise be set upright a frame late, and wobble.
    if (auto* guides = Owner().GetInChildren<GridLineController>()) {
        m_Turn.OnUpdate(Bind(guides, &GridLineController::StayUpright));
    }
}

void TwoArmStraight::SetupNode() {
    const Directions& pointing = PointingDirections();
    const bool upright = Holds(pointing, Direction::Up) && Holds(pointing, Direction::Down);
    const bool level = Holds(pointing, Direction::Left) && Holds(pointing, Direction::Right);
    if (upright || level) {
        const bool mirrored = m_State.Directional && pointing.front() == (upright ? Direction::Up : Direction::Left);
        Orient(upright ? QUARTER_TURN : 0, {mirrored ? -1 : 1, 1});
    }
}

void TwoArmElbow::SetupRotation() {
    const Direction first = Pointing(*this, 0);
    if (first != Direction::None) {
        // As drawn, the second arm is a quarter anticlockwise of the first. The mirror works before the turn.
        Directions clockwise{first};
        const bool mirrored = Pointing(*this, 1) == Rotator::Rotate(clockwise).front();
        Orient(AngleFromLeft(first), {1, mirrored ? -1 : 1});
    }
}

void FourArm::SetActivated(bool) {
    SetBool(FullActiveKey, NumberOfConnections() >= CellState::ENTERED_AGAIN);
    SetBool(ActiveKey, NumberOfConnections() > 0);
}

void Blocker::OnClick() {
    Log::Info("MouseClick");
    if (m_State.Turn()) {
        SetupNode();
    }
}

void Blocker::SetupNode() {
    Log::Info("SetupBlocker");
    if (const Direction shut = Pointing(*this, 0); shut != Direction::None) {
        Orient(AngleFromLeft(shut));
    }
}

void Blocker::SetActivated(bool value) {
    if (value || NumberOfConnections() < CellState::CROSSED_ONCE) {
        SetBool(ActiveKey, value);
    }
    OnActive.Raise(value);
}
