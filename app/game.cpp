/*
 * Wires up a run and asks for its first scene. StartGame begins the early reads, stops if the
 * content is missing, then fits the framework's hooks and fills the scene list. Only after that
 * can the scene's name be looked up. The services go under the persistent root before the load is
 * requested, so they are in place ahead of the first scene.
 */
#include "app/game.h"

#include "app/main_scene.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "flow/startup/startup_scenes.h"
#include "framework/core/dispatcher.h"
#include "framework/core/hooks.h"
#include "framework/ui/kit.h"
#include "framework/utils/scene_helpers.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/input/input_manager.h"
#include "levelgen/editor/editor_scene.h"
#include "services/analytics/analytics_controller.h"
#include "services/social/service_pages.h"

namespace {

// Serves both as a registered name and as the default in StartGame, so the default passes the
// lookup there.
constexpr const char* FIRST_SCENE = "Splash";

// Asks for the save at each call, so the answer follows the player's settings once a save exists.
// Until then a channel counts as on. Types other than ambience and music share the sounds switch.
bool IsChannelEnabled(SoundType channel) {
    const PlayerSave* save = PlayerSave::Existing();
    if (!save) {
        return true;
    }
    switch (channel) {
    case SoundType::Ambience:
        return save->AmbienceEnabled();
    case SoundType::Music:
        return save->MusicEnabled();
    default:
        return save->SoundsEnabled();
    }
}

/// The screens before the main scene have buttons too, and must not conjure up its managers.
void SetFrameworkHooks() {
    Hooks->IsChannelEnabled = IsChannelEnabled;
    Hooks->PlayButtonHaptic = [] {
        if (HapticsController* haptics = HapticsController::Existing()) {
            haptics->PlayVibration(HapticType::LightImpact);
        }
    };
    Hooks->SetBoardInputEnabled = [](bool enabled) {
        // Without an input manager there is no board to switch, and the request is dropped.
        if (InputManager::Existing()) {
            InputManager::InputEnabled(enabled);
        }
    };
}

/// The loading bar and the preloader count on what follows them in this list.
void RegisterScenes() {
    Scenes::Register("Loading", BuildLoadingScene);
    Scenes::Register(FIRST_SCENE, BuildSplashScene);
    Scenes::Register("Preloader", BuildPreloaderScene);
    Scenes::Register("Consent", BuildConsentScene);
    Scenes::Register("MainScene", BuildMainScene);
    Scenes::Register("QuitScene", [](Object& root) { root.Child("Quit").Add<QuitScene>(); });
    Scenes::Register(PersistentData::LEVEL_GENERATOR_SCENE_NAME, BuildLevelGeneratorScene);
    Scenes::Register(PersistentData::EDITOR_SCENE_NAME, BuildLevelEditorScene);
    // Pack "0", level 1.
    Scenes::Register(PersistentData::PLAYGROUND_SCENE_NAME, [](Object& root) { BuildPlaygroundAt(root, {"0", 1}); });
}

/// What lives from before the first scene to the end of the run.
void BuildServices(Object& root) {
    root.Child("Dispatcher").Add<DispatcherHelper>();
    root.Child("Analytics").Add<AnalyticsController>().numbersSettings =
        PorthavenFramework::Numbers::Settings::NumbersSettings::Read();
    Kit::OverlayCanvas(root, "Service Pages", Theme::SYSTEM).Add<ServicePages>();
}

} // namespace

void StartGame(const GameOptions& options) {
    PersistentData::Preload();
    PlayerSave::ReadAhead();
    Typeface::ReadInstalledAhead();
    // Checked before hooks, scenes or services are set up. The exception ends the run: main prints
    // its message on one line and returns a failure status.
    if (!PersistentData::PackagesData()) {
        throw std::runtime_error("the game's content is missing from " + Application::ContentRoot().string());
    }
    SetFrameworkHooks();
    RegisterScenes();
    const std::string scene = options.Scene.empty() ? FIRST_SCENE : options.Scene;
    // Needs the filled list, both for the lookup and for the names in the message.
    if (Scenes::IndexOf(scene) < 0) {
        throw std::runtime_error(
            fmt::format("there is no scene \"{0}\"; there are {1}", scene, fmt::join(Scenes::Names(), ", ")));
    }
    // Set before the services are built and the scene is loaded, so that either can find it. It is
    // empty when the game was opened without a link.
    Platform::DeepLinks::Current().LaunchUrl = options.Url;
    Instantiate("Services", Scenes::Persistent(), BuildServices);
    Scenes::Load(scene);
}
