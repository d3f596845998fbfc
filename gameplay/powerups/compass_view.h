#pragma once
// One hint line, which draws itself from point to point and can be continued from its end.

#include "engine/engine.h"
#include "gameplay/content/node_type.h"

/// A cell of the solution: where it is in the world, and its type.
using HintPoint = std::pair<Vec3, NodeType>;

class CompassView final : public Component {
public:
    // The colours of its material.
    static constexpr std::string_view BASE_COLOR = "_LineColor_1";
    static constexpr std::string_view FRONT_COLOR = "_LineColor_2";
    static constexpr std::string_view DYNAMIC_COLOR = "_LineColor_Dynamic";

    void Initialize(float animationDuration, const Engine::Gradient& baseGradient,
                    const Engine::Gradient& frontGradient, const Engine::Gradient& dynamicGradient, Curve widthCurve,
                    MaterialPtr material, int orderInLayer, int startIndex);
    /// Takes new colours, drawn or still drawing.
    void SetColors(const Engine::Gradient& baseGradient, const Engine::Gradient& frontGradient,
                   const Engine::Gradient& dynamicGradient);
    /// Appends the points, and draws on from the old end of the line.
    void Animate(const std::vector<HintPoint>& linePoints, bool loop);
    /// Empties the line. Its two indices stay.
    void Reset();
    /// Shows all points at once.
    void RefreshLine();

    /// The line covers the solution from StartIndex up to, but not including, EndIndex, drawn yet or not.
    int StartIndex() const { return m_StartIndex; }
    int EndIndex() const { return m_EndIndex; }

    /// Still drawing.
    bool Busy = false;
    bool Loop = false;
    /// The one on the same object, unless set.
    Ref<LineRenderer> Line;

private:
    void DressLine();
    Routine Draw(int first);

    float AnimationDuration = 5;
    Engine::Gradient Gradient;
    Curve WidthCurve;
    MaterialPtr Material;
    int OrderInLayer = 0;
    std::vector<HintPoint> LinePoints;
    int m_StartIndex = 0;
    int m_EndIndex = 0;
    RoutineHandle m_Drawing;
};
