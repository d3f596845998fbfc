#pragma once
// The whisper over an infinite level: it drifts along a curved path for a few seconds, and a tap sends it to the
// excerpt box, which shows an excerpt of the message that was not yet found. The model decides when one comes; this
// flies it, a little while after each level starts and after each one that got away.

#include "flow/game/level_end_data.h"
#include "framework/core/scene_singleton.h"
#include "story/live_events/whisper_model.h"

namespace Orvane::LiveEvents {

class ExcerptController;
class WhisperView;

class WhisperController : public SceneSingleton<WhisperController> {
public:
    /// The units of the flight curves, in points of the parent's canvas.
    static constexpr float CURVE_UNIT = 750;
    static constexpr float FLY_TO_BOX_TIME = 1;
    static constexpr float TURN_TO_BOX_TIME = 0.5f;

    /// From when the scene starts, or the first level that comes before.
    std::unique_ptr<WhisperModel> Model;
    /// After each whisper caught.
    Event<> OnCollected;

    // Set with the scene.
    Template<WhisperView> WhisperPrefab;
    /// Where the one figure is made, on first use, and kept. Its centre is the origin of the curves.
    Ref<Object> Parent;
    Ref<ExcerptController> Excerpts;
    /// One of each is drawn for every flight. Each maps its time, from 0 to 1, to a coordinate in CURVE_UNIT.
    std::vector<Curve> XCurves;
    std::vector<Curve> YCurves;
    /// Seconds of one flight.
    float OnScreenDuration = 7;
    /// Runs the flight backwards until it is back at its start.
    bool Invert = false;

    /// Seconds into the present flight.
    float CurrentAnimationTime = 0;

    /// A touch began over the whisper.
    void OnClick();
    /// The player has left the level: calls off the wait for the next whisper, and takes away the one in the air.
    void StopWhisperSpawnCoroutine();
    // For the developer.
    void CollectNeededWhispers();
    /// A whisper now, whatever the rules say.
    void InstaSpawn();

    /// None until the first whisper.
    WhisperView* View() const { return m_View.Get(); }
    bool IsSpawnPending() const { return m_Spawn.IsRunning(); }

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    WhisperModel& Rules();
    WhisperView& Figure();
    void OnLoadGameplay(const LevelID& level);
    void OnLevelComplete(const LevelEndData&);
    void ScheduleSpawn();
    Routine SpawnLater(float delay);
    void StartFlight();
    void Fly();
    /// Ends a flight that is under way, without another to follow.
    void PutAway();
    void OnPositionReached();
    static void Log(std::string_view message);

    RoutineHandle m_Spawn;
    Ref<WhisperView> m_View;
    Subscription m_Arrival;
};

} // namespace Orvane::LiveEvents

using Orvane::LiveEvents::WhisperController;
