/*
 * Keeps images, particles and trails in the colours of the mood. Enabling a follower subscribes it
 * to mood changes and starts UpdateMood, which waits for a first mood; from then on OnChangedColor
 * drives the painting. Both of the base's routes end in the virtual Paint, where each subclass
 * hands its own target to Colorizer.
 */
#include "gameplay/mood/colored_object.h"

#include "gameplay/mood/colorizer.h"
#include "gameplay/mood/mood_controller.h"

namespace {

// Stores what it finds in the target, so later paints skip the search. The owner must have a T
// when the target is unset, since the result is dereferenced.
template <class T>
T& SetOrOwn(Ref<T>& target, const Object& owner) {
    if (!target) {
        target = owner.Get<T>();
    }
    return *target;
}

} // namespace

void MoodFollower::OnEnable() {
    Listen(MoodController::OnMoodChanged, &MoodFollower::OnChangedColor);
    UpdateColor();
}

void MoodFollower::Start() {
    if (!MoodSet) {
        UpdateColor();
    }
}

void MoodFollower::OnChangedColor(const Mood& mood) {
    MoodSet = true;
    Paint(mood);
    TestColoredObject(mood);
}

void MoodFollower::UpdateColor() {
    StartRoutine(UpdateMood());
}

Routine MoodFollower::UpdateMood() {
    while (!*MoodController::Initialized) {
        co_await NextFrame{};
    }
    Paint(MoodController::CurrentMood());
    MoodSet = true;
}

void ColoredObject::OnChangedColor(const Mood& mood) {
    MoodSet = true;
    // A set colour outranks the mood, so both the painting and TestColoredObject are skipped.
    if (!HasSetColor) {
        MoodFollower::OnChangedColor(mood);
    }
}

void ColoredObject::SetColor(Color color) {
    CustomColor = color;
    HasSetColor = true;
    UpdateSetColor();
}

void ColoredObject::UpdateSetColor() {
    Colorizer::PaintGroup(Owner(), CustomColor);
}

Routine ColoredObject::UpdateMood() {
    // An override comes before a set colour and does not wait for Initialized. If the palette
    // lacks the named mood, nothing is painted and MoodSet stays as it was, so Start can try
    // again.
    if (!OverrideLocation.empty() || !OverrideMood.empty()) {
        if (const Mood* mood = MoodController::GetMood(OverrideLocation, OverrideMood)) {
            MoodSet = true;
            Colorizer::PaintGroup(Owner(), *mood);
        }
    } else if (HasSetColor) {
        MoodSet = true;
        UpdateSetColor();
    } else {
        co_await MoodFollower::UpdateMood();
    }
}

void ColoredObject::Paint(const Mood& mood) {
    if (HasSetColor) {
        UpdateSetColor();
    } else {
        Colorizer::PaintObject(Owner(), mood);
    }
}

void ColoredParticles::Paint(const Mood& mood) {
    Colorizer::PaintParticles(SetOrOwn(Particles, Owner()), mood);
}

void ColoredTrailRenderer::Paint(const Mood& mood) {
    Colorizer::PaintTrailRenderer(SetOrOwn(Trail, Owner()), mood);
}

void WeatherColoredObject::OnChangedColor(const Mood& mood) {
    if (const std::optional<Color> color = mood.Color(ColorTag)) {
        // All keys take the same colour; their number and places stay.
        for (Gradient::ColorKey& key : SetOrOwn(Particles, Owner()).Settings.ColorOverLifetime.ColorKeys) {
            key.Color = *color;
        }
    }
}
