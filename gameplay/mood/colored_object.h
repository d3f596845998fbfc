#pragma once
// Components that keep something in the colours of the mood. Each paints when it is enabled, or as soon as there is a
// mood, and again on every change. A subclass with its own OnEnable or Start calls the base's.

#include "gameplay/mood/color_palette.h"
#include "gameplay/mood/color_tags.h"

/// The life cycle that they share.
class MoodFollower : public Component {
public:
    virtual void OnChangedColor(const Mood& mood);
    /// Paints afresh, as when enabled.
    void UpdateColor();

    /// Whether it has been painted at least once.
    bool MoodSet = false;

protected:
    void OnEnable() override;
    void Start() override;

    virtual Routine UpdateMood();
    /// Follows each painting by a change of mood.
    virtual void TestColoredObject(const Mood&) {}
    virtual void Paint(const Mood& mood) = 0;
};

/// Paints the images of its object's tree, by tag (see Colorizer).
class ColoredObject : public MoodFollower {
public:
    void OnChangedColor(const Mood& mood) override;

    /// Gives the whole tree one colour, which no mood changes.
    void SetColor(Color color);
    void UpdateSetColor();

    Color CustomColor;
    bool HasSetColor = false;
    /// Name a mood to wear when enabled, until the next change of mood.
    std::string OverrideLocation;
    std::string OverrideMood;

protected:
    Routine UpdateMood() override;
    void Paint(const Mood& mood) override;
};

/// Gives a particle system the start colour of its object's tag.
class ColoredParticles : public MoodFollower {
public:
    /// The one on the same object, unless set.
    Ref<ParticleSystem> Particles;

private:
    void Paint(const Mood& mood) override;
};

/// Gives a trail the colour of its object's tag.
class ColoredTrailRenderer : public MoodFollower {
public:
    /// The one on the same object, unless set.
    Ref<TrailRenderer> Trail;

private:
    void Paint(const Mood& mood) override;
};

/// Recolours a particle system's colour over lifetime, so that particles already in the air change too. It takes its
/// colour at the first change of mood after it is enabled.
class WeatherColoredObject : public ColoredObject {
public:
    void OnChangedColor(const Mood& mood) override;

    std::string ColorTag;
    /// The one on the same object, unless set.
    Ref<ParticleSystem> Particles;
};
