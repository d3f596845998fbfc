/*
 * Names the screens and the menu's tabs, and gives tabs a readable name for logs.
 */
#pragma once

#include <string_view>

enum class ScreenType { Gameplay = 0, Menu = 1 };

namespace Orvane::Tab {

// The values skip 2, so they do not serve as gapless indices.
enum class TabType { LevelSelector = 0, Collectibles = 1, Infinite = 3, None = 4 };

constexpr std::string_view NameOf(TabType type) {
    switch (type) {
    case TabType::LevelSelector:
        return "LevelSelector";
    case TabType::Collectibles:
        return "Collectibles";
    case TabType::Infinite:
        return "Infinite";
    // Takes None and also any number outside the enum.
    default:
        return "None";
    }
}

} // namespace Orvane::Tab

using Orvane::Tab::TabType;
