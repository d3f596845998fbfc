/*
 * Turns a cell type into its fixed properties, and a family with two flags back into a type. A
 * switch supplies the rows, which are copied on first use into an array indexed by number plus
 * one, so that Disabled sits at 0. A second array, built from the first, holds the variants of
 * each family. Numbers outside the range are caught before either array is indexed.
 */
#include "gameplay/content/node_type.h"

#include "framework/sound/audio_consts.h"

namespace {

using enum NodeType;
using enum Direction;
using namespace AudioConsts;

/// The table of kinds. It names every enumerator, so that a kind added to NodeType without its row here does not
/// build.
NodeKind Describe(NodeType type) {
    switch (type) {
    case Disabled:
        return {.Name = "Disabled", .Family = Disabled};
    case Default:
        return {.Name = "Default", .Family = Default, .Picture = "dot"};
    case Start:
        return {.Name = "Start", .Family = Start, .Objective = true, .Picture = "start", .EnergizedSound = LIGHT_UP};
    case TwoArmStraight:
        return {.Name = "TwoArmStraight",
                .Family = TwoArmStraight,
                .Pointing = {Left, Right},
                .Objective = true,
                .Picture = "straight",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 35};
    case TwoArmStraightR:
        return {.Name = "TwoArmStraightR",
                .Family = TwoArmStraight,
                .Rotatable = true,
                .Pointing = {Left, Right},
                .Objective = true,
                .Picture = "straight",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 15};
    // The order of the two sides matters here: before any turn, the line enters by Left and leaves
    // by Right.
    case TwoArmStraightD:
        return {.Name = "TwoArmStraightD",
                .Family = TwoArmStraight,
                .Directional = true,
                .Pointing = {Left, Right},
                .Objective = true,
                .Picture = "one_way",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 5};
    case TwoArmElbow:
        return {.Name = "TwoArmElbow",
                .Family = TwoArmElbow,
                .Pointing = {Left, Down},
                .Objective = true,
                .Picture = "elbow",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 25};
    case TwoArmElbowR:
        return {.Name = "TwoArmElbowR",
                .Family = TwoArmElbow,
                .Rotatable = true,
                .Pointing = {Left, Down},
                .Objective = true,
                .Picture = "elbow",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 10};
    case FourArm:
        return {.Name = "FourArm",
                .Family = FourArm,
                .Pointing = {Up, Right, Down, Left},
                .Objective = true,
                .Picture = "crossing",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 10};
    case End:
        return {.Name = "End", .Family = End, .Objective = true, .Picture = "lantern", .EnergizedSound = LIGHT_UP};
    case Wifi:
        return {.Name = "Wifi", .Family = Wifi, .GroupOffset = 10, .Objective = true, .Picture = "teleport"};
    // A weight of 0 is not the same as none: the optional is set, whereas Start leaves it empty
    // and so is never picked.
    case Blocker:
        return {.Name = "Blocker",
                .Family = Blocker,
                .Pointing = {Left},
                .Objective = true,
                .Picture = "blocker",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 0};
    // Terminal and landing share the offset 20, so a pair with group id 3 is filed under 23, apart
    // from Wifi's 13 and DoubleLine's 33. The bands stay apart for ids 0 to 9.
    case HTCTerminal:
        return {.Name = "HTCTerminal",
                .Family = HTCTerminal,
                .GroupOffset = 20,
                .Objective = true,
                .Picture = "terminal",
                .EnergizedSound = HTC_DROP};
    // Sounds when activated and is lit in silence, the reverse of the terminal.
    case HTCEnd:
        return {.Name = "HTCEnd",
                .Family = HTCEnd,
                .GroupOffset = 20,
                .Objective = true,
                .Picture = "landing",
                .ActiveSound = HTC_CLICK};
    case DoubleLine:
        return {.Name = "DoubleLine",
                .Family = DoubleLine,
                .GroupOffset = 30,
                .Objective = true,
                .Picture = "double_line",
                .EnergizedSound = LIGHT_UP,
                .OverloadWeight = 0};
    // Not an objective, so a missed firefly does not keep the end cell locked.
    case Firefly:
        return {.Name = "Firefly",
                .Family = Firefly,
                .Collectible = true,
                .Picture = "firefly",
                .EnergizedSound = FIREFLY_PICKUP,
                .OverloadSound = POWERUP_FIREFLY};
    case Star:
        return {.Name = "Star", .Family = Star, .Collectible = true, .Picture = "star", .EnergizedSound = LIGHT_UP};
    }
    // Reached by numbers without an enumerator, such as 2. The empty Name marks the row as vacant,
    // which Kinds and KindOf test for.
    return {};
}

// The numbers that a kind may have. Level data holds them, so a kind keeps its number for good.
constexpr int FIRST_NUMBER = -1;
// Both tables take their size from this range, 65 entries for -1 to 63. The assertion looks at the
// two ends of NODE_TYPES alone, so it depends on that list being ascending.
constexpr int LAST_NUMBER = 63;
static_assert(static_cast<int>(NODE_TYPES.front()) >= FIRST_NUMBER &&
              static_cast<int>(NODE_TYPES.back()) <= LAST_NUMBER);

/// Every number, with the row of the kind that it names; the rows of numbers that name none are left empty.
const std::array<NodeKind, LAST_NUMBER - FIRST_NUMBER + 1>& Kinds() {
    // Built once, on the first call, and constant afterwards, so the references that KindOf hands
    // out stay valid.
    static const auto KINDS = [] {
        std::array<NodeKind, LAST_NUMBER - FIRST_NUMBER + 1> kinds;
        for (int number = FIRST_NUMBER; number <= LAST_NUMBER; ++number) {
            NodeKind& kind = kinds[number - FIRST_NUMBER];
            // The enum is stored as an int, so casting a number that names no enumerator is well
            // defined and simply matches no case.
            kind = Describe(static_cast<NodeType>(number));
            // Describe leaves Type at its default, so it is filled in here and a new row need not
            // state it.
            kind.Type = kind.Name.empty() ? Disabled : static_cast<NodeType>(number);
        }
        return kinds;
    }();
    return KINDS;
}

// Maps -1 to 0 and 63 to 64. Check IsNumbered first: -2 would wrap round to a huge unsigned index.
std::size_t IndexOf(NodeType type) {
    return static_cast<std::size_t>(static_cast<int>(type) - FIRST_NUMBER);
}

bool IsNumbered(NodeType type) {
    const int number = static_cast<int>(type);
    return number >= FIRST_NUMBER && number <= LAST_NUMBER;
}

// Gives the column in the variant table: 0 plain, 1 rotatable, 2 one-way, 3 both.
std::size_t FlagsOf(bool rotatable, bool directional) {
    return (rotatable ? 1 : 0) + (directional ? 2 : 0);
}

} // namespace

