#include "gameplay/content/node_type.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, NODE_TYPES.size()> NAMES{
    "Disabled",     "Default", "Start", "TwoArmStraight", "TwoArmStraightR", "TwoArmStraightD", "TwoArmElbow",
    "TwoArmElbowR", "FourArm", "End",   "Wifi",           "Blocker",         "HTCTerminal",     "HTCEnd",
    "DoubleLine",   "Firefly", "Star",
};

} // namespace

std::string ToString(NodeType type) {
    const auto found = std::ranges::find(NODE_TYPES, type);
    return found == NODE_TYPES.end() ? std::to_string(static_cast<int>(type)) : NAMES[found - NODE_TYPES.begin()];
}
