/*
 * Gives one place to reach the game's assets, the data of the current level and a few named scene
 * objects. Most asset getters ask SaveSystem for a fixed path, and their result can be null, as
 * the checks in PackagesData and GetMoodIndex allow for. The configurations and generator
 * parameters are gathered at the first request and then kept. Scene objects are searched for by
 * name while their cached reference is empty.
 */
#include "flow/data/persistent_data.h"

#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "framework/save/save_system.h"
#include "framework/sound/sound_data.h"
#include "framework/text/ph_text_mesh_settings.h"
#include "gameplay/cells/node_prefabs_config.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/haptics/haptics_config.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/color_palette.h"
#include "gameplay/scenery/environment.h"
#include "levelgen/editor/editor_tools.h"
#include "levelgen/editor/transform_property_ui.h"
#include "levelgen/generator/worker.h"
#include "menus/selector/story_colors.h"
#include "services/notifications/notification_data.h"
#include "story/collectibles/collectibles_assets.h"
#include "story/model/story_data.h"

namespace Orvane::Utils {
namespace {

// An empty list means that Configs has not gathered it yet.
PerRun<std::vector<AbstractConfig*>> s_Configs;
// The optional tells "not listed yet" from "listed, and nothing found". With a bare vector tested
// for emptiness, an empty folder would be listed again at every call.
PerRun<std::optional<std::vector<LevelGenerator::GeneratorParameters*>>> s_GeneratorParameters;

Ref<Object> GameCanvasTransform;
Ref<Object> EnvironmentsTransform;
Ref<Object> GameScreenTransform;
Ref<Object> PropertiesTransform;

// Pairs each name with the address of its reference above, so filling a reference through the
// table fills the variable itself. GetTransformOf knows only the names in this table; a new one
// needs a reference and a row here.
constexpr std::pair<std::string_view, Ref<Object>*> CACHED_OBJECTS[] = {
    {PersistentData::GAME_CANVAS, &GameCanvasTransform},
    {PersistentData::ENVIRONMENT, &EnvironmentsTransform},
    {PersistentData::GAMES_SCREEN, &GameScreenTransform},
    {PersistentData::PROPERTIES, &PropertiesTransform},
};

template <class Named>
std::optional<int> IndexOfName(const std::vector<Named>& list, std::string_view name) {
    // The first match wins when a name occurs twice. The comparison is exact, so a difference in
    // case counts as not found.
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

template <class T>
void DestroyAll() {
    for (const T* component : Scenes::FindAll<T>(Search::All)) {
        // The whole object that carries the component goes, not the component alone.
        component->Owner().DestroyNow();
    }
}

} // namespace

PackagesData* PersistentData::PackagesData() {
    GameData* game = SaveSystem::LoadResource<GameData>(GameData::RESOURCE);
    // Points into the GameData asset, so the result must not outlive it.
    return game ? &game->PackagesData : nullptr;
}

void PersistentData::Preload() {
    // The game data is wanted at once, but read beside the dialogues, it takes no longer than they do; and the
    // thousands of blocks that parsing it frees stay off the main thread's heap, whose next large block would
    // otherwise sort them all out, in the first frame.
    Resources::Preload<GameData>(GameData::RESOURCE);
    Resources::Preload<Story::StoryData>(Story::StoryData::RESOURCE);
}

ColorPalette* PersistentData::ColorPalette() {
    // The leading :: is needed: inside this class the plain name means the method, not the type.
    // The getters below that share a name with their type do the same.
    return SaveSystem::LoadResource<::ColorPalette>("Scriptable Objects/Color Palette");
}

Gameplay::Environment* PersistentData::Environment() {
    return SaveSystem::LoadResource<Gameplay::Environment>("Scriptable Objects/Environment");
}

Story::StoryData* PersistentData::StoryData() {
    return SaveSystem::LoadResource<Story::StoryData>(Story::StoryData::RESOURCE);
}

DialogueSoundData* PersistentData::DialogueSoundData() {
    return SaveSystem::LoadResource<::DialogueSoundData>(SoundBanks::DIALOGUE);
}

NodePrefabsConfig* PersistentData::NodePrefabsConfig() {
    return SaveSystem::LoadResource<::NodePrefabsConfig>("Scriptable Objects/Configs/NodePrefabsConfig");
}

LevelGenerator::DifficultyConfig* PersistentData::DifficultyConfig() {
    return SaveSystem::LoadResource<LevelGenerator::DifficultyConfig>(LevelGenerator::DifficultyConfig::RESOURCE);
}

const std::vector<LevelGenerator::GeneratorParameters*>& PersistentData::GeneratorParameters() {
    using Parameters = LevelGenerator::GeneratorParameters;
    auto& all = *s_GeneratorParameters;
    if (!all) {
        // Marks the list as gathered before anything is loaded, so the folder is not listed again
        // even if no file in it can be read.
        all.emplace();
        for (const std::string& path : Resources::List(Parameters::FOLDER)) {
            // An asset that fails to load is skipped, so a position in the result need not match
            // one in the folder: with three paths and the second unreadable, the third asset
            // stands at index 1.
            if (Parameters* parameters = Resources::Load<Parameters>(path)) {
                all->push_back(parameters);
            }
        }
    }
    return *all;
}

PHTextMeshSettings* PersistentData::PHTextMeshSettings() {
    return SaveSystem::LoadResource<::PHTextMeshSettings>(::PHTextMeshSettings::PATH);
}

AdsConfig* PersistentData::AdsConfig() {
    return SaveSystem::LoadResource<::AdsConfig>("Configs/AdsConfigs");
}

Collectibles::CollectiblesConfig* PersistentData::CollectiblesConfig() {
    return SaveSystem::LoadResource<Collectibles::CollectiblesConfig>("Configs/Collectibles Config");
}

Collectibles::CollectiblesData* PersistentData::CollectiblesData() {
    return SaveSystem::LoadResource<Collectibles::CollectiblesData>("Scriptable Objects/Collectibles Data");
}

LevelSelectorColorData* PersistentData::LevelSelectorColorData() {
    return SaveSystem::LoadResource<::LevelSelectorColorData>("Scriptable Objects/LevelSelector Color Data");
}

HapticsConfig* PersistentData::HapticsConfig() {
    return SaveSystem::LoadResource<::HapticsConfig>("Scriptable Objects/Configs/HapticConfig");
}

LiveEventConfigs* PersistentData::LiveEventConfigs() {
    return SaveSystem::LoadResource<::LiveEventConfigs>("Configs/LiveEventConfigs");
}

Services::LocalNotificationConfigs* PersistentData::LocalNotificationConfigs() {
    return SaveSystem::LoadResource<Services::LocalNotificationConfigs>("Configs/LocalNotificationConfigs");
}

PowerUpConfigs* PersistentData::PowerUpConfigs() {
    return SaveSystem::LoadResource<::PowerUpConfigs>("Configs/PowerUpConfig");
}

RatingConfigs* PersistentData::RatingConfigs() {
    return SaveSystem::LoadResource<::RatingConfigs>("Configs/RatingConfigs");
}

WhisperControllerConfigs* PersistentData::WhisperControllerConfigs() {
    return SaveSystem::LoadResource<::WhisperControllerConfigs>("Configs/WhisperControllerConfigs");
}

const std::vector<AbstractConfig*>& PersistentData::Configs() {
    // The first call loads all the configurations, which BuildRemoteConfig relies on. A new
    // configuration belongs in this list: otherwise it loads only when somebody asks for it,
    // perhaps after OnFetch was raised, and then misses the remote values. Entries are stored as
    // the getters return them, so a null from a failed load stays in the list.
    if (s_Configs->empty()) {
        *s_Configs = {
            AdsConfig(),        CollectiblesConfig(),       HapticsConfig(),
            LiveEventConfigs(), LocalNotificationConfigs(), PowerUpConfigs(),
            RatingConfigs(),    WhisperControllerConfigs(),
        };
    }
    return s_Configs;
}

// Finds the data of the level being played, or null when there is no level manager or the current
// IDs lead to no level.
const GameplayData* PersistentData::GameplayData() {
    const LevelManager* levels = LevelManager::Existing();
    if (!levels) {
        return nullptr;
    }
    // An infinite level takes its data from the generator's worker, so the package and level IDs
    // are not consulted for it.
    if (IsInfiniteLevel()) {
        return LevelGenerator::Worker::Instance()->GameplayData();
    }
    const ::PackagesData* content = PackagesData();
    const Package* pack = content ? content->Package(levels->CurrentPackageID()) : nullptr;
    // Missing content, an unknown pack and an unknown level all end in a negative index, so the
    // one test below covers the three.
    const int index = pack ? pack->LevelIndex(levels->CurrentLevelID()) : -1;
    // The result points into the pack's own list and holds only while that list is unchanged.
    return index < 0 ? nullptr : &pack->Levels[index];
}

Object* PersistentData::GetTransformOf(std::string_view transformName) {
    for (const auto& [name, cache] : CACHED_OBJECTS) {
        if (name != transformName) {
            continue;
        }
        // A search that finds nothing leaves the reference empty, so the next call searches again.
        // This lets a caller ask before the object exists and still get it later.
        if (!*cache) {
            *cache = Scenes::FindObject(name, Search::All);
        }
        return *cache;
    }
    // A name outside the table gives null without any search of the scenes.
    return nullptr;
}

void PersistentData::DestroyElements() {
    if (Object* backdrop = GetTransformOf(ENVIRONMENT)) {
        // Only the children go. The backdrop itself stays, so its cached reference remains usable
        // for the next level's elements.
        backdrop->DestroyChildrenNow();
    }
}

void PersistentData::DestroyProperties() {
    DestroyAll<LevelEditor::TransformPropertyUI>();
    DestroyAll<LevelEditor::DialoguePropertyUI>();
}

int PersistentData::GetLocationIndex(std::string_view locationName) {
    const ::ColorPalette* palette = ColorPalette();
    // Without a palette, or with an unknown name, the result is 0, which is also the index of the
    // first location. A caller cannot tell these cases apart from the number.
    return palette ? IndexOfName(palette->Locations, locationName).value_or(0) : 0;
}

int PersistentData::GetMoodIndex(std::string_view moodName) {
    const ::ColorPalette* palette = ColorPalette();
    if (!palette) {
        return 0;
    }
    for (const Location& location : palette->Locations) {
        // The index counts within the location that holds the mood, not over all of them. If the
        // first location has two moods and the wanted one is second in the next location, the
        // result is 1, not 3. When two locations share a mood name, the earlier location decides.
        if (const std::optional<int> index = IndexOfName(location.Moods, moodName)) {
            return *index;
        }
    }
    return 0;
}

} // namespace Orvane::Utils
