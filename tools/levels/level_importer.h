#pragma once

#include "gameplay/content/packages_data.h"

#include <filesystem>
#include <string_view>

struct LevelSource;

/// Throws LevelSourceError, at the level's line, unless its board has one start, one end and some other objective.
void CheckBoard(const LevelSource& source, std::string_view file);

/// The level sources in a folder, in the order that they are played; with none given, the content's own.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder = {});

/// The text of the "Game Data" asset, from the level sources in a folder; with none given, the content's own.
/// Every level of a playable pack is checked, and its solution played. Moods and backdrops are looked up in the
/// content, so a run must be under way. Throws at the first fault, naming its file and line.
std::string ImportLevels(const std::filesystem::path& folder = {});
