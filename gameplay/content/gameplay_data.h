#pragma once

#include "gameplay/content/environment_data.h"
#include "gameplay/content/grid_data.h"

struct Level;

/// One level, as it is stored.
struct GameplayData {
    int LevelNumber = 0;
    ::GridData GridData;
    Data::Environment EnvironmentData;
    ::GuideData GuideData;

    /// Records the board and the backdrop that are on screen. Unless `gameplay` is set, the cells' navigation
    /// directions are first derived anew from the artwork.
    void Init(int levelNumber, const Object& environmentTransform, std::vector<Path> solution = {},
              bool gameplay = true);
    void Init(const Level& level, const Object& environmentTransform, std::vector<Path> solution = {},
              bool gameplay = true);

    RECORD_FIELDS(LevelNumber, GridData, EnvironmentData, GuideData)
    bool operator==(const GameplayData&) const = default;
};

/// The handle of a loaded level.
struct Level {
    int LevelNumber = 0;
    bool IsLoaded = false;
    ::GameplayData GameplayData;
};
