#pragma once
// Finds the seeds of a list, level by level. It counts upwards from 1, so it finds the same ones every time. Of the
// first few seeds that are good for a level, it keeps the one whose board has the most to offer.

#include "tools/seeds/seed_list.h"

class SeedSearch {
public:
    explicit SeedSearch(SeedList list) : m_List(std::move(list)) {}

    /// The seed of the next level. Throws when the curves and the parameters yield none.
    int Next();
    /// How many seeds have been tried.
    int Attempts() const { return m_LastSeed; }

private:
    /// The mechanic that the next level must have, because it is new or has been away for long.
    std::optional<NodeType> DueMechanic() const;
    bool Suits(const GridData& board, std::optional<NodeType> due) const;

    SeedList m_List;
    ListHistory m_History;
    int m_LastSeed = 0;
};
