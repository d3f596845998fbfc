/*
 * Builds clips by adding tracks and timed calls, and writes the tracks' values for a given time.
 * Begin forgets each track's start value and the first Sample past the track's delay reads it
 * again, so Begin must come before a run that is to set out from present values. Sample does not
 * run the calls.
 */
#include "engine/animation/clip.h"

namespace Engine {

Clip& Clip::At(float seconds, Action action) {
    // An empty action neither adds a call nor lengthens the clip.
    if (action) {
        m_Length = std::max(m_Length, seconds);
        // Calls at equal times stay in the order they were added.
        m_Calls.insert(std::ranges::upper_bound(m_Calls, seconds, {}, &Call::Time), {seconds, std::move(action)});
    }
    return *this;
}

Clip& Clip::Looped() {
    m_Looped = true;
    return *this;
}

Clip& Clip::With(const Clip& other, float delay) {
    m_Length = std::max(m_Length, delay + other.m_Length);
    for (const auto& track : other.m_Tracks) {
        // Added rather than set, as the track may already carry a delay: 0.2 taken in at 0.5 gives
        // 0.7.
        std::visit([delay](auto& copy) { copy.Delay += delay; }, m_Tracks.emplace_back(track));
    }
    for (const Call& call : other.m_Calls) {
        At(call.Time + delay, call.Run);
    }
    return *this;
}

void Clip::Begin() {
    for (auto& track : m_Tracks) {
        std::visit([](auto& typed) { typed.Start.reset(); }, track);
    }
}

template <class T>
void Clip::Track<T>::Sample(float clipTime) {
    if (!Target.Target || Keys.empty()) {
        return;
    }
    const float time = clipTime - Delay;
    if (time < 0) {
        return;
    }
    if (!Start) {
        Start = Target.Get();
    }
    Keyframe<T> previous{0, *Start};
    for (const Keyframe<T>& key : Keys) {
        if (key.Time > time) {
            Target.Set(Mix(previous.Value, key.Value, Eased(key.Ease, InverseLerp(previous.Time, key.Time, time))));
            return;
        }
        // A key at time 0 thus replaces the captured start at once.
        previous = key;
    }
    Target.Set(previous.Value);
}

void Clip::Sample(float time) {
    // Delays and key times are added up separately, so the end is overshot to be sure that every track reaches it.
    const float shown = time >= m_Length ? m_Length + 1e-4f : time;
    for (auto& track : m_Tracks) {
        std::visit([shown](auto& typed) { typed.Sample(shown); }, track);
    }
}

} // namespace Engine
