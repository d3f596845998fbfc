/*
 * Turns the run's list of voices into sound through OpenAL. Open wraps the system's output in a
 * Connection, which owns the device and its context, and the AudioDevice built on it subscribes to
 * Voices::OnStep. On each step Follow drops the channels whose voice has left the list, opens one
 * for each new id, and passes the voice on to its channel. Short recordings are decoded once into
 * a shared SampleBuffer, while longer ones get a channel that streams. LoopbackDevice takes the
 * same path and then renders the frame's sound itself.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/channel.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

/// Anything longer, in seconds, is streamed.
constexpr double LONGEST_BUFFERED = 1.5;
constexpr int MAX_STEREO_VOICES = 128;

/// Many sounds at once are pressed together instead of clipping.
const std::vector<ALCint> LIMITED_OUTPUT{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
// A loopback device has no hardware to take a format from, so channels, sample type and rate must
// all be given. Neither list ends in 0 here, because Connection appends more attributes and then
// the terminator.
const std::vector<ALCint> LOOPBACK_FORMAT{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackDevice::RATE};

/// The system's sound libraries complain straight to the terminal about every output that they try in vain.
class MutedTerminal {
public:
    MutedTerminal() {
        // m_Terminal is initialised before this body runs, so it already holds a copy of the real
        // stderr when descriptor 2 is replaced. The change holds for the whole process, so keep
        // the object's life short.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedTerminal() {
        dup2(m_Terminal, STDERR_FILENO);
        close(m_Terminal);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;

private:
    const int m_Terminal = dup(STDERR_FILENO);
};

ALCdevice* OpenDefaultOutput() {
    const MutedTerminal muted;
    return alcOpenDevice(nullptr);
}

void DestroyContext(ALCcontext* context) {
    // OpenAL does not destroy a context that is still current, so it is released first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

/// An open OpenAL device, with its context current.
class Connection {
public:
    /// Takes `device` over. Throws when there is none, or it refuses the attributes.
    Connection(ALCdevice* device, std::vector<ALCint> attributes) : m_Device(device, alcCloseDevice) {
        // A throw from this body still destroys m_Device and m_Context, so a device that refuses
        // its context is closed again.
        if (!device) {
            throw std::runtime_error("No audio device");
        }
        // The 0 ends the list for OpenAL and has to stay last.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_STEREO_SOURCES, MAX_STEREO_VOICES, 0});
        m_Context.reset(alcCreateContext(device, attributes.data()));
        if (!m_Context || !alcMakeContextCurrent(m_Context.get())) {
            throw std::runtime_error("The audio device cannot be used");
        }
    }

    ALCdevice* Device() const { return m_Device.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_Device;
    // Declared after m_Device so that it is destroyed before it: a device can be closed only once
    // its contexts are gone.
    std::unique_ptr<ALCcontext, decltype(&DestroyContext)> m_Context{nullptr, DestroyContext};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    try {
        auto connection = std::make_unique<Connection>(OpenDefaultOutput(), LIMITED_OUTPUT);
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
    } catch (const std::runtime_error& error) {
        Log::Warning("{0}; the game will be silent", error.what());
        return nullptr;
    }
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : m_Connection(std::move(connection)) {
    // Follow is virtual, so for a LoopbackDevice this same subscription reaches its override.
    Voices::OnStep.Add(this, &AudioDevice::Follow);
}

// Defined here because the header only forward-declares the types that the members own. Channels,
// samples and the connection go in that order, so the context is still current while sources and
// buffers are deleted.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Follow(const std::vector<Voice>& voices) {
    std::erase_if(m_Channels, [&](const auto& entry) {
        return std::ranges::find(voices, entry.first, &Voice::Id) == voices.end();
    });
    for (const Voice& voice : voices) {
        // Must be read before operator[] below, which creates the entry. If opening fails, the
        // entry stays null and the voice is not tried again on later frames.
        const bool isNew = !m_Channels.contains(voice.Id);
        std::unique_ptr<Channel>& channel = m_Channels[voice.Id];
        if (isNew) {
            // A file that has gone since it was first played silences only its own voice.
            Guarded("starting a sound", [&] { channel = OpenChannel(voice); });
        }
        if (channel) {
            channel->Follow(voice);
        }
    }
}

std::unique_ptr<Channel> AudioDevice::OpenChannel(const Voice& voice) {
    const Recording& sound = *voice.Sound;
    // At 44100 Hz, 66150 frames last exactly 1.5 seconds and are still decoded whole; one frame
    // more is streamed.
    if (sound.Length() > LONGEST_BUFFERED) {
        return std::make_unique<StreamedChannel>(voice);
    }
    std::unique_ptr<SampleBuffer>& samples = m_Decoded[voice.Sound];
    if (!samples) {
        samples = std::make_unique<SampleBuffer>();
        samples->Fill(sound, Decoder(sound.File).Read(sound.Frames, false));
    }
    return std::make_unique<BufferedChannel>(voice, *samples);
}

LoopbackDevice::LoopbackDevice()
    : AudioDevice(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), LOOPBACK_FORMAT)) {}

void LoopbackDevice::Follow(const std::vector<Voice>& voices) {
    // Channels are brought up to date first, so the sound rendered below already has this frame's
    // voices and levels.
    AudioDevice::Follow(voices);

    // A frame of 1/60 second gives 44100 / 60 = 735 frames, hence 1470 interleaved floats.
    const int frames = static_cast<int>(std::lround(Clock::RealDelta() * RATE));
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_Connection->Device(), stereo.data(), frames);
    for (std::size_t left = 0; left < stereo.size(); left += 2) {
        m_Samples.push_back((stereo[left] + stereo[left + 1]) / 2);
    }
}

std::vector<float> LoopbackDevice::TakeSamples() {
    return std::exchange(m_Samples, {});
}

} // namespace Engine
