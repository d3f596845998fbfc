#pragma once
// A player's ears: what comes out of the speakers while a stage runs.

#include "engine/audio/audio_device.h"
#include "tests/support/stage.h"

struct Heard {
    std::vector<float> Samples;

    /// The root of the mean square.
    float Level() const;
    /// Of a plain tone, in hertz.
    float Frequency() const;
    /// The largest step from one sample to the next, which gives a click away.
    float LargestJump() const;
};

class Listener {
public:
    explicit Listener(Stage& stage) : m_Stage(stage) {}

    /// Runs the stage for that long. What sounded before is forgotten.
    Heard Hear(double seconds);

private:
    Stage& m_Stage;
    LoopbackDevice m_Device;
};

/// The names of the clips that are sounding, oldest first; needs no device.
std::vector<std::string> SoundingClips();
