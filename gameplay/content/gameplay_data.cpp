/*
 * Fills a level's record from the running scene, taking the board from the GridManager and the
 * surroundings from the given backdrop; the overload for a Level passes on its number alone.
 */
#include "gameplay/content/gameplay_data.h"

#include "gameplay/grid/grid_manager.h"

void GameplayData::Init(int levelNumber, const Object& environmentTransform, std::vector<Path> solution,
                        bool gameplay) {
    LevelNumber = levelNumber;
    GridData = GridManager::Instance()->GetGridData(gameplay);
    EnvironmentData = Data::Environment(environmentTransform);
    GuideData = {std::move(solution)};
}

void GameplayData::Init(const Level& level, const Object& environmentTransform, std::vector<Path> solution,
                        bool gameplay) {
    Init(level.LevelNumber, environmentTransform, std::move(solution), gameplay);
}
