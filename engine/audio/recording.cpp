#include "engine/audio/recording.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/data/resources.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int SAMPLE_BYTES = sizeof(std::int16_t);
constexpr int BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big;
constexpr int SIGNED_SAMPLES = 1;

PerRun<std::map<std::string, std::shared_ptr<const Recording>>> s_Loaded;

std::shared_ptr<const Recording> ReadRecording(const std::string& path) {
    std::optional<std::string> bytes = Resources::ReadFile("sounds/" + path + ".ogg");
    if (!bytes) {
        throw std::runtime_error("there is no such file");
    }
    auto recording = std::make_shared<Recording>();
    recording->Path = path;
    recording->Bytes = std::move(*bytes);

    const Decoder decoder(recording->Bytes);
    recording->Channels = decoder.Channels();
    recording->Rate = decoder.Rate();
    recording->Frames = decoder.Frames();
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

Decoder::Decoder(std::string_view bytes) : m_Cursor{bytes}, m_File(std::make_unique<OggVorbis_File>()) {
    if (ov_open_callbacks(&m_Cursor, m_File.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
        throw std::runtime_error("it is not Ogg Vorbis");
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
            filled += bytes / SAMPLE_BYTES;
            justRewound = false;
        } else if (bytes == 0 && loop && !justRewound) {
            ov_pcm_seek(m_File.get(), 0);
            justRewound = true;
        } else if (bytes != OV_HOLE) {
            break;
        }
    }
    samples.resize(filled);
    return samples;
}

std::size_t Decoder::ReadBytes(void* into, std::size_t size, std::size_t count, void* cursor) {
    auto& [bytes, offset] = *static_cast<Cursor*>(cursor);
    const std::size_t copied = bytes.copy(static_cast<char*>(into), size * count, offset);
    offset += copied;
    return copied / size;
}

int Decoder::SeekBytes(void* cursor, std::int64_t offset, int whence) {
    auto& [bytes, position] = *static_cast<Cursor*>(cursor);
    const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : bytes.size();
    const std::int64_t target = static_cast<std::int64_t>(origin) + offset;
    if (target < 0 || target > std::ssize(bytes)) {
        return -1;
    }
    position = target;
    return 0;
}

long Decoder::TellBytes(void* cursor) {
    return static_cast<long>(static_cast<Cursor*>(cursor)->Offset);
}

} // namespace Engine
