#pragma once
// A batch's list of seeds, as the tools see it: the levels that it gives, and the standard that it is held to.

#include "levelgen/generator/draft.h"

#include <set>

/// What the levels of a list have been so far, taken in order.
class ListHistory {
public:
    /// Every stretch of this many levels shows every mechanic.
    static constexpr int STRETCH = 100;

    struct Mechanic {
        NodeType Type;
        /// It is kept out of the levels before this one, so that a newcomer meets the mechanics one at a time.
        int FirstLevel;
    };
    /// A teleport needs a long solution: the curves must have reached a path fill of 26 by its first level.
    static constexpr Mechanic MECHANICS[] = {
        {NodeType::TwoArmStraight, 0}, {NodeType::TwoArmElbow, 0},     {NodeType::TwoArmStraightD, 0},
        {NodeType::TwoArmElbowR, 1},   {NodeType::TwoArmStraightR, 2}, {NodeType::Blocker, 4},
        {NodeType::FourArm, 11},       {NodeType::HTCTerminal, 15},    {NodeType::DoubleLine, 24},
        {NodeType::Wifi, 120},
    };

    void Add(const GridData& board);

    /// The number of the level that comes next.
    int NextLevel() const { return m_Levels; }
    bool Has(const GridData& board) const { return m_Boards.contains(Fingerprint(board)); }
    /// How many levels ago the mechanic was last seen, the latest level being 1; none when it never was.
    std::optional<int> LevelsSince(NodeType type) const;

    /// The kind and the arms of each cell. Two boards are alike when these are.
    static std::string Fingerprint(const GridData& board);

private:
    int m_Levels = 0;
    std::set<std::string> m_Boards;
    std::map<NodeType, int> m_LastSeen;
};

class SeedList {
public:
    /// `packID` is a batch key and a batch id: "Infinite_1". Throws when there is no such batch.
    explicit SeedList(std::string_view packID);

    Orvane::LevelGenerator::Recipe RecipeOf(int level) const;
    /// Below the content folder.
    std::string File() const;

    // These throw when the list is missing or empty.
    /// Also throws at a seed that gives no level.
    void ForEachLevel(const std::function<void(const GameplayData&)>& visit) const;
    /// Each level must be playable, have three stars and be like no other, and every mechanic must keep turning up.
    std::vector<std::string> Faults() const;
    std::vector<int> Seeds() const;

private:
    std::optional<GameplayData> LevelOf(int level, int seed) const;

    std::string m_BatchID;
    std::string m_Name;
};
