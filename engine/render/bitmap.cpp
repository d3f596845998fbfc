#include "engine/render/bitmap.h"

#include "engine/render/surface.h"

#include <SDL_image.h>

#include <array>
#include <cstring>

namespace Engine {
namespace {

using Extent = glm::vec<2, std::uint64_t>;

std::uint64_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// The size is read from the header, so that a huge picture is refused before any memory is taken for it.
std::optional<Extent> PngSize(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr std::string_view START = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    if (!bytes.starts_with(START)) {
        return std::nullopt;
    }
    return Extent(BigEndian(bytes, START.size(), 4), BigEndian(bytes, START.size() + 4, 4));
}

std::uint32_t Crc32(std::string_view bytes) {
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc = TABLE[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

// Every chunk whole and as its check sum says, up to the end: the decoder would complain of any other on the terminal.
bool PngIntact(std::string_view bytes) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::string_view END = "IEND";
    for (std::size_t at = SIGNATURE; at + 12 <= bytes.size();) {
        const std::uint64_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12) {
            return false;
        }
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        if (Crc32(typeAndData) != BigEndian(bytes, at + 8 + length, 4)) {
            return false;
        }
        if (typeAndData.starts_with(END)) {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

std::optional<Extent> JpegSize(std::string_view bytes) {
    constexpr std::string_view FRAME_MARKERS = "\xC0\xC1\xC2\xC9\xCA";
    constexpr std::string_view START_OF_SCAN = "\xFF\xDA";
    constexpr std::string_view END = "\xFF\xD9";
    // The decoder would fill in the rest of a file that was cut short.
    if (!bytes.starts_with("\xFF\xD8") || bytes.find(END, bytes.rfind(START_OF_SCAN)) == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 1 < bytes.size() && bytes[at] == '\xFF') {
        if (FRAME_MARKERS.find(bytes[at + 1]) != std::string_view::npos) {
            return Extent(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        const bool isPadding = bytes[at + 1] == '\xFF';
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, const Save& save) {
    if (bitmap.IsEmpty()) {
        return {};
    }
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height, 8 * Bitmap::CHANNELS,
        bitmap.Width * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32));
    return surface && save(surface.get(), &stream) == 0 ? bytes : std::string();
}

} // namespace

Bitmap ToBitmap(SurfacePtr surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w == 0) {
        return {};
    }
    Bitmap bitmap = Bitmap::Blank({surface->w, surface->h});
    for (int y = 0; y < bitmap.Height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(bitmap.Pixel(0, y), row, bitmap.Width * Bitmap::CHANNELS);
    }
    return bitmap;
}

Bitmap Bitmap::Blank(Int2 size) {
    return {size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * CHANNELS)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::size_t maxPixels) {
    const std::optional<Extent> png = PngSize(bytes);
    const std::optional<Extent> size = png ? png : JpegSize(bytes);
    if (!size || size->x * size->y > maxPixels || (png && !PngIntact(bytes))) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Bitmap bitmap = ToBitmap(SurfacePtr(IMG_LoadTyped_RW(stream, SDL_TRUE, png ? "PNG" : "JPG")));
    return bitmap.IsEmpty() ? std::nullopt : std::optional(std::move(bitmap));
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, SDL_FALSE); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, SDL_FALSE, quality); });
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return Color::CLEAR;
    }
    const std::uint8_t* pixel = Pixel(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

} // namespace Engine
