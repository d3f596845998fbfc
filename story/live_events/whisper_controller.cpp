/*
 * Carries each whisper from a timed wait to its escape or its catch. While the event is active,
 * loading an infinite level starts a wait; when it ends the model decides whether a whisper comes,
 * and StartFlight then draws two curves and wakes the figure that Update moves. A flight that runs
 * out, or a catch that reaches the excerpt box, starts the next wait. WhisperSpawned in the model
 * is the shared switch: without it Update flies nothing and PutAway does nothing.
 */
#include "story/live_events/whisper_controller.h"

#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "story/live_events/excerpt_controller.h"
#include "story/live_events/live_event_controller.h"
#include "story/live_events/whisper_view.h"

namespace Orvane::LiveEvents {
namespace {

template <class T>
const T& Drawn(const std::vector<T>& options) {
    return options.at(Random::Range(0, static_cast<int>(options.size())));
}

} // namespace

void WhisperController::Log(std::string_view message) {
    Engine::Log::Info("<{0}> {1}", "WhisperController", message);
}

void WhisperController::Start() {
    Rules();
}

/// A tutorial level starts from the game manager's own start, before this one's.
WhisperModel& WhisperController::Rules() {
    if (!Model) {
        Model = std::make_unique<WhisperModel>();
    }
    return *Model;
}

WhisperView& WhisperController::Figure() {
    if (!m_View) {
        m_View = WhisperPrefab.Instantiate(*Parent);
    }
    return *m_View;
}

void WhisperController::OnEnable() {
    Listen(GameManager::OnLoadGameplay, &WhisperController::OnLoadGameplay);
    Listen(GameManager::OnLevelComplete, &WhisperController::OnLevelComplete);
}

/// A level can replace another in mid-flight, from the developer's navigator or a newer save.
void WhisperController::OnLoadGameplay(const LevelID&) {
    // PutAway has to come before OnLevelStarted, which clears WhisperSpawned: after that it would
    // return at once and leave the old figure in the sky.
    PutAway();
    Rules().OnLevelStarted();
    m_Spawn.Stop();
    if (Model->IsEventActive() && PersistentData::IsInfiniteLevel()) {
        ScheduleSpawn();
    }
}

void WhisperController::OnLevelComplete(const LevelEndData&) {
    m_Spawn.Stop();
    Rules().IsGameplay = false;
    PutAway();
}

void WhisperController::StopWhisperSpawnCoroutine() {
    m_Spawn.Stop();
    PutAway();
}

void WhisperController::PutAway() {
    if (!Rules().WhisperSpawned) {
        return;
    }
    Model->WhisperSpawned = false;
    Model->CurveElapsedTime = 0;
    CurrentAnimationTime = 0;
    Figure().Hide();
}

void WhisperController::ScheduleSpawn() {
    m_Spawn.Stop();
    m_Spawn = StartRoutine(SpawnLater(LiveEventModel::WhisperControllerConfigs().waitTime.Value()));
}

Routine WhisperController::SpawnLater(float delay) {
    co_await Seconds(delay);
    // A refusal ends the routine without another wait, so the model is not asked again until
    // something else schedules one.
    if (Rules().SpawnWhisper()) {
        StartFlight();
    }
}

void WhisperController::StartFlight() {
    CurrentAnimationTime = 0;
    Model->XCurve = Drawn(XCurves);
    Model->YCurve = Drawn(YCurves);
    Model->CurveElapsedTime = 0;
    Figure().Initialize();
}

void WhisperController::Update() {
    if (Model && Model->IsGameplay && Model->WhisperSpawned && m_View && !m_View->Hidden) {
        Fly();
    }
}

void WhisperController::Fly() {
    CurrentAnimationTime += Invert ? -Clock::Delta() : Clock::Delta();
    // With 7 seconds, 3.5 gives t = 0.5, where a straight curve from -1.3 to 1.3 stands at 0; its
    // end, 1.3 * 750, lies 975 points to the side. The clamp holds the figure there when a frame
    // overshoots.
    const float t = std::clamp(CurrentAnimationTime / OnScreenDuration, 0.0f, 1.0f);
    Model->CurveElapsedTime = t;
    m_View->MoveTo(Vec2(Model->XCurve.Evaluate(t), Model->YCurve.Evaluate(t)) * CURVE_UNIT);
    if (CurrentAnimationTime > OnScreenDuration) {
        PutAway();
        ScheduleSpawn();
    } else if (CurrentAnimationTime < 0) {
        Invert = false;
    }
}

void WhisperController::OnClick() {
    Log("OnClick()");
    // Collect clears WhisperSpawned, so a second tap during the trip to the box stops here, and
    // Fly no longer moves the figure against its tween.
    if (!Rules().Collect()) {
        return;
    }
    WhisperView& figure = Figure();
    m_Arrival.Cancel();
    m_Arrival = figure.OnPositionReached.Add(this, &WhisperController::OnPositionReached);
    figure.FlyTo(Excerpts->ExcertPositionFor(figure.Owner()), FLY_TO_BOX_TIME, TURN_TO_BOX_TIME);
    Save::PlayerSave& save = *Save::PlayerSave::Instance();
    save.SetTotalWhisperCollected(save.TotalWhisperCollected() + 1);
    OnCollected.Raise();
}

/// With nothing left to find, the event was completed some other way meanwhile, and there is nothing to show.
void WhisperController::OnPositionReached() {
    m_Arrival.Cancel();
    Figure().Collect();
    const std::vector<int> left = Model->ExcerptsToBeCollected();
    if (!left.empty()) {
        const int excerpt = Drawn(left);
        Model->lastWhisperCollectedIndexInLevel = excerpt;
        // Kept in a local because the iterator from find points into it. The number drawn is an
        // excerpt's Index, not its place in the list, and the list must hold it, as the result is
        // dereferenced directly.
        const std::vector<Excerpt> all = Model->AllExcerpts();
        Excerpts->ShowMessage(std::ranges::find(all, excerpt, &Excerpt::Index)->Text);
        LiveEventController::Instance()->Save(excerpt);
    }
    ScheduleSpawn();
}

void WhisperController::CollectNeededWhispers() {
    Rules().SetTotalWhispersCollected(static_cast<int>(Model->AllExcerpts().size()));
    LiveEventController::Instance()->Model->CollectAll();
}

void WhisperController::InstaSpawn() {
    m_Spawn.Stop();
    // Sets what SpawnWhisper would have set; Update still flies the figure only while IsGameplay
    // holds.
    Rules().WhisperSpawned = true;
    ++Model->SpawnCount;
    StartFlight();
}

} // namespace Orvane::LiveEvents
