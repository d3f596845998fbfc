#pragma once

#include "gameplay/content/level_id.h"

/// Names one element of one polaroid.
struct ElementIndex {
    int Polaroid = 0;
    int Element = 0;

    bool operator==(const ElementIndex&) const = default;
};

namespace Orvane {

/// How a level was finished. Fireflies belong to story levels and stars to infinite ones; the other reads 0.
struct LevelEndData {
    /// As the level manager reports it, so the pack of a generated level is "Infinite".
    ::LevelID LevelID;
    int OverloadUsed = 0;
    int CompassUsed = 0;
    int PrevCollectedFireflies = 0;
    int CollectedFireflies = 0;
    int CollectedStars = 0;
    /// The element that was being paid for, and what it held, before this play's fireflies went in.
    ElementIndex CollectibleIndex;
    int CollectiblePrevCollected = 0;
    /// Seconds on the wall clock.
    float Time = 0;
};

} // namespace Orvane

using Orvane::LevelEndData;
