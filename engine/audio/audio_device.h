#pragma once
// A device makes the run's voices heard for as long as it lives. One exists at a time.
//
//     const std::unique_ptr<AudioDevice> speakers = AudioDevice::Open();

#include "engine/core/ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Channel;
class Connection;
class SampleBuffer;
struct Recording;
struct Voice;

class AudioDevice : public Tracked {
public:
    /// The system's default output. Without one this logs a warning and gives none, and the game runs silent.
    static std::unique_ptr<AudioDevice> Open();

    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

protected:
    explicit AudioDevice(std::unique_ptr<Connection> connection);

    virtual void Follow(const std::vector<Voice>& voices);

    const std::unique_ptr<Connection> m_Connection;

private:
    std::unique_ptr<Channel> OpenChannel(const Voice& voice);

    // Channels go first, because they hold the decoded samples.
    std::map<std::shared_ptr<const Recording>, std::unique_ptr<SampleBuffer>> m_Decoded;
    std::map<std::uint64_t, std::unique_ptr<Channel>> m_Channels;
};

/// A device with no speakers: each frame it mixes as much sound as the frame lasted, and keeps it to be listened to.
class LoopbackDevice final : public AudioDevice {
public:
    static constexpr int RATE = 44100;

    LoopbackDevice();

    /// What was mixed since the last call, with left and right averaged.
    std::vector<float> TakeSamples();

private:
    void Follow(const std::vector<Voice>& voices) override;

    std::vector<float> m_Samples;
};

} // namespace Engine
