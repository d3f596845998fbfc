#include "engine/audio/channel.h"

#include <AL/alext.h>

namespace Engine {
namespace {

// A stream keeps about a second and a half in hand, which outlasts a scene load, and gets there over several frames.
constexpr int PIECE_FRAMES = 4096;
constexpr std::size_t PIECES_AHEAD = 16;
constexpr int PIECES_PER_FRAME = 2;

} // namespace

SampleBuffer::SampleBuffer() {
    alGenBuffers(1, &m_Id);
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &m_Id);
}

void SampleBuffer::Fill(const Recording& format, std::span<const std::int16_t> samples) {
    alBufferData(m_Id, format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.Rate);
}

Channel::Channel() {
    alGenSources(1, &m_Source);
    // Stereo goes to the speakers as it was mixed, not through virtual ones.
    alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Channel::~Channel() {
    alDeleteSources(1, &m_Source);
}

ALint Channel::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_Source, property, &value);
    return value;
}

void Channel::Follow(const Voice& voice) {
    alSourcef(m_Source, AL_GAIN, voice.Gain());
    alSourcef(m_Source, AL_PITCH, voice.Pitch());

    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    const bool hasMore = Feed(voice);
    if (playing && voice.IsHeld()) {
        alSourcePause(m_Source);
    } else if (!playing && !voice.IsHeld() && hasMore) {
        alSourcePlay(m_Source);
    }
}

BufferedChannel::BufferedChannel(const Voice& voice, const SampleBuffer& samples) {
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(samples.Id()));
    alSourcef(m_Source, AL_SEC_OFFSET, static_cast<float>(voice.Position));
}

bool BufferedChannel::Feed(const Voice& voice) {
    alSourcei(m_Source, AL_LOOPING, voice.Loops());
    return Query(AL_SOURCE_STATE) != AL_STOPPED;
}

StreamedChannel::StreamedChannel(const Voice& voice) : m_Sound(voice.Sound), m_Decoder(m_Sound->File) {
    if (voice.Position > 0) {
        m_Decoder.Seek(voice.Position);
    }
}

StreamedChannel::~StreamedChannel() {
    // A buffer cannot be deleted while it is queued.
    alSourceStop(m_Source);
    alSourcei(m_Source, AL_BUFFER, AL_NONE);
}

// A stream that ran dry during a stall has stopped; it is refilled here and started again by Follow.
bool StreamedChannel::Feed(const Voice& voice) {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(m_Source, 1, &id);
        m_Queued.pop_front();
    }
    for (int piece = 0; piece < PIECES_PER_FRAME && m_Queued.size() < PIECES_AHEAD; ++piece) {
        const std::vector<std::int16_t> samples = m_Decoder.Read(PIECE_FRAMES, voice.Loops());
        if (samples.empty()) {
            break;
        }
        SampleBuffer& buffer = m_Queued.emplace_back();
        buffer.Fill(*m_Sound, samples);
        const ALuint id = buffer.Id();
        alSourceQueueBuffers(m_Source, 1, &id);
    }
    return !m_Queued.empty();
}

} // namespace Engine
