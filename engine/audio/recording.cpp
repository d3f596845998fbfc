/*
 * Finds the Ogg Vorbis file behind a clip and decodes it to 16-bit samples. Recording::Load reads
 * a file's format once through a temporary Decoder and keeps the result by clip path. The samples
 * are not kept with it, so whoever plays a recording opens a Decoder of its own on
 * Recording::File. Decoder reports a bad file by throwing, which Load turns into a logged error
 * and a null result.
 */
#include "engine/audio/recording.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int SAMPLE_BYTES = sizeof(std::int16_t);
// Asks ov_read for the machine's own byte order, so its bytes can be used directly as int16_t.
constexpr int BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big;
constexpr int SIGNED_SAMPLES = 1;

PerRun<std::map<std::string, std::shared_ptr<const Recording>>> s_Loaded;

std::shared_ptr<const Recording> ReadRecording(const std::string& path) {
    auto recording = std::make_shared<Recording>();
    recording->Path = path;
    recording->File = Application::ContentRoot() / "sounds" / (path + ".ogg");

    const Decoder decoder(recording->File);
    recording->Channels = decoder.Channels();
    recording->Rate = decoder.Rate();
    recording->Frames = decoder.Frames();
    // ov_pcm_total returns a negative number on failure, which the first test catches along with
    // an empty file. SampleBuffer::Fill knows only mono and stereo.
    if (recording->Frames <= 0 || recording->Channels > 2) {
        throw std::runtime_error("it is empty, or has more than two channels");
    }
    return recording;
}

} // namespace

float AudioClip::Length() const {
    const auto recording = Recording::Load(*this);
    return recording ? static_cast<float>(recording->Length()) : 0.0f;
}

std::shared_ptr<const Recording> Recording::Load(const AudioClip& clip) {
    // The null entry goes in before the file is read, so a path that fails is found on the next
    // call and is neither read nor logged again. An empty clip gets a null entry without a read.
    const auto [entry, isNew] = s_Loaded->try_emplace(clip.Path());
    if (isNew && clip) {
        try {
            entry->second = ReadRecording(clip.Path());
        } catch (const std::runtime_error& error) {
            Log::Error("Cannot play the sound {0}: {1}", clip.Path(), error.what());
        }
    }
    return entry->second;
}

Decoder::Decoder(const std::filesystem::path& file) : m_File(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), m_File.get()) != 0) {
        throw std::runtime_error("the file is missing, or is not Ogg Vorbis");
    }
}

Decoder::~Decoder() {
    ov_clear(m_File.get());
}

int Decoder::Channels() const {
    return ov_info(m_File.get(), 0)->channels;
}

int Decoder::Rate() const {
    return static_cast<int>(ov_info(m_File.get(), 0)->rate);
}

std::int64_t Decoder::Frames() const {
    return ov_pcm_total(m_File.get(), -1);
}

void Decoder::Seek(double seconds) {
    ov_time_seek(m_File.get(), seconds);
}

std::vector<std::int16_t> Decoder::Read(std::int64_t frames, bool loop) {
    std::vector<std::int16_t> samples(frames * Channels());
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const long bytes = ov_read(m_File.get(), reinterpret_cast<char*>(samples.data() + filled),
                                   static_cast<int>((samples.size() - filled) * SAMPLE_BYTES), BIG_ENDIAN_SAMPLES,
                                   SAMPLE_BYTES, SIGNED_SAMPLES, nullptr);
        if (bytes > 0) {
            // ov_read may return far less than asked, hence the loop. For stereo, 4096 bytes add
            // 2048 samples, which is 1024 frames.
            filled += bytes / SAMPLE_BYTES;
            justRewound = false;
        } else if (bytes == 0 && loop && !justRewound) {
            // If the end comes again straight after a rewind, the file yields nothing, and the
            // flag stops what would be an endless loop.
            ov_pcm_seek(m_File.get(), 0);
            justRewound = true;
        } else if (bytes != OV_HOLE) {
            // Reached at the end when not looping, and on errors. OV_HOLE only marks a gap in the
            // data, and reading goes on past it.
            break;
        }
    }
    samples.resize(filled);
    return samples;
}

} // namespace Engine
