#pragma once
// Ogg Vorbis files. A recording says what is in one; a decoder reads it from the disk a piece at a time.

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <filesystem>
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
    std::filesystem::path File;
    int Channels = 0;
    int Rate = 0;
    std::int64_t Frames = 0;
};

class Decoder {
public:
    /// Throws when the file is missing or is not Ogg Vorbis.
    explicit Decoder(const std::filesystem::path& file);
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
    std::unique_ptr<OggVorbis_File> m_File;
};

} // namespace Engine
