/*
 * Plays murmurs from a bag: Play draws one at random and takes it out, and fills the bag with the
 * three again once it is empty.
 */
#include "story/live_events/whisper_sound.h"

#include "framework/sound/audio_consts.h"

namespace Orvane::LiveEvents {

void WhisperSound::Refill() {
    m_Sounds.clear();
    if (!LiveEventSoundData) {
        return;
    }
    for (const std::string_view name : {AudioConsts::WHISPER_1, AudioConsts::WHISPER_2, AudioConsts::WHISPER_3}) {
        m_Sounds.push_back(LiveEventSoundData->GetSound(name));
    }
}

void WhisperSound::Play() {
    if (m_Sounds.empty()) {
        Refill();
    }
    // Without the sound data the bag is still empty after Refill, and Play ends in silence.
    if (m_Sounds.empty() || !WhisperPlayer) {
        return;
    }
    const auto drawn = m_Sounds.begin() + Random::Range(0, static_cast<int>(m_Sounds.size()));
    const Sound* sound = *drawn;
    m_Sounds.erase(drawn);
    WhisperPlayer->Play(sound, false, 1, AudioMixer::UNALTERED_PITCH);
}

} // namespace Orvane::LiveEvents
