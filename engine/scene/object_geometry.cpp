// An object's rectangle and pose. The world transform and the size are worked out when asked for, and kept until
// something at or above the object moves.

#include "engine/scene/object.h"

namespace Engine {
namespace {

float Heading(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace

// The walk ends at an object that is already stale, so it relies on everything below a stale
// object being stale too. A fresh child under a stale parent would be passed over and keep its old
// transform.
void Object::Invalidate() {
    if (!std::exchange(m_Stale, true)) {
        for (const auto& child : m_Children) {
            child->Invalidate();
        }
    }
}

void Object::Resolve() const {
    const Affine local = Affine::From(LocalPosition(), m_Rotation, m_Scale);
    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    // Under a parent 200 wide, anchors at 0 and 1 with a SizeDelta of -20 give 180. Equal anchors
    // span nothing, which leaves SizeDelta as the size.
    m_Size = m_Place.SizeDelta + (m_Parent ? m_Parent->Size() * (m_Place.AnchorMax - m_Place.AnchorMin) : Vec2());
    m_Stale = false;
}

/// Where the pivot would be, in the parent's space, with no anchored position.
Vec2 Object::AnchorPoint() const {
    if (!m_Parent) {
        return {0, 0};
    }
    // Local positions count from the parent's pivot. In a parent 200 wide with its pivot at 0.5,
    // both anchors at 1 give 200 * (1 - 0.5) = 100.
    const Vec2 fraction = m_Place.AnchorMin + (m_Place.AnchorMax - m_Place.AnchorMin) * m_Place.Pivot;
    return m_Parent->Size() * (fraction - m_Parent->m_Place.Pivot);
}

void Object::SetPlacement(const Place& place) {
    m_Place = place;
    Invalidate();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    m_Place.AnchorMin = min;
    m_Place.AnchorMax = max;
    Invalidate();
}

void Object::SetPivot(Vec2 pivot) {
    // The exchange stores the new value and gives the old, so setting an unchanged value leaves
    // the cached results of the subtree standing.
    if (std::exchange(m_Place.Pivot, pivot) != pivot) {
        Invalidate();
    }
}

void Object::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_Place.AnchoredPosition, position) != position) {
        Invalidate();
    }
}

void Object::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(m_Place.SizeDelta, sizeDelta) != sizeDelta) {
        Invalidate();
    }
}

Vec2 Object::OffsetMin() const {
    return m_Place.AnchoredPosition - m_Place.SizeDelta * m_Place.Pivot;
}

Vec2 Object::OffsetMax() const {
    return OffsetMin() + m_Place.SizeDelta;
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    // The inverse of OffsetMin and OffsetMax. With a pivot of 0.5, offsets of -10 and 30 become a
    // SizeDelta of 40 and a position of 10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * m_Place.Pivot);
}

void Object::SetSize(Vec2 size) {
    // Solves Resolve's size for SizeDelta. Only SizeDelta is stored, so with anchors apart the
    // size changes again when the parent's does.
    SetSizeDelta(size - (m_Parent ? m_Parent->Size() * (m_Place.AnchorMax - m_Place.AnchorMin) : Vec2()));
}

void Object::SetPosition(Vec2 world) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(world) : world);
}

Vec2 Object::LocalPosition() const {
    return AnchorPoint() + m_Place.AnchoredPosition;
}

void Object::SetLocalPosition(Vec2 local) {
    SetAnchoredPosition(local - AnchorPoint());
}

void Object::SetScale(Vec2 scale) {
    if (std::exchange(m_Scale, scale) != scale) {
        Invalidate();
    }
}

Vec2 Object::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void Object::SetRotation(float degrees) {
    if (std::exchange(m_Rotation, degrees) != degrees) {
        Invalidate();
    }
}

float Object::WorldRotation() const {
    return m_Parent ? m_Parent->WorldRotation() + m_Rotation : m_Rotation;
}

void Object::SetWorldRotation(float degrees) {
    SetRotation(degrees - (m_Parent ? m_Parent->WorldRotation() : 0));
}

void Object::PointRightAlong(Vec2 direction) {
    SetWorldRotation(direction == Vec2() ? 0 : Heading(direction));
}

void Object::PointUpAlong(Vec2 direction) {
    // A quarter turn clockwise takes up to right: (0, 1) becomes (1, 0), a rotation of 0.
    PointRightAlong({direction.y, -direction.x});
}

} // namespace Engine
