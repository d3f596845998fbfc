#pragma once
// The kinds of cell, and what is fixed about each kind: one row a kind, which the rules, the cells, the sounds, the
// power-ups, the editor, the generator and the level tools read rather than keep a list of their own.

#include "gameplay/content/direction.h"

#include <optional>
#include <string>
#include <string_view>

/// The kind of a cell, stored in level data by number. A closing R turns when tapped, and a closing D is one-way.
enum class NodeType {
    Disabled = -1,
    Default = 0,
    Start = 1,
    TwoArmStraight = 3,
    TwoArmStraightR = 4,
    TwoArmStraightD = 5,
    TwoArmElbow = 7,
    TwoArmElbowR = 8,
    FourArm = 11,
    End = 12,
    Wifi = 13,
    Blocker = 14,
    HTCTerminal = 15,
    HTCEnd = 16,
    DoubleLine = 17,
    Firefly = 18,
    Star = 19,
};

/// Every type, ascending.
inline constexpr std::array NODE_TYPES{
    NodeType::Disabled,
    NodeType::Default,
    NodeType::Start,
    NodeType::TwoArmStraight,
    NodeType::TwoArmStraightR,
    NodeType::TwoArmStraightD,
    NodeType::TwoArmElbow,
    NodeType::TwoArmElbowR,
    NodeType::FourArm,
    NodeType::End,
    NodeType::Wifi,
    NodeType::Blocker,
    NodeType::HTCTerminal,
    NodeType::HTCEnd,
    NodeType::DoubleLine,
    NodeType::Firefly,
    NodeType::Star,
};

/// What a cell of one kind is before anything happens to it.
struct NodeKind {
    NodeType Type = NodeType::Disabled;
    /// The enumerator's name, as level data and cell names spell it.
    std::string_view Name;
    /// The type without its variant: TwoArmStraight for every straight, TwoArmElbow for every elbow.
    NodeType Family = NodeType::Disabled;
    /// A tap turns it a quarter clockwise.
    bool Rotatable = false;
    /// The line must enter by the first pointing side and leave by the second.
    bool Directional = false;
    /// The sides that its arms point to as the template has them, before any turn.
    Directions Pointing;
    /// Its cells come in groups, filed under their group id plus this; 0 for a kind that has none.
    int GroupOffset = 0;
    /// The line must satisfy it; the end cell opens once every such cell but the start and the end is satisfied.
    bool Objective = false;
    /// Counted at the end of a level rather than needed for the win.
    bool Collectible = false;
    /// Its sign among the cell pictures, "cells/" followed by this; none for a cell that shows nothing.
    std::string_view Picture;
    /// The cell sounds of its activation and of its being lit; none for a silent one.
    std::string_view ActiveSound;
    std::string_view EnergizedSound;
    /// The cell sound of its overload, after which it is lit in silence.
    std::string_view OverloadSound;
    /// How strongly the overload power-up prefers it; none for a kind that it never picks.
    std::optional<float> OverloadWeight;

    /// A straight or elbow arm that a tap cannot turn: the line goes only where it points.
    bool IsFixedArm() const;
};

/// The row of a type; a number that names no type reads as a Disabled cell of that number.
const NodeKind& KindOf(NodeType type);

/// The type of the row with that family, whether a tap turns it and whether it is one-way; the family itself when no
/// row has that mix, as a straight arm that both turns and is one-way.
NodeType VariantOf(NodeType family, bool rotatable, bool directional);

/// The enumerator's name, or the number when it names no type.
std::string ToString(NodeType type);
