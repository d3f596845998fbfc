#pragma once
// The rules of the puzzle, cell by cell: where the line may enter and leave each kind, and when it is satisfied.
// Nothing here knows of scenes, so the cells on screen and the headless Board obey the very same code, and the gameplay
// controller and the Board decide each move and the end cell's lock by the same rules between cells.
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

    /// A cell of that type as its kind's row has it: untouched, and pointing the template's way. A number that names no
    /// type makes a hole, as it does on the board on screen.
    static CellState Of(NodeType type);

    /// The type without its variant, its row's family: TwoArmStraight for every straight, TwoArmElbow for every elbow.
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
    bool IsCollectible() const;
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

// The rules between two cells, which the board on screen and the headless Board both ask.

/// Whether the line may step from a cell into its neighbour towards `towards`: the one lets it out, the other lets it
/// in, and each consents to the join. `cameFrom` is the type of the cell that the line entered `from` from, if any;
/// `joins` counts how often the line has run from `from` into `to` (Inward) and back (Outward). A step onto the cell
/// before `from` takes the line back instead, which is not this rule's to decide.
bool MayStep(const CellState& from, const CellState& to, Direction towards, std::optional<NodeType> cameFrom,
             Joins joins);
/// Whether the line may leave a cell for another of its group without a step: a teleport from a Wifi cell to its
/// partner, or a dashed jump from a terminal to one of its free ends.
bool MayLeap(const CellState& from, const CellState& to);

/// The end cell's lock, as its guards (the objectives but the start and the end) stand.
struct EndLock {
    int Guards = 0;
    int Unsatisfied = 0;

    /// The end cell opens once no guard is left unsatisfied.
    bool IsOpen() const { return Unsatisfied == 0; }
    /// The share of the guards that are satisfied, which the end cell's bars show; full with none.
    float Progress() const;
};
