#pragma once
// Answers the compass with hint lines in the mood's colours. None outlasts its level; a mood change recolours them.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/grid_data.h"
#include "gameplay/powerups/compass_view.h"

struct Mood;

class CompassController final : public SceneSingleton<CompassController> {
public:
    /// A hint that is not a continuation also cuts the player's line back to where it begins.
    void HintUsed(const std::vector<Path>& remainingPath, const std::vector<Path>& levelPath, int startIndex,
                  bool continueCompass);
    static std::vector<HintPoint> GetLinePositions(const std::vector<Path>& remainingPath);

    /// Whether a hint is on the board.
    bool UsedCompass() const;
    /// Whether the first hint line is still being drawn.
    bool Busy() const;
    /// The line that a continued hint extends.
    CompassView* CurrentCompassView() const { return m_CurrentCompassView; }

    void OnChangedColor(const Mood& mood);
    void ResetLines();

    Ref<Object> LineParent;
    Template<CompassView> CompassViewPrefab;
    /// Oldest first.
    std::vector<Ref<CompassView>> CompassViews;
    /// How much of the solution one use reveals.
    int HintPercentage = 25;
    float AnimationDuration = 2;
    /// The base, front and dynamic gradients, and the tag that colours each.
    std::vector<std::string> ColorTags;
    std::vector<Gradient> Gradients;
    Curve WidthCurve = Curve::Constant(1);
    MaterialPtr BackgroundMaterial = Material::Make();

private:
    void OnEnable() override;
    void Start() override;
    void LevelStart();
    void LevelComplete() { ResetLines(); }
    void BeginLine(int startIndex);

    Ref<CompassView> m_CurrentCompassView;
};
