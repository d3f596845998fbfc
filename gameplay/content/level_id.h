#pragma once

#include <string>
#include <string_view>

/// Names a level: its pack and its number there.
struct LevelID {
    static constexpr std::string_view TUTORIAL_PACK = "t";
    static constexpr std::string_view INFINITE_KEY = "Infinite";

    std::string Pack;
    int Number = 0;

    bool IsTutorial() const { return Pack == TUTORIAL_PACK; }
    bool IsInfinite() const { return Pack.find(INFINITE_KEY) != std::string::npos; }
    bool operator==(const LevelID&) const = default;
};
