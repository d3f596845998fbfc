#pragma once
// Components that place or size their object once, by what the main camera sees.

#include "engine/engine.h"

enum class CenterAxis { X = 0, Y = 1 };

/// When it starts, moves its object along one axis to the middle of the screen.
class ToCenterOfScreen final : public Component {
public:
    explicit ToCenterOfScreen(::CenterAxis axis = CenterAxis::X) : CenterAxis(axis) {}

    ::CenterAxis CenterAxis;

private:
    void Start() override;
};

namespace Orvane::Utils {

enum class AnchorPosition { Top = 0, Right = 1, Bottom = 2, Left = 3 };

class ObjectScreenAnchor final : public Component {
public:
    /// Moves the object to that edge of the screen (the left end of the top, the foot of the right, the middle of
    /// the other two), and removes this component.
    void Initialize(AnchorPosition position);
};

class ObjectScreenResize final : public Component {
public:
    /// Scales the object so that the point comes to lie on the screen's right edge, and removes this component.
    void Initialize(Vec2 rightPointOnLevel);
};

} // namespace Orvane::Utils
