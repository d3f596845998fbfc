/*
 * Copies segments into lines of their own, which fade together but draw back one after another.
 * The controller collects the copies first; currentIndex marks the one drawing back, and its
 * FinishedMovingEvent starts the next. Whichever process ends first empties the list, so that the
 * next cut starts from index 0.
 */
#include "gameplay/line/fade_line.h"

#include "gameplay/line/connection_line.h"

void FadeLine::SetupLine(const LineRenderer& source) {
    LineRenderer& line = *m_LineRenderer;
    line.Points = source.Points;
    line.Width = source.Width;
    line.WidthCurve = source.WidthCurve;
    line.Pattern = source.Pattern;
    line.PatternPitch = source.PatternPitch;
    line.Material = source.Material;
    // Takes the source's colour but keeps the copy's own alpha.
    line.Color = source.Color.WithAlpha(line.Color.a);
    line.ColorGradient = source.ColorGradient;
}

void FadeLine::FadeOut(float fadeTime) {
    if (std::exchange(Fading, true)) {
        return;
    }
    // The colours are captured once, at the start. Reading them anew at each step would blend from
    // a colour that has already faded.
    const auto blend = [this, start = m_LineRenderer->StartColor(), end = m_LineRenderer->EndColor()](float share) {
        m_LineRenderer->SetStartColor(Mix(start, start.WithAlpha(0), share));
        m_LineRenderer->SetEndColor(Mix(end, start.WithAlpha(0), share));
    };
    Tween::Value(this, 0, 1, fadeTime, blend).SetEase(Ease::InQuint).OnComplete(Bind(this, &FadeLine::OnFadeComplete));
}

void FadeLine::OnFadeComplete() {
    Fading = false;
    FinishedFadeEvent.Raise();
    Destroy();
}

void FadeLine::MoveBack(float timeBetweenPositions) {
    if (!m_Retraction.IsRunning()) {
        m_Retraction = StartRoutine(Retract(timeBetweenPositions));
    }
}

Routine FadeLine::Retract(float timeBetweenPositions) {
    std::vector<Vec3>& points = m_LineRenderer->Points;
    // The last point slides onto the one before it and is then dropped, until one is left: 5
    // points at 0.5 s each take about 2 s. With a time of 0 the inner loop never runs, so nothing
    // is divided by 0 and the points go at once.
    while (points.size() > 1) {
        const Vec2 start = points.back();
        const Vec2 end = points[points.size() - 2];
        for (float elapsed = 0; elapsed < timeBetweenPositions; elapsed += Clock::Delta()) {
            points.back() = {Lerp(start, end, elapsed / timeBetweenPositions), 0};
            co_await NextFrame{};
        }
        points.pop_back();
    }
    FinishedMovingEvent.Raise();
}

void FadeLine::Destroy() {
    StopAllRoutines();
    Tween::KillAll(this);
    Owner().Destroy();
}

void FadeLineController::CurrentLineToFadeLine(const ConnectionLine& line) {
    FadeLine& copy = FadeLinePrefab.Instantiate(*LineParent);
    copy.SetupLine(*line.m_LineRenderer);
    copy.FinishedMovingEvent.Add(this, &FadeLineController::OnFinishedMoving);
    // One report is enough, since StartFadeLines gives every copy the same time. Listening to each
    // would call OnFadeComplete again after the list was cleared.
    if (FadeLines.empty()) {
        copy.FinishedFadeEvent.Add(this, &FadeLineController::OnFadeComplete);
    }
    FadeLines.emplace_back(copy);
}

void FadeLineController::StartFadeLines() {
    for (const Ref<FadeLine>& line : FadeLines) {
        line->FadeOut(FadeTime);
    }
}

void FadeLineController::MoveBackLines() {
    if (currentIndex < FadeLines.size()) {
        FadeLines[currentIndex]->MoveBack(MoveTime);
    }
}

void FadeLineController::OnFinishedMoving() {
    if (++currentIndex < FadeLines.size()) {
        MoveBackLines();
        return;
    }
    // Destroy also kills a fade that is still running, so its completion cannot clear the lines of
    // a later cut.
    for (const Ref<FadeLine>& line : FadeLines) {
        line->Destroy();
    }
    FadeLines.clear();
    currentIndex = 0;
}

void FadeLineController::OnFadeComplete() {
    // The others fade out by themselves, and must not be taken for the lines of a later cut.
    for (const Ref<FadeLine>& line : FadeLines) {
        line->FinishedMovingEvent.Clear();
    }
    FadeLines.clear();
    currentIndex = 0;
}
