#pragma once
// What keeps the backdrop alive. None of it affects the puzzle. The world is flat, so of three axes only moves along
// x and y, and turns about z, show.

#include "framework/core/scene_singleton.h"

/// Sends out one smooth signal that all scenery sways to.
class DynamicMovementController : public SceneSingleton<DynamicMovementController> {
public:
    /// Raised every frame with a value from 0 to 1.
    static inline Event<float> OnMovementUpdate;

    float NoiseSpeed = 1;

private:
    void Update() override;
};

/// Swings its object about the pose it had when first enabled, on a triangle wave of the shared signal.
class DynamicElement : public Component {
public:
    void SetStartPosition();
    void ResetToStartPosition() { Owner().SetLocalPosition(StartPosition); }
    void EnableMovement() { MovementEnabled = true; }
    void UpdateMovement(float offset);

    /// Added to the signal, which Spped then multiplies.
    float Delay = 0;
    float Spped = 1;
    float XStrenght = 0;
    float YStrenght = 0;
    bool InvertX = false;
    bool InvertY = false;
    /// In degrees.
    float ZRStrenght = 0;
    bool InvertRZ = false;

    bool MovementEnabled = false;
    bool StartPositioinSet = false;
    Vec2 StartPosition{0, 0};
    float StartRotation = 0;

private:
    void OnEnable() override;
    void OnDisable() override { ResetToStartPosition(); }
};

/// Moves strips that are laid end to end, and puts the leading one behind the other, so that they never run out.
class Scroller : public Component {
public:
    bool Horizontal = false;
    /// Left or down, instead of right or up.
    bool Inverse = false;
    /// In the units of the strips' parent, a second.
    float Speed = 1;
    /// All of them move; the first two wrap.
    std::vector<Ref<Object>> Elements;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Wrap(Object& first, Object& second) const;

    Vec2 ScrollingVector{0, 0};
};
