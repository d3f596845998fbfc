#pragma once
// Places the short effects that belong to no one cell. Points are world points; every effect destroys itself.
// What is placed by the screen rather than by the board goes with the camera, which the result screens move.

#include "framework/core/scene_singleton.h"

class CircleEffect_Controller;
class INode;
class ReceiverFeedbackEffect;
struct Level;

class EffectsManager : public SceneSingleton<EffectsManager> {
public:
    static constexpr std::string_view RIPPLE_TIME_KEY = "_RippleTime";
    static constexpr std::string_view RIPPLE_AMMOUNT_KEY = "_Ammount";
    static constexpr std::string_view RIPPLE_POSITION_KEY = "_RipplePosition";
    static constexpr std::string_view RIPPLE_FADE_KEY = "_RippleFade";

    /// A circle that spreads from the pointer, for leaving a finished level.
    void ChangeLevelEffect();
    /// Flies a spark from a satisfied cell to the end cell, and raises OnReceiverFeedbackEffectFinished on arrival.
    void ReceiverFeedback(Vec2 from, Vec2 to);
    /// Shows nothing: it only notes the time of a refused move, at most once in each cooldown.
    void WrongDirectionEffect(Vec2 position);

    /// A circle that spreads from a point on the board.
    void GlowOutEffect(Vec2 position, float startScale, float endScale, float startOpacity, float effectTime);
    /// A circle somewhere on the screen.
    void LevelCompleteEffect(const Level& level);
    /// A circle on each cell, one after another.
    void WifiNodeActivatedEffect(const std::vector<INode*>& cells);
    /// Blends BackgroundMaterial to a random hue.
    void ChangeBackGround();
    /// Runs one ripple through RippleMaterial.
    Routine Ripple(Vec2 position);
    // No pass draws the ripple, so these leave it off.
    void RippleEffect(Vec2 /*position*/) {}
    void ToggleRippleBlit() {}

    /// Stays with the board.
    Ref<Object> EffectsParent;
    /// Goes with the camera, so that an effect stays where it was put on the screen.
    Ref<Object> ScreenEffectsParent;
    Template<CircleEffect_Controller> CircleEffectPrefab;
    Ref<Camera> GameplayCamera;

    float NodeEffectDelay = 0.2f;
    float NodeEffectStartScale = 0;
    float NodeEffectEndScale = 0;
    float NodeEffectStartOpacity = 0;
    float NodeEffectLerpTime = 0;

    /// In screen pixels.
    float BigEffectPositionMargin = 100;
    float BigEffectStartScale = 0;
    float BigEffectEndScale = 0;
    float BigEffectStartOpacity = 0;
    float BigEffectLerpTime = 0;

    float LevelEffectStartScale = 0;
    float LevelEffectEndScale = 0;
    float LevelEffectStartOpacity = 0;
    float LevelEffectLerpTime = 0;

    Ref<Image> BackgroundImage;
    float DarkColorValue = 0;
    float LightColorValue = 0;
    MaterialPtr BackgroundMaterial = Material::Make();

    MaterialPtr RippleMaterial = Material::Make();
    float RippleDuration = 1;
    float RippleAmmount = 0;
    float RippleStartFade = 0;
    float RippleEndFade = 0;

    float WrongDirectionCooldown = 0;
    float LastWrongDirectionEffectTime = 0;

    Template<ReceiverFeedbackEffect> ReceiverFeedbackPrefab;
    /// In world units a second.
    float ReceiverFeedbackSpeed = 1;
    Event<> OnReceiverFeedbackEffectFinished;

private:
    void OnFlightFinished(ReceiverFeedbackEffect& flight);
    void Spread(Object& parent, Vec2 position, float startScale, float endScale, float startOpacity, float effectTime);
    Routine RandomCircle();
    Routine CircleOnEach(std::vector<Vec2> positions);
    Routine BlendBackground(Color dark, Color light);
};