// True for TwoArmStraight, TwoArmStraightD and TwoArmElbow; being one-way does not matter, only
// being rotatable does.
bool NodeKind::IsFixedArm() const {
    return (Family == TwoArmStraight || Family == TwoArmElbow) && !Rotatable;
}

// A number out of range and a vacant row both end at row 0, Disabled. The returned Type can
// therefore differ from the argument, which is how ToString spots an unknown number.
const NodeKind& KindOf(NodeType type) {
    const NodeKind& kind = IsNumbered(type) ? Kinds()[IndexOf(type)] : Kinds()[0];
    return kind.Name.empty() ? Kinds()[0] : kind;
}

NodeType VariantOf(NodeType family, bool rotatable, bool directional) {
    // The rules ask this at every step that they weigh, so each answer is looked up rather than searched for.
    static const auto VARIANTS = [] {
        std::array<std::array<NodeType, 4>, LAST_NUMBER - FIRST_NUMBER + 1> variants{};
        for (int number = FIRST_NUMBER; number <= LAST_NUMBER; ++number) {
            // Every number first answers with itself in all four columns; what is not overwritten
            // below remains as the fallback.
            variants[IndexOf(static_cast<NodeType>(number))].fill(static_cast<NodeType>(number));
        }
        for (const NodeType type : NODE_TYPES) {
            const NodeKind& kind = KindOf(type);
            // The straight family, for example, ends up as 3, 4, 5, 3: plain, rotatable, one-way,
            // and the fallback for both flags at once.
            variants[IndexOf(kind.Family)][FlagsOf(kind.Rotatable, kind.Directional)] = type;
        }
        return variants;
    }();
    // Pass a Family, not a variant: TwoArmStraightR has no variants filed under it, so it would
    // come back unchanged whatever the flags.
    return IsNumbered(family) ? VARIANTS[IndexOf(family)][FlagsOf(rotatable, directional)] : family;
}

std::string ToString(NodeType type) {
    const NodeKind& kind = KindOf(type);
    // For 2, KindOf gives the Disabled row, whose Type is not 2, so the text is "2"; for -1 the
    // types agree and it is "Disabled".
    return kind.Type == type ? std::string(kind.Name) : std::to_string(static_cast<int>(type));
}
