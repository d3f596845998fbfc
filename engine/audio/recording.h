#pragma once
// Ogg Vorbis files. A recording stays compressed in memory; a decoder reads it a piece at a time.

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace Engine {

struct Recording {
    /// Kept until the run ends. None for an empty clip, and for a file that cannot be played, which is logged once.
    static std::shared_ptr<const Recording> Load(const AudioClip& clip);

    double Length() const { return static_cast<double>(Frames) / Rate; }

    /// As the clip names it.
    std::string Path;
    std::string Bytes;
    int Channels = 0;
    int Rate = 0;
    std::int64_t Frames = 0;
};

class Decoder {
public:
    /// The bytes must outlive the decoder. Throws when they are not Ogg Vorbis.
    explicit Decoder(std::string_view bytes);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    int Channels() const;
    int Rate() const;
    std::int64_t Frames() const;

    void Seek(double seconds);
    /// The next frames, interleaved. At the end there are fewer, unless `loop` has it go on from the start.
    std::vector<std::int16_t> Read(std::int64_t frames, bool loop);

private:
    struct Cursor {
        std::string_view Bytes;
        std::size_t Offset = 0;
    };
    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* cursor);
    static int SeekBytes(void* cursor, std::int64_t offset, int whence);
    static long TellBytes(void* cursor);

    Cursor m_Cursor;
    std::unique_ptr<OggVorbis_File> m_File;
};

} // namespace Engine
