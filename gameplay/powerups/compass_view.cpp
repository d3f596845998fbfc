/*
 * Grows a hint line over time. Animate collects points in LinePoints, and the Draw coroutine feeds
 * them to the LineRenderer behind a moving tip. Busy rises in Animate and falls when Draw finishes
 * or Reset is called. Initialize has to come first, because it supplies the material that
 * SetColors and DressLine use.
 */
#include "gameplay/powerups/compass_view.h"

void CompassView::Initialize(float animationDuration, const Engine::Gradient& baseGradient,
                             const Engine::Gradient& frontGradient, const Engine::Gradient& dynamicGradient,
                             Curve widthCurve, MaterialPtr material, int orderInLayer, int startIndex) {
    AnimationDuration = animationDuration;
    WidthCurve = std::move(widthCurve);
    Material = std::move(material);
    OrderInLayer = orderInLayer;
    m_StartIndex = startIndex;
    SetColors(baseGradient, frontGradient, dynamicGradient);
}

void CompassView::SetColors(const Engine::Gradient& baseGradient, const Engine::Gradient& frontGradient,
                            const Engine::Gradient& dynamicGradient) {
    Gradient = baseGradient;
    Material->SetColor(BASE_COLOR, baseGradient.ColorKeys.at(0).Color);
    Material->SetColor(FRONT_COLOR, frontGradient.ColorKeys.at(0).Color);
    Material->SetColor(DYNAMIC_COLOR, dynamicGradient.ColorKeys.at(0).Color);
    if (Line) {
        Line->ColorGradient = Gradient;
    }
}

void CompassView::Animate(const std::vector<HintPoint>& linePoints, bool loop) {
    Busy = true;
    Loop = loop;

    int first = static_cast<int>(LinePoints.size());
    auto fresh = linePoints.begin();
    if (!LinePoints.empty() && !linePoints.empty()) {
        // Drawing resumes at the old last point. With 3 points already there, first goes from 3 to
        // 2, and the first new segment runs from point 2 to point 3.
        --first;
        // A continuation may repeat the cell it starts from, which would add a segment of no
        // length.
        if (*fresh == LinePoints.back()) {
            ++fresh;
        }
    }
    LinePoints.insert(LinePoints.end(), fresh, linePoints.end());
    m_EndIndex = m_StartIndex + static_cast<int>(LinePoints.size());

    DressLine();
    // Two routines would both write the line's points, so the old one stops first.
    m_Drawing.Stop();
    m_Drawing = StartRoutine(Draw(first));
}

void CompassView::DressLine() {
    if (!Line) {
        Line = Owner().Get<LineRenderer>();
    }
    Line->ColorGradient = Gradient;
    Line->WidthCurve = WidthCurve;
    Line->Material = Material;
    Owner().Get<Canvas>()->SortingOrder = OrderInLayer;
}

Routine CompassView::Draw(int first) {
    const int count = static_cast<int>(LinePoints.size());
    RefreshLine();
    for (int i = first; i + 1 < count; ++i) {
        const float duration = AnimationDuration / static_cast<float>(count - first);
        const double start = Clock::Time();
        for (float t = 0; t < 1;) {
            // A duration of 0 finishes each segment in one step and avoids the division.
            t = duration > 0 ? std::min(static_cast<float>(Clock::Time() - start) / duration, 1.0f) : 1;
            // Keeps points 0 to i and drops the tip of the frame before, or, at the start,
            // whatever RefreshLine showed beyond them.
            Line->Points.resize(i + 1);
            Line->Points.push_back(glm::mix(LinePoints[i].first, LinePoints[i + 1].first, t));
            co_await NextFrame();
        }
    }
    RefreshLine();
    Busy = false;
}

void CompassView::RefreshLine() {
    Line->Points.clear();
    std::ranges::transform(LinePoints, std::back_inserter(Line->Points), &HintPoint::first);
}

void CompassView::Reset() {
    m_Drawing.Stop();
    LinePoints.clear();
    if (Line) {
        Line->Points.clear();
        // DressLine puts the real width back at the next Animate.
        Line->WidthCurve = Curve::Constant(0);
    }
    Busy = false;
}
