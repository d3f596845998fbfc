#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels in memory: 8-bit RGBA with straight alpha, top row first.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    /// Clear all over.
    static Bitmap Blank(Int2 size);
    /// From the bytes of a PNG or JPEG file. None when they are broken or hold more than `maxPixels`.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::size_t maxPixels = 4096 * 4096);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    bool IsEmpty() const { return Pixels.empty(); }
    /// Counted from the top-left corner; clear outside.
    Color At(int x, int y) const;
    /// The bytes from a pixel on, which must lie inside.
    std::uint8_t* Pixel(int x, int y) { return Pixels.data() + (y * Width + x) * CHANNELS; }
    const std::uint8_t* Pixel(int x, int y) const { return Pixels.data() + (y * Width + x) * CHANNELS; }

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

} // namespace Engine
