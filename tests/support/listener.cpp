/*
 * Measures recorded sound and lists the clips now playing.
 */
#include "tests/support/listener.h"

#include "engine/audio/voices.h"

#include <numeric>

float Heard::Level() const {
    // The 0.0 makes the sum a double. There must be at least one sample to divide by.
    const double energy = std::inner_product(Samples.begin(), Samples.end(), Samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(Samples.size())));
}

float Heard::Frequency() const {
    int rises = 0;
    for (std::size_t i = 1; i < Samples.size(); ++i) {
        // A tone rises through zero once per cycle: 440 rises in RATE samples give 440 Hz.
        rises += Samples[i - 1] < 0 && Samples[i] >= 0;
    }
    return static_cast<float>(rises) * LoopbackDevice::RATE / static_cast<float>(Samples.size());
}

float Heard::LargestJump() const {
    float largest = 0;
    for (std::size_t i = 1; i < Samples.size(); ++i) {
        largest = std::max(largest, std::abs(Samples[i] - Samples[i - 1]));
    }
    return largest;
}

Heard Listener::Hear(double seconds) {
    // The first take empties the device, so the second holds just this wait.
    m_Device.TakeSamples();
    m_Stage.Wait(seconds);
    return {m_Device.TakeSamples()};
}

std::vector<std::string> SoundingClips() {
    std::vector<std::string> paths;
    for (const Voice& voice : Voices::All()) {
        paths.push_back(voice.Sound->Path);
    }
    return paths;
}
