/*
 * Starts or stops the line's flow sound with a fade time of 0.5; without a bank the player is
 * handed a null sound.
 */
#include "gameplay/audio/line_point_sound.h"

#include "framework/sound/audio_consts.h"
#include "framework/sound/player.h"

namespace {

constexpr float FADE_TIME = 0.5f;

} // namespace

void LinePointSound::LineFlow(bool state) {
    const Sound* flow = SoundData ? SoundData->GetSound(AudioConsts::LINE_FLOW) : nullptr;
    if (state) {
        LinePointPlayer->Play(flow, true, FADE_TIME);
    } else {
        LinePointPlayer->Stop(flow, true, FADE_TIME);
    }
}
