#pragma once
// What a cut leaves behind: copies of the segments that it touched, which fade while they draw back to where they
// began, the latest first.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

class ConnectionLine;

class FadeLine : public Component {
public:
    /// Takes the points and the looks of `source`, which must be drawn in the same space.
    void SetupLine(const LineRenderer& source);
    /// Destroys the line when it has faded. A fade that is running is not begun again.
    void FadeOut(float fadeTime);
    /// Draws back a point at a time. A retraction that is running is not begun again.
    void MoveBack(float timeBetweenPositions);
    void Destroy();

    int PositionCount() const { return static_cast<int>(m_LineRenderer->Points.size()); }

    Event<> FinishedMovingEvent;
    Event<> FinishedFadeEvent;

private:
    void Awake() override { m_LineRenderer = Owner().Get<LineRenderer>(); }
    void OnFadeComplete();
    Routine Retract(float timeBetweenPositions);

    Ref<LineRenderer> m_LineRenderer;
    RoutineHandle m_Retraction;
    bool Fading = false;
};

class FadeLineController : public SceneSingleton<FadeLineController> {
public:
    void CurrentLineToFadeLine(const ConnectionLine& line);
    void StartFadeLines();
    void MoveBackLines();

    Ref<Object> LineParent;
    Template<FadeLine> FadeLinePrefab;
    float FadeTime = 5;
    /// Seconds for each point.
    float MoveTime = 0.5f;

private:
    void OnFadeComplete();
    void OnFinishedMoving();

    /// The one that is drawing back.
    std::size_t currentIndex = 0;
    std::vector<Ref<FadeLine>> FadeLines;
};
