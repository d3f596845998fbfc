/*
 * Builds the board from a level's record, then the backdrop, then the mood. The mood has to come
 * last, because new weather takes its colour from the next one set. The Level holds its own copy
 * of the record, and the grid is loaded from that copy.
 */
#include "gameplay/level/load.h"

#include "flow/data/persistent_data.h"
#include "framework/utils/porthaven_utils.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/background.h"
#include "gameplay/scenery/environment.h"

std::shared_ptr<Level> Load::Game(const GameplayData& data) {
    std::shared_ptr<Level> level = Gameplay(data);
    Environment(data.EnvironmentData);
    Mood(data.EnvironmentData.LocationID, data.EnvironmentData.MoodID, false);
    return level;
}

std::shared_ptr<Level> Load::Gameplay(const GameplayData& data) {
    auto level = std::make_shared<Level>(Level{.LevelNumber = data.LevelNumber, .GameplayData = data});
    GridManager::Instance()->LoadFromData(level->GameplayData.GridData);
    level->IsLoaded = true;
    return level;
}

void Load::Environment(const Data::Environment& environmentData) {
    Object* backdrop = PersistentData::GetTransformOf(PersistentData::ENVIRONMENT);
    const ::Gameplay::Environment* catalogue = PersistentData::Environment();
    // Both are checked before anything is removed, so the old pieces stay in place when either is
    // missing.
    if (!backdrop || !catalogue) {
        Log::Error("The backdrop needs an \"Environment\" in the scene and a catalogue in the content");
        return;
    }
    // The release has to come before DestroyElements, while the old pieces still exist.
    if (auto* dissolve = backdrop->Get<BackdropDissolve>()) {
        dissolve->ReleasePieces();
    }
    PersistentData::DestroyElements();
    for (const Preset& preset : environmentData.Presets) {
        // A preset for which no piece comes back is skipped, and the rest are still placed.
        if (Object* piece = catalogue->Place(preset, *backdrop)) {
            PorthavenGames::Utils::PorthavenUtils::SetGameLayerRecursive(*piece, Layers::Named("Game"));
        }
    }
}

void Load::Mood(int locationID, int moodID, bool instant) {
    MoodController::Instance()->SetMood(locationID, moodID, instant);
}
