/*
 * Works out the gain and pitch of a bus from the mixer's named parameters. A group stores only
 * parameter names and asks the mixer on each call, so a change made by SetFloat or TransitionTo
 * shows at the next read. Nothing is stepped per frame: a parameter keeps its two ends, start and
 * duration, and Value derives the present level from the real clock.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/clock.h"
#include "engine/math/math.h"

namespace Engine {

float MixerGroup::Gain() const {
    const float decibels = m_Mixer.GetFloat(m_Setup.VolumeParameter);
    // At -20 dB this is 10^-1 = 0.1, and under a parent with gain 0.5 the result is 0.05. At -80
    // dB it is exactly 0 instead of 0.0001.
    const float own = decibels <= AudioMixer::SILENT_DECIBELS ? 0.0f : std::pow(10.0f, decibels / 20);
    return m_Setup.Parent ? own * m_Setup.Parent->Gain() : own;
}

float MixerGroup::Pitch() const {
    const bool exposed = !m_Setup.PitchParameter.empty();
    const float own = exposed ? m_Mixer.GetFloat(m_Setup.PitchParameter) / AudioMixer::UNALTERED_PITCH : 1.0f;
    return m_Setup.Parent ? own * m_Setup.Parent->Pitch() : own;
}

float AudioMixer::Parameter::Value() const {
    return Seconds > 0 ? Lerp(From, To, static_cast<float>(Clock::RealTime() - Start) / Seconds) : To;
}

MixerGroup& AudioMixer::AddGroup(MixerGroup::Setup setup) {
    Expose(setup.VolumeParameter, 0);
    Expose(setup.PitchParameter, UNALTERED_PITCH);
    // The groups live in a std::list, so this reference stays valid as more are added.
    return m_Groups.emplace_back(*this, std::move(setup));
}

void AudioMixer::Expose(const std::string& parameter, float value) {
    if (!parameter.empty()) {
        // emplace keeps an existing entry, so groups can share a parameter without resetting it.
        m_Parameters.emplace(parameter, Parameter{.To = value});
    }
}

MixerGroup* AudioMixer::FindGroup(std::string_view name) {
    const auto found = std::ranges::find(m_Groups, name, &MixerGroup::Name);
    return found == m_Groups.end() ? nullptr : &*found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = m_Parameters.find(parameter);
    if (found == m_Parameters.end()) {
        return false;
    }
    // Replacing the whole parameter also ends any transition it was in.
    found->second = {.To = value, .SetByHand = true};
    return true;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = m_Parameters.find(parameter);
    return found == m_Parameters.end() ? 0.0f : found->second.Value();
}

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    for (auto& [name, parameter] : m_Parameters) {
        const auto target = snapshot.Values.find(name);
        if (target != snapshot.Values.end() && !parameter.SetByHand) {
            parameter = {parameter.Value(), target->second, Clock::RealTime(), seconds};
        }
    }
}

} // namespace Engine
