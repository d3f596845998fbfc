#pragma once

#include <array>
#include <string>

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

/// The enumerator's name, or the number when it names no type.
std::string ToString(NodeType type);
