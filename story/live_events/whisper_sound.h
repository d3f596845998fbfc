#pragma once
// The whisper's voice: one of three murmurs, drawn so that none comes twice before the other two have been heard.

#include "framework/sound/player.h"

namespace Orvane::LiveEvents {

class WhisperSound final : public Component {
public:
    Ref<Player> WhisperPlayer;
    const SoundData* LiveEventSoundData = Resources::Load<SoundData>(SoundBanks::LIVE_EVENT);

    void Play();

private:
    void Awake() override { Refill(); }
    void Refill();

    std::vector<const Sound*> m_Sounds;
};

} // namespace Orvane::LiveEvents
