/*
 * Simulates short-lived sprites whose course is fixed at birth. Emit draws the random values once;
 * each update, Advance only ages the particles, emits those that are due and removes the expired.
 * Draw works out pose, size and colour from the age, so no current position is stored. Play and
 * Stop switch emission, and disabling also clears what is left.
 */
#include "engine/render/particles.h"

#include "engine/core/clock.h"
#include "engine/render/sprite_painter.h"

#include <numbers>

namespace Engine {
namespace {

constexpr std::size_t MAX_PARTICLES = 2000;
constexpr float TURN = 2 * std::numbers::pi_v<float>;
/// Radians a second along each axis. They differ so that a wanderer's way does not repeat.
constexpr Vec2 WANDER_PACE{1.3f, 0.9f};
constexpr float MIN_DRAG = 0.01f;

} // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(Setup{}) {}

ParticleSystem::ParticleSystem(const Setup& setup) : Settings(setup) {
    Additive = setup.Additive;
}

void ParticleSystem::Play() {
    // With a Rate, playing again while emitting does nothing; with bursts alone, each call adds
    // another burst.
    if (m_Emitting && Settings.Rate > 0) {
        return;
    }
    m_Emitting = true;
    for (int i = 0; i < Settings.Burst; ++i) {
        Emit(0);
    }
    if (Settings.Prewarm) {
        Advance(Settings.Lifetime.Max);
    }
}

void ParticleSystem::Stop() {
    m_Emitting = false;
    m_Owed = 0;
}

void ParticleSystem::Clear() {
    m_Particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    // With a Rate this holds until Stop; a burst alone counts as playing until its last particle
    // expires.
    return m_Emitting && (Settings.Rate > 0 || !m_Particles.empty());
}

int ParticleSystem::Count() const {
    return static_cast<int>(m_Particles.size());
}

void ParticleSystem::Awake() {
    m_Chance = RandomStream(Id());
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    if (Settings.PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    Advance(Clock::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Ageing comes before emission, because Emit is given the newcomers' age and they must not be
    // aged twice.
    for (Particle& particle : m_Particles) {
        particle.Age += seconds;
    }
    if (m_Emitting && Settings.Rate > 0) {
        m_Owed += Settings.Rate * seconds;
        while (m_Owed >= 1) {
            m_Owed -= 1;
            // With Rate 10 and 0.25 seconds, 2.5 are owed: one starts at age 0.15, one at 0.05,
            // and 0.5 carries over.
            Emit(m_Owed / Settings.Rate);
        }
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(float age) {
    if (m_Particles.size() >= MAX_PARTICLES) {
        return;
    }
    const auto draw = [this](Spread spread) { return m_Chance.Range(spread.Min, spread.Max); };
    const Rect area = Owner().LocalRect();
    const float direction = glm::radians(draw(Settings.Direction));
    // Braces evaluate from left to right, so the same seed hands out the same values in the same
    // order.
    m_Particles.push_back({.Age = age,
                           .Lifetime = draw(Settings.Lifetime),
                           .Size = draw(Settings.Size),
                           .Spin = draw(Settings.Spin),
                           .Start = {draw({area.Min.x, area.Max.x}), draw({area.Min.y, area.Max.y})},
                           .Velocity = Vec2(std::cos(direction), std::sin(direction)) * draw(Settings.Speed),
                           .WanderPhase = {draw({0, TURN}), draw({0, TURN})},
                           .Color = Settings.StartColor,
                           .BirthSpace = Owner().LocalToWorld()});
}

// Solves motion under gravity and drag in closed form: `kept` is the share of speed left,
// `coasted` its integral over the age, and `fallen` the integral of that. With Drag 1 at age 1
// they are about 0.37, 0.63 and 0.37. Below MIN_DRAG the limits without drag avoid dividing by
// almost nothing.
Affine ParticleSystem::PoseOf(const Particle& particle) const {
    const float age = particle.Age;
    const bool drags = Settings.Drag >= MIN_DRAG;
    const float kept = drags ? std::exp(-Settings.Drag * age) : 1;
    const float coasted = drags ? (1 - kept) / Settings.Drag : age;
    const float fallen = drags ? (age - coasted) / Settings.Drag : age * age / 2;
    Vec2 position = particle.Start + particle.Velocity * coasted + Settings.Gravity * fallen;
    if (Settings.Wander != 0) {
        // Subtracting the sine at birth starts the sway at zero. The difference stays within 2
        // either way, so half of Wander bounds it to Wander on each axis.
        const Vec2 sway = glm::sin(particle.WanderPhase + WANDER_PACE * age) - glm::sin(particle.WanderPhase);
        position += sway * (Settings.Wander / 2);
    }
    if (Settings.Stretch > 1) {
        // The derivative of the position above, without the sway; a streak follows it and ignores
        // Spin.
        const Vec2 velocity = particle.Velocity * kept + Settings.Gravity * coasted;
        return Affine::From(position, glm::degrees(std::atan2(velocity.y, velocity.x)), {Settings.Stretch, 1});
    }
    return Affine::From(position, particle.Spin * age, Vec2(1));
}

void ParticleSystem::Draw(MeshWriter& mesh) {
    for (const Particle& particle : m_Particles) {
        const float life = InverseLerp(0, particle.Lifetime, particle.Age);
        const Vec2 half(particle.Size * Settings.SizeOverLifetime.Evaluate(life) / 2);
        const Engine::Color color = particle.Color * Settings.ColorOverLifetime.Evaluate(life);
        mesh.SetSpace((Settings.WorldSpace ? particle.BirthSpace : Owner().LocalToWorld()) * PoseOf(particle));
        SpritePainter(mesh, color).Paint(Settings.Sprite, {-half, half});
    }
}

} // namespace Engine
