#pragma once
// The rules of the puzzle, cell by cell: where the line may enter and leave each kind, and when it is satisfied.
// Nothing here knows of scenes, so the cells on screen and the headless Board obey the very same code.
//
// Which cells the line came from is kept by the owner, which hands in what a rule needs to know of them.

#include "gameplay/content/grid_data.h"

/// How often the line has run each way between a cell and another.
struct Joins {
    int Inward = 0;
    int Outward = 0;
};

struct CellState {
    // Counts of Uses; the tip of the line has 1.
    static constexpr int CROSSED_ONCE = 2;
    static constexpr int ENTERED_AGAIN = 3;
    static constexpr int CROSSED_TWICE = 4;

    /// A cell of that type as its template has it: untouched, and pointing the template's way.
    static CellState Of(NodeType type);

    /// The type without its variant: TwoArmStraight for every straight, TwoArmElbow for every elbow.
    NodeType Kind = NodeType::Default;
    bool Rotatable = false;
    /// The line must enter by the first pointing side and leave by the second.
    bool Directional = false;
    Directions PointingDirections;
    Directions NavDirections;
    int GroupID = NO_GROUP;

    /// The sides that the line has used, in order: one for each entry and one for each exit.
    Directions ConnectedDirections;
    bool IsConnected = false;
    bool IsOverloaded = false;
    /// Of the end cell.
    bool IsUnlocked = false;

    /// Takes the group and the directions of a stored cell.
    void Load(const NodeData& data);

    /// The type that the cell reports: its variant, or Default once an overload has emptied it.
    NodeType Type() const;
    bool IsObjective() const;
    /// An objective that keeps the end cell locked: any but the start and the end.
    bool GuardsEnd() const { return IsObjective() && Kind != NodeType::Start && Kind != NodeType::End; }
    bool IsCollectible() const { return Kind == NodeType::Firefly || Kind == NodeType::Star; }
    /// Keeps the groups of different kinds apart.
    int IDOffset() const;
    int GroupKey() const { return GroupID + IDOffset(); }

    int Uses() const { return static_cast<int>(ConnectedDirections.size()); }
    bool HasUsed(Direction side) const { return Holds(ConnectedDirections, side); }

    bool MayEnter(Direction side) const;
    /// `cameFrom` is the type of the last cell that the line entered this one from, if any.
    bool MayLeave(Direction towards, std::optional<NodeType> cameFrom) const;
    /// A join needs the consent of both cells.
    bool MayJoin(NodeType other, Joins joins) const;
    /// `joinedToGroup` tells whether the line runs between this cell and another of its group.
    bool IsSatisfied(bool joinedToGroup) const;

    /// The line passes through a side.
    void Use(Direction side);
    /// A tap: turns the pointing directions a quarter clockwise, unless the cell is fixed or in use.
    bool Turn();

private:
    bool Leads(Direction side) const { return Holds(NavDirections, side); }
    bool Points(Direction side) const { return Holds(PointingDirections, side); }
    bool ArmPasses(Direction side, std::size_t oneWayEnd) const;
};
