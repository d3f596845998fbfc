#pragma once
// Sound. What is playing, and for how long, is kept on the real clock by the engine itself, so a game behaves the same
// with no audio device; a device (audio_device.h) only makes it heard.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
