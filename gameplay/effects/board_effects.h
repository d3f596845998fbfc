#pragma once
// The effect objects that EffectsManager makes.

#include "engine/engine.h"

/// An image that grows and fades away, and then destroys its object.
class CircleEffect_Controller : public Component {
public:
    void Expand(float fromScale, float toScale, float opacity, float lerpTime);

private:
    void Awake() override { image = Owner().Get<Image>(); }
    Routine Grow();

    Ref<Image> image;
    float startScale = 0;
    float startOpacity = 0;
    float lerpDuration = 0;
    float endScale = 0;
};

/// A spark that flies between two world points, and lingers for its trail to fade.
class ReceiverFeedbackEffect : public Component {
public:
    static constexpr float LINGER_TIME = 1;

    void DoEffect(Vec2 from, Vec2 to, float speed);

    Event<ReceiverFeedbackEffect&> OnEffectFinished;

private:
    void Arrive();
};
