/*
 * Builds a backdrop outside a level and hands its colours and window lights to the caller. The
 * pieces come from the same catalogue as a level's; then their mood followers are disabled and
 * their window animations removed, leaving StillScenery with lists of painters and windows to
 * drive by hand.
 */
#include "gameplay/scenery/still_scenery.h"

#include "flow/data/persistent_data.h"
#include "gameplay/content/environment_data.h"
#include "gameplay/effects/window_animation.h"
#include "gameplay/mood/colored_object.h"
#include "gameplay/scenery/arrangement.h"
#include "gameplay/scenery/environment.h"

#include <numbers>

void StillScenery::Paint(const Mood& mood) {
    for (const Ref<MoodFollower>& painter : m_Painters) {
        painter->OnChangedColor(mood);
    }
}

void StillScenery::LightWindows(float share, float fade) {
    // Steps of the golden ratio scatter the lit ones evenly over the houses, at any share.
    float turn = 0;
    for (const Ref<CanvasGroup>& window : m_Windows) {
        // With share 0.5 and no fade, the turns 0, 0.618, 0.236 and 0.854 light the first and
        // third windows. The factor 1 + fade brings even the last window to full at share 1, since
        // turn stays below 1.
        const float lead = share * (1 + fade) - turn;
        window->Alpha = lead > fade ? 1 : InverseLerp(0, fade, lead);
        turn = std::fmod(turn + std::numbers::phi_v<float>, 1.0f);
    }
}

StillScenery& BuildStillScenery(Object& parent, std::string_view arrangements, const Mood& mood) {
    return Instantiate("Scenery", parent, [&](Object& root) -> StillScenery& {
        root.SetPlacement(Place::Fill());
        for (const Preset& preset : ExpandArrangements(arrangements)) {
            PersistentData::Environment()->Place(preset, root);
        }
        StillScenery& scenery = root.Add<StillScenery>();
        for (MoodFollower* painter : root.GetAllInChildren<MoodFollower>()) {
            painter->SetEnabled(false);
            scenery.m_Painters.emplace_back(painter);
        }
        for (WindowAnimation* window : root.GetAllInChildren<WindowAnimation>()) {
            // Windows that are always lit have no WindowAnimation, so they are not listed here and
            // stay lit at any share.
            scenery.m_Windows.emplace_back(window->Owner().Get<CanvasGroup>());
            // Its states write the same opacity that LightWindows sets.
            window->Owner().Get<Animator>()->DestroyNow();
            window->DestroyNow();
        }
        scenery.Paint(mood);
        return scenery;
    });
}
