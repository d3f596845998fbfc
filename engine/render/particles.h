#pragma once

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Each particle draws its own value from between the two.
struct Spread {
    Spread(float value = 0) : Min(value), Max(value) {}
    Spread(float min, float max) : Min(min), Max(max) {}
    float Min;
    float Max;
};

/// Emits sprites from anywhere in its object's rectangle. Measures are in the object's units and seconds.
/// It has its own source of chance, so it never disturbs the game's.
class ParticleSystem final : public Graphic {
public:
    struct Setup {
        Engine::Sprite Sprite = Sprite::Glow();
        Engine::Color StartColor;
        /// Particles a second while it plays, and particles at once when it begins to.
        float Rate = 0;
        int Burst = 0;
        Spread Lifetime = 1;
        Spread Size = 20;
        Spread Speed = 0;
        /// Degrees, anticlockwise from the right.
        Spread Direction{0, 360};
        Spread Spin = 0;
        Vec2 Gravity{0, 0};
        /// The share of its speed that a particle loses in a second.
        float Drag = 0;
        /// How far particles wander from their course.
        float Wander = 0;
        /// Above 1, particles are streaks that many times as long as wide, along their motion.
        float Stretch = 1;
        Gradient ColorOverLifetime{{{Engine::Color::WHITE, 0}}, {{0, 0}, {1, 0.15f}, {1, 0.6f}, {0, 1}}};
        Curve SizeOverLifetime = Curve::Constant(1);
        bool Additive = true;
        /// Whether particles stay behind when the object moves.
        bool WorldSpace = false;
        bool PlayOnEnable = true;
        /// Begins as if it had been playing for a lifetime already.
        bool Prewarm = false;
    };
    ParticleSystem();
    explicit ParticleSystem(const Setup& setup);

    Setup Settings;

    void Play();
    /// Stops emitting; particles live out their time.
    void Stop();
    void Clear();
    bool IsPlaying() const;
    int Count() const;

    void Draw(MeshWriter& mesh) override;

private:
    /// All is settled at birth; where a particle is follows from its age, so unseen ones cost next to nothing.
    struct Particle {
        float Age;
        float Lifetime;
        float Size;
        float Spin;
        Vec2 Start;
        Vec2 Velocity;
        Vec2 WanderPhase;
        Engine::Color Color;
        Affine BirthSpace;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Advance(float seconds);
    void Emit(float age);
    Affine PoseOf(const Particle& particle) const;

    std::vector<Particle> m_Particles;
    RandomStream m_Chance;
    float m_Owed = 0; ///< the fraction of a particle that Rate has built up
    bool m_Emitting = false;
};

} // namespace Engine
