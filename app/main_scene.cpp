#include "app/main_scene.h"

#include "flow/config/remote_config_controller.h"
#include "flow/game/game_manager.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "flow/screens/screens_manager.h"
#include "flow/startup/quality_check.h"
#include "framework/diagnostics/fps_display.h"
#include "framework/popups/system_back.h"
#include "framework/prefs/session_tracker.h"
#include "framework/screen/canvas_fitting.h"
#include "framework/ui/kit.h"
#include "gameplay/audio/audio_builders.h"
#include "gameplay/gameplay_screen.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/mood_builders.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/mood/mood_materials.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "gameplay/scenery/backdrop.h"
#include "levelgen/generator/worker.h"
#include "levelgen/validator/validator.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/infinite/infinite_screen_color_controller.h"
#include "menus/popups/popup_builders.h"
#include "menus/results/results_builder.h"
#include "menus/selector/selector_builders.h"
#include "menus/settings/settings_builder.h"
#include "menus/shell/menu_builder.h"
#include "services/ads/ad_controller.h"
#include "services/deep_links/deep_link_controller.h"
#include "services/notifications/local_notification.h"
#include "services/rating/rating_builder.h"
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"
#include "story/collectibles/collectibles_builders.h"
#include "story/collectibles/collectibles_model.h"
#include "story/dialogue/dialogue_builder.h"
#include "story/live_events/event_message_builder.h"
#include "story/live_events/event_message_view.h"
#include "story/live_events/live_event_controller.h"
#include "story/live_events/live_event_image_downloader.h"
#include "story/live_events/whisper_builder.h"
#include "story/live_events/whisper_controller.h"
#include "story/log/log_builder.h"

namespace {

constexpr float SCREEN_FADE_TIME = 0.9f;

/// Components start in the order of the tree. The game manager reads the save when it starts, so whatever uses the
/// save in its own Start comes after it.
void BuildManagers(Object& managers) {
    managers.Child("Player Save").Add<PlayerSave>();
    // The game may open on the infinite tab, whose title this reads.
    managers.Child("Infinite Tab Controller").Add<InfiniteScreenController>();
    managers.Child("Game Manager").Add<GameManager>();
    managers.Child("Session Tracker").Add<SessionTracker>();
    managers.Child("Story Progress").Add<LevelPacksModel>();
    managers.Child("Infinite Progress").Add<InfiniteLevelModel>();
    managers.Child("Social").Add<PorthavenGames::Social::SocialService>();
    managers.Child("Collectibles").Add<CollectiblesModel>();
    managers.Child("Achievements").Add<SocialServicesContainer>();
    BuildRemoteConfig(managers);
    managers.Child("Live Event Images").Add<LiveEventImageDownloader>();
    managers.Child("Live Event").Add<LiveEventController>();
    managers.Child("Whispers").Add<WhisperController>();
    managers.Child("Ads").Add<AdController>();
    Orvane::Services::BuildLocalNotification(managers);
    managers.Child("Deep Links").Add<Orvane::DeepLink::DeepLinkController>();
    managers.Child("Level Manager").Add<LevelManager>();
    managers.Child("Level Generator").Add<Orvane::LevelGenerator::Worker>();
    managers.Child("Power-Ups").Add<PowerUpsController>();
    managers.Child("Input").Add<InputManager>();
    managers.Child("Back Key").Add<SystemBackManager>();
    managers.Child("Quality Check").Add<QualityCheck>();
    managers.Child("Tablet Scaler").Add<PhoneToTabletCanvasScaler>();
    BuildAudio(managers);
    BuildMoodControllers(managers);
    BuildSceneryControllers(managers);
    BuildLevelSelectorControllers(managers);
    managers.Child("Infinite Colors").Add<InfiniteScreenColorController>();
}

void BuildScreens(Object& root) {
    Object& game = BuildGameplayScreen(root);
    Camera& camera = *game.GetInChildren<Camera>();
    game.Add<Orvane::Tab::GameplayScreen>().Camera = camera;
    BuildDialogue(game, camera);
    BuildWhispers(*game.Find("Game Visuals"), camera, *root.GetInChildren<WhisperController>(Search::All));
    BuildStoryLog(game);
    BuildResultScreens(game, camera);
    BuildMenuScreen(root);
    game.GetInChildren<InGameUI>(Search::All)->SettingsView = BuildSettingsScreen(root);

    // The scene opens under the fader, so that it rises out of the night on which the scene before it ended.
    Object& canvas = Kit::OverlayCanvas(root, "Fader", Theme::FADER);
    ScreensFader& fader = Kit::Picture(canvas, "Night", Place::Fill(), {}, Theme::NIGHT).Owner().Add<ScreensFader>();
    fader.FadeTime = SCREEN_FADE_TIME;
    // Last, so that the screens are awake when it puts them away.
    root.Child("Screens Manager").Add<ScreensManager>();
}

/// The live event's message opens over the board, so its sky goes on from the level's own.
void TintLiveEventScreens(Object& root) {
    LiveEventColorController& colors = *root.GetInChildren<LiveEventColorController>(Search::All);
    const EventMessageUIView& message = *root.GetInChildren<EventMessageUIView>(Search::All);
    colors.LiveEventColorData.push_back({.Name = "Event Message Sky",
                                         .TopTag = std::string(ColorTags::BACKGROUND_DARK),
                                         .BottomTag = std::string(ColorTags::STORY_BACKGROUND_LIGHT),
                                         .Material = message.Sky->Material});
    if (*MoodController::Initialized) {
        colors.MoodChanged(MoodController::CurrentMood());
    }
}

/// The playground's game manager switches no screens.
class BoardOpener final : public Component {
    void Start() override { ScreensManager::Instance()->ShowScreen(ScreenType::Gameplay, true); }
};

} // namespace

/// Built a part a frame, so that no frame of the load is long; the splash or the consent stays on screen meanwhile.
void BuildMainScene(Object& root) {
    // Its game manager starts from the stored progress, which may still be being read.
    Scenes::OpenWhen(&PlayerSave::IsReadAhead);
    BuildManagers(root.Child("Managers"));
    for (const Scenes::Builder& part : {BuildPopUpsCanvas, BuildScreens, BuildPolaroidsScreen, BuildEventMessageScreen,
                                        TintLiveEventScreens, BuildRatingScreen}) {
        Scenes::BuildLater(root, part);
    }
    if (Application::IsDeveloper()) {
        Scenes::BuildLater(root, [](Object& parent) {
            parent.Child("Frame Rate").Add<PorthavenGames::FPSDisplay>().showOnWindowsEditor = true;
        });
    }
}

void BuildPlaygroundAt(Object& root, const LevelID& level) {
    root.Child("Board Opener").Add<BoardOpener>();
    BuildMainScene(root);
    GameManager& game = *root.GetInChildren<GameManager>(Search::All);
    game.Playground = true;
    game.StartingPackage = level.Pack;
    game.StartingLevel = level.Number;
}

void BuildLevelGeneratorScene(Object& root) {
    BuildPlaygroundAt(root, {InfiniteLevelModel::INFINITE_PACKAGE_KEY, 0});
    Scenes::BuildLater(root, Orvane::LevelGenerator::BuildValidator);
}
