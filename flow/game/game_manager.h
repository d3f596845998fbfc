#pragma once
// Starts the game, routes the player between the board and the menu, and opens and closes every level. It keeps no
// progress of its own; everything else follows the level cycle through its events.

#include "flow/game/level_end_data.h"
#include "framework/core/delayed_calls.h"
#include "framework/core/scene_singleton.h"

#include <map>

class INode;
enum class PowerUpType;

namespace Orvane {

class GameManager : public SceneSingleton<GameManager> {
public:
    static constexpr std::string_view CURRENT_LEVEL_KEY = "level.current";
    static constexpr std::string_view LEVEL_KEY = "level";
    static constexpr std::string_view LEVEL_COUNT = "level.count";
    static constexpr std::string_view CUSTOM_LEVELS_PATH = "Saved Levels/";
    static constexpr std::string_view RESOURCES_PATH = "Assets/_Game/Resources/";

    static inline Event<const LevelID&> OnLoadGameplay;
    /// After every progress record was written.
    static inline Event<const LevelEndData&> OnLevelComplete;
    /// Follows OnLevelComplete for a tutorial level, which has no result screen.
    static inline Event<> OnSkipEndLevelAnimation;
    /// Both come with the pack's id, before the menu is shown.
    static inline Event<const std::string&> OnLoadLevelSelector;
    static inline Event<const std::string&> OnStoryFinished;
    /// Progress has changed under the player, and screens should redraw from it.
    static inline Event<> OnRefresh;

    /// Makes the playground open PersistentData::CurrentLevel instead of its own starting level.
    static inline PerRun<bool> FromLevelEditor;

    /// The playground has no menu: it always plays its starting level.
    bool Playground = false;
    std::string StartingPackage = "0";
    int StartingLevel = 1;
    /// True only while a restart reloads the level, whose dialogue then stays silent.
    bool IsRepeatingLevel = false;

    void InitializeGame();
    /// Plays a tutorial level, or any level when forced; otherwise opens the menu where the level is found.
    void TryLoadGameplay(LevelID level, bool forceLevel, bool instant);
    void LoadGameplay(LevelID level, bool instant = false);
    void LoadLevelSelector(LevelID level, bool instant = false);
    void LoadInfiniteScreen(bool instant = true);
    void StoryFinished(LevelID level);

    /// Closes the level that was just won.
    void LevelEnd(const std::vector<Ref<INode>>& objectiveNodes);
    void CompleteLevel();
    std::vector<Ref<INode>> GetConnectedFireflies() const;
    std::vector<Ref<INode>> GetConnectedStars() const;

    /// Asks about a newer save from the cloud. The next two are the player's answers.
    void OnNewerSaved();
    void LoadLatestLevel();
    void CancelLevelLoad();

    void UnlockAll();
    void SaveGame() const;

private:
    void OnEnable() override;
    void Start() override { InitializeGame(); }

    LevelID LatestLevel() const;
    void RecordStoryLevel(LevelEndData& result);
    void RecordInfiniteLevel(LevelEndData& result);
    void OnPowerUpUsed(PowerUpType powerUpType) { ++PowerUpStats[powerUpType]; }

    RealTimeTimer LevelTimer;
    std::map<PowerUpType, int> PowerUpStats;
};

} // namespace Orvane

using Orvane::GameManager;
