#pragma once
// A backdrop for a menu: it sways and drifts like a level's, but pays no heed to the mood or to a win.
//
//     StillScenery& view = BuildStillScenery(card, "harbour_light", *MoodController::GetMood("Harbour", "Ember"));
//     view.LightWindows(0.5f);
//
// For colours that are not in the palette, copy a mood and change it with SceneryColors::ApplyTo.

#include "gameplay/mood/color_palette.h"

class MoodFollower;

class StillScenery : public Component {
public:
    /// Cheap enough to call on every frame of a blend.
    void Paint(const Mood& mood);
    /// Lights a share of the windows, from 0 to 1. A greater share keeps those of a smaller one lit.
    /// With `fade`, each comes up gradually while the share grows by about that much.
    void LightWindows(float share, float fade = 0);

private:
    friend StillScenery& BuildStillScenery(Object&, std::string_view, const Mood&);

    std::vector<Ref<MoodFollower>> m_Painters;
    std::vector<Ref<CanvasGroup>> m_Windows;
};

/// Fills `parent`, which should be the size of the screen, with the named arrangements. Throws ArrangementError.
StillScenery& BuildStillScenery(Object& parent, std::string_view arrangements, const Mood& mood);
