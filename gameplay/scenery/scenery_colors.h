#pragma once
// The whole picture comes from four colours of the mood: the top, the middle and the foot of the sky, and the nearest
// land. Silhouettes lie between the last and the horizon's glow, by how much air there is in front of them.

#include "gameplay/mood/colored_object.h"

struct SceneryColors {
    static SceneryColors Of(const Mood& mood);
    /// Writes the four colours into a mood, for scenery that follows something other than the palette.
    void ApplyTo(Mood& mood) const;

    /// `height` runs from the bottom of the screen (0) to the top (1).
    Color SkyAt(float height) const;
    /// `haze` runs from the nearest land (0) to the horizon (1).
    Color LandAt(float haze) const;

    Color Zenith;
    Color MidSky;
    Color Horizon;
    Color Land;
};

/// Paints its tree as a silhouette at some distance.
class Silhouette : public ColoredObject {
public:
    explicit Silhouette(float haze) : Haze(haze) {}

    float Haze;

private:
    void Paint(const Mood& mood) override;
};

/// Fills its object with the sky: a smooth curve of colour, drawn as a stack of straight gradients.
class Sky : public MoodFollower {
public:
    /// Adds the bands and the component that colours them.
    static void Build(Object& root);

private:
    void Paint(const Mood& mood) override;

    std::vector<MaterialPtr> m_Bands;
};
