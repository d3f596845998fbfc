/*
 * Brings up the services and models at start, then sends the player to the board or the menu and
 * closes levels that end. TryLoadGameplay makes that choice. LoadGameplay resets the state of one
 * play (PersistentData::CurrentLevel, PowerUpStats, LevelTimer), which LevelEnd later reads, so a
 * level has to be opened before it is ended. LevelEnd has a progress model write its record first
 * and only then raises OnLevelComplete. The mode that LatestLevel resumes rests on the expedition
 * flag in PlayerSave, which LoadGameplay sets.
 */
#include "flow/game/game_manager.h"

#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "flow/screens/screens_manager.h"
#include "framework/save/cloud_save_service.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/cells/inode.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/popups/popups.h"
#include "menus/shell/menu_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"
#include "story/collectibles/collectibles_model.h"
#include "story/live_events/event_message_ui.h"
#include "story/live_events/live_event_controller.h"

namespace Orvane {
namespace {

// Works on its own copy, so the grid's list keeps its order and length. Null entries are dropped
// along with the nodes that are not well connected.
std::vector<Ref<INode>> WellConnected(std::vector<Ref<INode>> nodes) {
    std::erase_if(nodes, [](const INode* node) { return !node || !node->IsWellConnected(); });
    return nodes;
}

void OpenMenu(TabType tab, bool withBottomBar, bool instant) {
    MenuController& menu = *MenuController::Instance();
    // Set before ShowScreen, so that the flag already holds when the screen change activates the
    // menu.
    menu.ShowBottomBarAtActivation = withBottomBar;
    ScreensManager::Instance()->ShowScreen(ScreenType::Menu, instant);
    menu.ShowTab(tab, true);
}

} // namespace

void GameManager::OnEnable() {
    Listen(PowerUpsController::OnPowerUpUsed, &GameManager::OnPowerUpUsed);
    Listen(PlayerSave::OnNewerSave, &GameManager::OnNewerSaved);
}

void GameManager::InitializeGame() {
    PorthavenGames::Social::SocialService::Instance()->Initialize();
    // The save comes before the models: LevelPacksModel::Initialize writes to it straight away,
    // and LatestLevel reads it at the end. UnlockAll runs this whole sequence a second time.
    PlayerSave::Instance()->Initialize(std::make_unique<CloudSaveService>(PlayerSave::CLOUD_KEY, PlayerSave::CLOUD_KEY),
                                       std::make_unique<PlayerPrefsService>(PlayerSave::LOCAL_KEY));
    LevelPacksModel::Instance()->Initialize();
    InfiniteLevelModel::Instance()->Initialize();
    CollectiblesModel::Instance()->Initialize();
    SocialServicesContainer::Instance()->Initialize();
    LiveEventController::Instance()->Initialize();
    EventMessageUIController::Instance()->Initialize();
    // Not forced, so a returning player lands in the menu next to the latest level; only a
    // tutorial level opens on the board at once.
    TryLoadGameplay(LatestLevel(), false, true);
}

LevelID GameManager::LatestLevel() const {
    return PlayerSave::Instance()->IsPlayingExpedition() ? InfiniteLevelModel::Instance()->CurrentLevel()
                                                         : LevelPacksModel::Instance()->CurrentLevel();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass the current level, which this changes
void GameManager::TryLoadGameplay(LevelID level, bool forceLevel, bool instant) {
    // Comes first because the playground has no menu to fall back on: both the requested level and
    // forceLevel are ignored here.
    if (Playground) {
        LoadGameplay(*FromLevelEditor ? *PersistentData::CurrentLevel : LevelID{StartingPackage, StartingLevel},
                     instant);
    } else if (level.IsTutorial() || forceLevel) {
        AudioManager::Instance()->StopCurrent(SoundType::Music, true);
        LoadGameplay(level, instant);
    } else if (level.IsInfinite()) {
        LoadInfiniteScreen(instant);
    } else {
        LoadLevelSelector(level, instant);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass the current level, which this changes
void GameManager::LoadGameplay(LevelID level, bool instant) {
    if (!Playground) {
        ScreensManager::Instance()->ShowScreen(ScreenType::Gameplay, instant);
    }
    // Written before OnLoadGameplay is raised, so that a listener that asks PersistentData sees
    // the new level.
    PersistentData::CurrentLevel = level;
    // Starts from zero at each load, a reload of the same level included, so the counts cover one
    // play only.
    PowerUpStats = {{PowerUpType::Overload, 0}, {PowerUpType::Compass, 0}};
    AnalyticsController::Instance->LogLevelStart(level.Pack, level.Number);
    // LatestLevel reads this flag back. Opening a menu leaves it alone, so the mode that was last
    // played is the one resumed.
    PlayerSave::Instance()->SetIsPlayingExpedition(level.IsInfinite());
    OnLoadGameplay.Raise(level);
    LevelTimer.StartTimer();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass the current level, which this changes
void GameManager::LoadLevelSelector(LevelID level, bool instant) {
    PersistentData::CurrentLevel = level;
    OnLoadLevelSelector.Raise(level.Pack);
    OpenMenu(TabType::LevelSelector, true, instant);
}

void GameManager::LoadInfiniteScreen(bool instant) {
    OpenMenu(TabType::Infinite, true, instant);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass the current level, which this changes
void GameManager::StoryFinished(LevelID level) {
    PersistentData::CurrentLevel = level;
    // Differs from LoadLevelSelector in its event, in hiding the bottom bar and in never being
    // instant.
    OnStoryFinished.Raise(level.Pack);
    OpenMenu(TabType::LevelSelector, false, false);
}

void GameManager::LevelEnd(const std::vector<Ref<INode>>& objectiveNodes) {
    for (const Ref<INode>& node : objectiveNodes) {
        node->Completed();
    }
    // The power-up counts are copied here; the Record methods below fill in the collected amounts,
    // and the time is added last.
    LevelEndData result{.LevelID = LevelManager::Instance()->CurrentLevelIDT,
                        .OverloadUsed = PowerUpStats[PowerUpType::Overload],
                        .CompassUsed = PowerUpStats[PowerUpType::Compass]};
    AudioManager::Instance()->Play(AudioConsts::LEVEL_COMPLETE, SoundType::SFX);
    if (PersistentData::IsInfiniteLevel()) {
        RecordInfiniteLevel(result);
    } else {
        RecordStoryLevel(result);
    }
    result.Time = LevelTimer.StopTimer();

    // The result has to be complete by now, since listeners and the analytics call both read the
    // amounts, the collectible index and the time.
    OnLevelComplete.Raise(result);
    AnalyticsController::Instance->LogLevelCompleted({.StoryID = result.LevelID.Pack,
                                                      .LevelID = result.LevelID.Number,
                                                      .OverloadPowerupUsed = result.OverloadUsed,
                                                      .CompassPowerupUsed = result.CompassUsed,
                                                      .FirefliesCollected = result.CollectedFireflies,
                                                      .StarsCollected = result.CollectedStars,
                                                      .PolaroidIndex = result.CollectibleIndex.Polaroid,
                                                      .Time = result.Time});
    if (result.LevelID.IsTutorial()) {
        OnSkipEndLevelAnimation.Raise();
    }
}

void GameManager::RecordStoryLevel(LevelEndData& result) {
    const auto& [pack, number] = result.LevelID;
    LevelPacksModel& packs = *LevelPacksModel::Instance();
    // A tutorial level leaves both firefly counts at 0, so it is marked as completed without
    // paying anything towards a collectible.
    if (!result.LevelID.IsTutorial()) {
        result.CollectedFireflies = static_cast<int>(GetConnectedFireflies().size());
        // Must be read before SetLevelCompleted overwrites the record. With 1 firefly on record
        // and 3 now, reading it afterwards would give 3, and the gain of 2 would be lost.
        result.PrevCollectedFireflies = packs.NumCollectedFirefliesAtLevel(pack, number);
    }
    packs.SetLevelCompleted(pack, number, result.PrevCollectedFireflies, result.CollectedFireflies);
    // Gets both counts, not just the new one, so that a replay can be told from a first win. The
    // last two arguments are fields of the result that nothing else here sets.
    CollectiblesModel::Instance()->OnLevelCompleted(result.PrevCollectedFireflies, result.CollectedFireflies,
                                                    result.CollectibleIndex, result.CollectiblePrevCollected);
}

void GameManager::RecordInfiniteLevel(LevelEndData& result) {
    result.CollectedStars = static_cast<int>(GetConnectedStars().size());
    InfiniteLevelModel::Instance()->SetLevelCompleted(result.LevelID.Number, result.CollectedStars);
}

// Ends the level with whatever objective nodes the grid holds, without checking that they are
// connected.
void GameManager::CompleteLevel() {
    LevelEnd(GridManager::Instance()->ObjectiveNodes());
}

std::vector<Ref<INode>> GameManager::GetConnectedFireflies() const {
    return WellConnected(GridManager::Instance()->Fireflies());
}

std::vector<Ref<INode>> GameManager::GetConnectedStars() const {
    return WellConnected(GridManager::Instance()->Stars());
}

void GameManager::OnNewerSaved() {
    // The cast is to a reference, so a popup of another type throws std::bad_cast instead of
    // giving null.
    auto& popup = dynamic_cast<CloudLoadPopup&>(*PopUpsManager::ShowPopUp(PopUpType::CloudSave));
    popup.OnLoadConfirm.Add(this, &GameManager::LoadLatestLevel);
    popup.OnLoadCancel.Add(this, &GameManager::CancelLevelLoad);
}

void GameManager::LoadLatestLevel() {
    OnRefresh.Raise();
    // Reloads only if the loaded save points to another level. It is forced, so the player goes
    // straight to the board instead of the menu.
    if (const LevelID latest = LatestLevel(); latest != LevelManager::Instance()->CurrentLevelIDT) {
        TryLoadGameplay(latest, true, false);
    }
}

void GameManager::CancelLevelLoad() {
    OnRefresh.Raise();
}

void GameManager::UnlockAll() {
    LevelPacksModel::Instance()->UnlockAll();
    InitializeGame();
}

void GameManager::SaveGame() const {
    // Stores only the level's id. LatestLevel does not read this key; it goes by the records in
    // PlayerSave.
    SaveSystem::Save(LevelManager::Instance()->CurrentLevelID(), CURRENT_LEVEL_KEY);
}

} // namespace Orvane
