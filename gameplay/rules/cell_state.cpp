/*
 * Each rule switches on the cell's Kind, while Type gives what neighbouring cells are told, which
 * an overload can change. The sides recorded by Use decide both whether a cell is satisfied and
 * whether it may still be entered or turned. MayStep and MayLeap combine the rules of two cells
 * into one answer and change neither.
 */
#include "gameplay/rules/cell_state.h"

using enum NodeType;

namespace {

// Positions in a one-way cell's pointing directions.
constexpr std::size_t ENTRY = 0;
constexpr std::size_t EXIT = 1;

} // namespace

CellState CellState::Of(NodeType type) {
    const NodeKind& kind = KindOf(type);
    return {.Kind = kind.Family,
            .Rotatable = kind.Rotatable,
            .Directional = kind.Directional,
            .PointingDirections = kind.Pointing};
}

void CellState::Load(const NodeData& data) {
    // These replace the directions that Of took from the template, so Load must come after it.
    GroupID = data.WifiIndex;
    PointingDirections = data.PointingDirections;
    NavDirections = data.NavDirections;
}

NodeType CellState::Type() const {
    if (IsOverloaded && GuardsEnd()) {
        // Reporting Default means an overloaded cell no longer matches as a Wifi cell in MayLeap
        // or as a DoubleLine in MayJoin.
        return Default;
    }
    return VariantOf(Kind, Rotatable, Directional);
}

bool CellState::IsObjective() const {
    return KindOf(Kind).Objective;
}

bool CellState::IsCollectible() const {
    return KindOf(Kind).Collectible;
}

int CellState::IDOffset() const {
    return KindOf(Kind).GroupOffset;
}

bool CellState::ArmPasses(Direction side, std::size_t oneWayEnd) const {
    if (IsOverloaded) {
        return true;
    }
    if (Directional) {
        // A one-way cell pointing left then up lets the line in only by the left and out only by
        // the top. The size check covers a list too short to have that end.
        return oneWayEnd < PointingDirections.size() && side == PointingDirections[oneWayEnd] && Leads(side);
    }
    return Points(side) && Leads(side);
}

bool CellState::MayEnter(Direction side) const {
    switch (Kind) {
    case Disabled:
    case Start:
        return false;
    case End:
        return IsUnlocked;
    case TwoArmStraight:
    case TwoArmElbow:
    case FourArm:
        return ArmPasses(side, ENTRY);
    case Blocker:
        // The first entry must avoid the pointed side; once connected, the cell can be entered by
        // any side. IsSatisfied then wants the pointed side used.
        return IsOverloaded || IsConnected || (!Points(side) && Leads(side));
    case Wifi:
        return !IsConnected;
    case HTCEnd:
        // None is the side of a leap, so no step gets in here.
        return side == Direction::None && !IsConnected;
    default:
        return Leads(side);
    }
}

bool CellState::MayLeave(Direction towards, std::optional<NodeType> cameFrom) const {
    switch (Kind) {
    case Disabled:
    case End:
    case HTCTerminal:
        return false;
    case TwoArmStraight:
    case TwoArmElbow:
    case FourArm:
        return ArmPasses(towards, EXIT);
    case Wifi:
        // A line that stepped into a Wifi cell can leave only by teleport; one that came from
        // another Wifi cell may step out.
        return IsOverloaded || cameFrom == Wifi;
    default:
        return Leads(towards);
    }
}

bool CellState::MayJoin(NodeType other, Joins joins) const {
    if (Type() == DoubleLine && other == DoubleLine) {
        // MayStep asks both cells, with the counts swapped for the second. Two DoubleLine cells
        // can so be joined twice, in the same or opposite directions, and any other pair once.
        return joins.Inward == 0 || (joins.Inward == 1 && joins.Outward == 0);
    }
    return joins.Inward == 0;
}

bool CellState::IsSatisfied(bool joinedToGroup) const {
    switch (Kind) {
    case TwoArmStraight:
    case TwoArmElbow:
        return Uses() >= CROSSED_ONCE;
    case FourArm:
        return Uses() >= CROSSED_TWICE;
    case Blocker:
        return Uses() >= CROSSED_ONCE && !PointingDirections.empty() && HasUsed(PointingDirections.front());
    case Wifi:
    case HTCEnd:
        return HasUsed(Direction::None);
    case HTCTerminal:
        return Uses() >= CROSSED_ONCE && HasUsed(Direction::None);
    case DoubleLine:
        // Entering, leaving and entering again makes 3 uses.
        return Uses() >= ENTERED_AGAIN && joinedToGroup;
    default:
        return Uses() > 0;
    }
}

void CellState::Use(Direction side) {
    ConnectedDirections.push_back(side);
    IsConnected = true;
}

bool CellState::Turn() {
    // Turning a cell in use would leave its recorded sides at odds with where it points.
    if (!Rotatable || IsConnected) {
        return false;
    }
    Rotator::Rotate(PointingDirections);
    return true;
}

bool MayStep(const CellState& from, const CellState& to, Direction towards, std::optional<NodeType> cameFrom,
             Joins joins) {
    return towards != Direction::None && from.MayLeave(towards, cameFrom) && to.MayEnter(Rotator::Opposite(towards)) &&
           to.MayJoin(from.Type(), joins) &&
           from.MayJoin(to.Type(), {.Inward = joins.Outward, .Outward = joins.Inward});
}

bool MayLeap(const CellState& from, const CellState& to) {
    const bool teleport = from.Type() == Wifi && to.Type() == Wifi;
    const bool jump = from.Type() == HTCTerminal && to.Type() == HTCEnd;
    return (teleport || jump) && from.GroupKey() == to.GroupKey() && to.MayEnter(Direction::None);
}

float EndLock::Progress() const {
    // With 4 guards and 1 unsatisfied this is 0.75; the first case avoids dividing by zero.
    return Guards == 0 ? 1 : static_cast<float>(Guards - Unsatisfied) / static_cast<float>(Guards);
}
