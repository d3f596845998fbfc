#pragma once
// Owns the current mood, and blends from one to the next. The mood is static and lasts for the run; the instance
// only hosts the blend. The moods that it hands out are to be read, not changed or kept.

#include "framework/core/scene_singleton.h"
#include "gameplay/mood/color_palette.h"

class MoodController : public SceneSingleton<MoodController> {
public:
    static constexpr float BLEND_TIME = 2;

    /// Raised whenever the colours on screen should change: on every step of a blend, and at its end.
    static inline Event<const Mood&> OnMoodChanged;
    /// Raised when a mood is chosen, before any blend towards it.
    static inline Event<MoodPair> OnMoodSet;

    /// False until a mood is first chosen.
    static inline PerRun<bool> Initialized;
    /// During a blend, this is still the mood being left.
    static inline PerRun<MoodPair> CurrentMoodTuple;

    static int LocationID() { return CurrentMoodTuple->Location; }
    static int MoodID() { return CurrentMoodTuple->Mood; }
    static std::string LocationName();
    static std::string MoodName();
    static const Mood& CurrentMood();
    const Mood& NextMood() const;

    /// None when the palette has no such mood.
    static const Mood* GetMood(std::string_view locationName, std::string_view moodName);
    static const Mood* GetMood(int locationID, int moodID);

    /// An unknown location is logged and changes nothing; an unknown mood is logged and taken as mood 0.
    void SetMood(int locationID, int moodID, bool instant = true);
    void Initialize(int locationID, int moodID);
    void Initialize(int locationID);

private:
    void StartBlend();
    void StepBlend(float share);
    static void Arrive();

    static inline PerRun<MoodPair> s_Next;

    Tween MoodTween;
    Mood LerpMood;
};
