#pragma once
// The registry of the built-in assets, and the level that is being played. An asset is loaded on first use and kept for
// the run. One that is missing is logged and gives none, and is looked for again the next time.

#include "engine/engine.h"
#include "gameplay/content/level_id.h"

class AbstractConfig;
class AdsConfig;
class HapticsConfig;
class LiveEventConfigs;
class PowerUpConfigs;
class RatingConfigs;
class WhisperControllerConfigs;
struct ColorPalette;
struct DialogueSoundData;
struct GameplayData;
struct LevelSelectorColorData;
struct NodePrefabsConfig;
struct PackagesData;

namespace Gameplay {
struct Environment;
}

namespace Orvane::LevelGenerator {
struct DifficultyConfig;
struct GeneratorParameters;
} // namespace Orvane::LevelGenerator

namespace PorthavenGames::MultiText {
class PHTextMeshSettings;
}

namespace Orvane::Collectibles {
class CollectiblesConfig;
struct CollectiblesData;
} // namespace Orvane::Collectibles

namespace Orvane::Story {
struct StoryData;
}

namespace Orvane::Services {
class LocalNotificationConfigs;
}

namespace Orvane::Utils {

class PersistentData {
public:
    // Objects of the main scene.
    static constexpr const char* ENVIRONMENT = "Environment";
    static constexpr const char* PROPERTIES = "Properties";
    static constexpr const char* GAMES_SCREEN = "Game Screen";
    static constexpr const char* GAME_CANVAS = "Game Canvas";

    static constexpr std::string_view INFINITE_PACKAGE_KEY = LevelID::INFINITE_KEY;

    // The level editor's scenes, and where its files are.
    static constexpr const char* EDITOR_SCENE_NAME = "LevelEditor";
    static constexpr const char* LEVEL_GENERATOR_SCENE_NAME = "LevelGenerator";
    static constexpr const char* PLAYGROUND_SCENE_NAME = "Playground";
    static constexpr const char* ICON_GENERATOR_SCENE_NAME = "Preset_Icon_Generator";
    static constexpr const char* LEVELS_PATH = "Assets/_Game/Resources/Saved Levels/";
    static constexpr const char* EDITOR_SCENE_PATH = "levelgen/editor/editor_scene.cpp";
    static constexpr const char* PLAYGROUND_SCENE_PATH = "app/main_scene.cpp";
    static constexpr const char* ICON_GENERATOR_SCENE_PATH = "levelgen/editor";
    static constexpr const char* BOTTOM_BAR_PATH = "menus";
    static constexpr const char* ENVIRONMENT_PATH = "gameplay/scenery";

    /// The level being played, or the one last routed to.
    static inline PerRun<LevelID> CurrentLevel{LevelID{"1", 12}};
    static bool IsInfiniteLevel() { return CurrentLevel->IsInfinite(); }
    /// The content of the level that the level manager holds; none without one.
    static const ::GameplayData* GameplayData();

    static ::PackagesData* PackagesData();
    /// Starts reading the records that are too large to read in a frame: the game data, and the story's dialogues,
    /// which the first level that speaks needs.
    static void Preload();
    static Collectibles::CollectiblesData* CollectiblesData();
    static ::ColorPalette* ColorPalette();
    static ::LevelSelectorColorData* LevelSelectorColorData();
    static Gameplay::Environment* Environment();
    static Story::StoryData* StoryData();
    static ::DialogueSoundData* DialogueSoundData();
    static ::NodePrefabsConfig* NodePrefabsConfig();
    static LevelGenerator::DifficultyConfig* DifficultyConfig();
    /// One for each batch of generated levels.
    static const std::vector<LevelGenerator::GeneratorParameters*>& GeneratorParameters();
    static PorthavenGames::MultiText::PHTextMeshSettings* PHTextMeshSettings();

    static ::AdsConfig* AdsConfig();
    static Collectibles::CollectiblesConfig* CollectiblesConfig();
    static ::HapticsConfig* HapticsConfig();
    static ::LiveEventConfigs* LiveEventConfigs();
    static Services::LocalNotificationConfigs* LocalNotificationConfigs();
    static ::PowerUpConfigs* PowerUpConfigs();
    static ::RatingConfigs* RatingConfigs();
    static ::WhisperControllerConfigs* WhisperControllerConfigs();
    /// Every configuration, which loads them all. They are in the order of their names.
    static const std::vector<AbstractConfig*>& Configs();

    /// One of the four objects named above, active or not; none for any other name.
    static Object* GetTransformOf(std::string_view transformName);
    /// Destroys the backdrop of the previous level at once.
    static void DestroyElements();
    /// Destroys the level editor's property panels and dialogue rows at once.
    static void DestroyProperties();

    /// These two give 0 for a name that the palette lacks. A mood's index is its place within its location.
    static int GetLocationIndex(std::string_view locationName);
    static int GetMoodIndex(std::string_view moodName);
};

} // namespace Orvane::Utils

using Orvane::Utils::PersistentData;
