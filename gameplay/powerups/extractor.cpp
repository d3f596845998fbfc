/*
 * Turns lines and hints into Path steps. The player's line goes from points to positions to the
 * grid cells under them, segment by segment. A hint is not measured: it is cut from the stored
 * solution at the EndIndex of the latest CompassView.
 */
#include "gameplay/powerups/extractor.h"

#include "flow/data/persistent_data.h"
#include "gameplay/content/gameplay_data.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/line/line_controller.h"
#include "gameplay/powerups/compass_controller.h"
#include "gameplay/powerups/compass_view.h"

namespace {

/// A line keeps its points in the board's space, so they come back a rounding error away from their cells.
constexpr float ON_CELL = 0.01f;

} // namespace

std::vector<Vec2> Extractor::GetPositionsFromLine(const ConnectionLine& line) {
    std::vector<Vec2> positions;
    for (int i = 0; i < line.NumberOfConnections; ++i) {
        positions.emplace_back(line.GetPosition(i));
    }
    return positions;
}

std::vector<Path> Extractor::GetPathFromLine(const ConnectionLine& line) {
    std::vector<Path> path;
    for (const Vec2 position : GetPositionsFromLine(line)) {
        for (const INode* cell : GridManager::Instance()->NodeGrid->Nodes()) {
            // A position that is within ON_CELL of no centre adds no step, so a path can be
            // shorter than its line.
            if (glm::distance(cell->Centre(), position) < ON_CELL) {
                path.push_back({cell->Position().x, cell->Position().y, cell->Type()});
            }
        }
    }
    return path;
}

std::vector<Path> Extractor::GetPathFromPlayer() {
    const LineController& lines = *LineController::Instance();
    std::vector<Ref<ConnectionLine>> segments = lines.PreviousLines;
    if (lines.CurrentLine) {
        segments.push_back(lines.CurrentLine);
    }
    std::vector<Path> path;
    for (const ConnectionLine* segment : segments) {
        std::ranges::copy(GetPathFromLine(*segment), std::back_inserter(path));
    }
    // Drops only neighbours that are equal: segments A B and B C give A B C, while a cell met
    // again later stays.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    return path;
}

std::vector<Path> Extractor::GetPathFromCompass() {
    const GameplayData* level = PersistentData::GameplayData();
    const std::vector<Ref<CompassView>>& hints = CompassController::Instance()->CompassViews;
    if (!level || hints.empty() || !hints.back()) {
        return {};
    }
    std::vector<Path> path = level->GuideData.Solution;
    // The smaller length wins, because resize would otherwise pad the path with blank steps: 8
    // steps and an EndIndex of 5 give the first 5.
    path.resize(std::min<std::size_t>(path.size(), hints.back()->EndIndex()));
    return path;
}

std::vector<Path> Extractor::GetPath() {
    return CompassController::Instance()->CompassViews.empty() ? GetPathFromPlayer() : GetPathFromCompass();
}
