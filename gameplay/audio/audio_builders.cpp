#include "gameplay/audio/audio_builders.h"

#include "framework/sound/audio_manager.h"
#include "gameplay/audio/line_point_sound.h"
#include "gameplay/audio/mood_sound_contoller.h"
#include "gameplay/audio/mood_sound_data.h"
#include "gameplay/audio/node_sound.h"
#include "gameplay/haptics/haptics_controller.h"

void BuildAudio(Object& parent) {
    // Each on an object of its own: a manager that an earlier scene made on demand takes the place of the one here.
    Object& audio = parent.Child("Audio");
    audio.Child("Audio Manager").Add<AudioManager>();
    audio.Child("Mood Sound").Add<MoodSoundContoller>().MoodSoundData =
        Resources::Load<MoodSoundData>(MoodSoundData::PATH);
    audio.Child("Haptics").Add<HapticsController>();
}

NodeSound& BuildNodeSound(Object& cell) {
    NodeSound& sound = cell.Child("Sound").Add<NodeSound>();
    sound.NodeSoundData = Resources::Load<NodeSoundData>(SoundBanks::NODES);
    sound.NodePlayer = AddPlayer(sound.Owner());
    return sound;
}

LinePointSound& BuildLinePointSound(Object& head) {
    LinePointSound& sound = head.Child("Sound").Add<LinePointSound>();
    sound.SoundData = Resources::Load<SoundData>(SoundBanks::LINE);
    sound.LinePointPlayer = AddPlayer(sound.Owner());
    return sound;
}
