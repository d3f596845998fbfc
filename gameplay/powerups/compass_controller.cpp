/*
 * Turns a used compass into a hint line on the board. HintUsed cuts the remaining path to a share
 * of the level's, opens or reuses a CompassView, and has it animate the points. Mood changes
 * refresh the shared gradients first and then the views made from them, and loading a level
 * destroys the views of the last.
 */
#include "gameplay/powerups/compass_controller.h"

#include "flow/game/game_manager.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/powerups/compass_power_up.h"

namespace {

/// Under the board, so the player's line is drawn over the hint that it follows.
constexpr int HINT_ORDER = -3;

} // namespace

void CompassController::OnEnable() {
    Listen(MoodController::OnMoodChanged, &CompassController::OnChangedColor);
    Listen(CompassPowerUp::HintUsed, &CompassController::HintUsed);
    Listen(GameManager::OnLoadGameplay, &CompassController::LevelStart);
    Listen(GameManager::OnLevelComplete, &CompassController::LevelComplete);
}

void CompassController::Start() {
    // OnEnable only subscribes, so a mood chosen earlier has to be fetched here.
    if (*MoodController::Initialized) {
        OnChangedColor(MoodController::CurrentMood());
    }
}

void CompassController::HintUsed(const std::vector<Path>& remainingPath, const std::vector<Path>& levelPath,
                                 int startIndex, bool continueCompass) {
    const float share = static_cast<float>(HintPercentage) / 100;
    // The share is of the whole level path and not of what remains, so hints in one level are
    // equally long until the path runs out. At 25 percent, a path of 12 entries gives 3 steps.
    const std::size_t steps = RoundToInt(share * static_cast<float>(levelPath.size()));
    std::vector<HintPoint> points = GetLinePositions(remainingPath);
    // Three steps join four points, hence the one extra. The minimum keeps resize from adding
    // blank points when less of the path is left.
    points.resize(std::min(points.size(), steps + 1));

    // A continuation with no line to extend also begins a new one, but leaves the player's line
    // uncut.
    if (!m_CurrentCompassView || !continueCompass) {
        BeginLine(startIndex);
    }
    m_CurrentCompassView->Animate(points, false);
    if (!continueCompass) {
        // Needs at least one entry in remainingPath, since its front is where the player's line is
        // cut back to.
        GameplayController::Instance()->MoveBackToNode(remainingPath.front().x, remainingPath.front().y);
    }
}

void CompassController::BeginLine(int startIndex) {
    m_CurrentCompassView = CompassViewPrefab.Instantiate(*LineParent);
    // The order is base, front, dynamic; at() throws if fewer than three gradients were set up.
    m_CurrentCompassView->Initialize(AnimationDuration, Gradients.at(0), Gradients.at(1), Gradients.at(2), WidthCurve,
                                     BackgroundMaterial, HINT_ORDER, startIndex);
    CompassViews.push_back(m_CurrentCompassView);
}

std::vector<HintPoint> CompassController::GetLinePositions(const std::vector<Path>& remainingPath) {
    std::vector<HintPoint> points;
    for (const Path& step : remainingPath) {
        points.emplace_back(Vec3(GridManager::Instance()->Node(step.x, step.y)->Centre(), 0), step.NodeType);
    }
    return points;
}

bool CompassController::UsedCompass() const {
    const CompassView* first = CompassViews.empty() ? nullptr : CompassViews.front().Get();
    return first && !first->Line->Points.empty();
}

bool CompassController::Busy() const {
    // Skips views that are gone or that loop, and asks only the first one left; later lines are
    // not consulted.
    const auto first = std::ranges::find_if(CompassViews, [](const CompassView* view) { return view && !view->Loop; });
    return first != CompassViews.end() && (*first)->Busy;
}

void CompassController::OnChangedColor(const Mood& mood) {
    // Tags and gradients are paired by index, so there must be a gradient for each tag. A tag that
    // the mood lacks keeps the colour it had.
    for (std::size_t i = 0; i < ColorTags.size(); ++i) {
        for (Gradient::ColorKey& key : Gradients.at(i).ColorKeys) {
            key.Color = mood.Color(ColorTags[i]).value_or(key.Color);
        }
    }
    // Recoloured rather than destroyed: a level's mood blends in while it is already playable, and a hint
    // paid for in those two seconds would otherwise vanish with the blend's next step.
    for (const Ref<CompassView>& view : CompassViews) {
        if (view) {
            view->SetColors(Gradients.at(0), Gradients.at(1), Gradients.at(2));
        }
    }
}

void CompassController::LevelStart() {
    // Empties the list before destroying anything, so code that runs during the destruction finds
    // no dying views in it.
    for (const Ref<CompassView>& view : std::exchange(CompassViews, {})) {
        if (view) {
            view->Owner().DestroyNow();
        }
    }
}

void CompassController::ResetLines() {
    for (const Ref<CompassView>& view : CompassViews) {
        if (view) {
            view->Reset();
        }
    }
}
