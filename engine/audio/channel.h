#pragma once
// The OpenAL side of one voice. Only a device uses these, and only while its context is current.

#include "engine/audio/voices.h"

#include <AL/al.h>

#include <list>
#include <span>

namespace Engine {

class SampleBuffer {
public:
    SampleBuffer();
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    ALuint Id() const { return m_Id; }
    void Fill(const Recording& format, std::span<const std::int16_t> samples);

private:
    ALuint m_Id = 0;
};

class Channel {
public:
    virtual ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Makes the output match the voice. Called every frame.
    void Follow(const Voice& voice);

protected:
    Channel();

    /// Gives the source what it needs to play on. False once there is nothing left to start.
    virtual bool Feed(const Voice& voice) = 0;
    ALint Query(ALenum property) const;

    ALuint m_Source = 0;
};

/// Plays a short sound that was decoded whole.
class BufferedChannel final : public Channel {
public:
    BufferedChannel(const Voice& voice, const SampleBuffer& samples);

private:
    bool Feed(const Voice& voice) override;
};

/// Plays a long sound, decoding a little each frame to stay ahead of the output.
class StreamedChannel final : public Channel {
public:
    explicit StreamedChannel(const Voice& voice);
    ~StreamedChannel() override;

private:
    bool Feed(const Voice& voice) override;

    std::shared_ptr<const Recording> m_Sound;
    Decoder m_Decoder;
    std::list<SampleBuffer> m_Queued;
};

} // namespace Engine
