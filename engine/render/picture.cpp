/*
 * Turns SVG or PNG files into pixels at a requested scale. Loading keeps its result for the run,
 * failures included. An SVG stays as text, with its size and border read from its root element,
 * and Rasterise draws that text anew at each size; a bitmap is averaged down instead, and never
 * enlarged. Rasterise gives premultiplied alpha, whereas Pixels gives straight alpha and keeps
 * what it draws.
 */
#include "engine/render/picture.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/data/resources.h"
#include "engine/render/surface.h"

#include <SDL_image.h>

#include <atomic>
#include <map>
#include <regex>
#include <sstream>

namespace Engine {
namespace {

PerRun<std::map<std::string, std::shared_ptr<Picture>>> s_Loaded;

// Counts from 1, atomically, so that pictures made on different threads cannot get the same
// number.
std::uint64_t NextPictureId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

/// The numbers in an attribute of the root element, with zero for those that it lacks.
Vec4 RootAttribute(std::string_view svg, std::string_view name) {
    // Without a root element, `start` is the end of the text, which makes `root` empty; substr
    // would throw on npos.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    std::string root(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace_if(
        root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = fmt::format(" {}=", name);
    const std::size_t found = root.find(key);
    Vec4 numbers;
    if (found != std::string::npos) {
        std::istringstream value(root.substr(found + key.size()));
        // Skips the opening quote. With commas already turned into spaces, "0,0,24,24" reads as
        // four numbers.
        value.ignore() >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

Bitmap DrawSvg(const std::string& svg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 lets the loader keep the drawing's proportions. It leaves the stream open,
    // hence the close that follows.
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    return ToBitmap(std::move(surface));
}

/// The drawing with its root sized to `size`, and told to fill that, stretched if need be.
std::string Stretched(const std::string& svg, Vec2 viewBox, Vec2 size) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    if (start == std::string::npos || end == std::string::npos) {
        return svg;
    }
    static const std::regex SIZING(R"re(\s(width|height|preserveAspectRatio)\s*=\s*"[^"]*")re");
    std::string root = std::regex_replace(svg.substr(start, end - start), SIZING, "");
    std::string sizing = fmt::format(R"( width="{0}" height="{1}" preserveAspectRatio="none")", size.x, size.y);
    // Without a viewBox, a new width and height would resize the canvas but not the drawing. A 24
    // by 24 root sized to 48 by 24 therefore gets "0 0 24 24", which maps the old area onto the
    // new.
    if (root.find("viewBox") == std::string::npos) {
        sizing += fmt::format(R"( viewBox="0 0 {0} {1}")", viewBox.x, viewBox.y);
    }
    root.insert(std::string_view("<svg").size(), sizing);
    return svg.substr(0, start) + root + svg.substr(end);
}

/// Rounding up leaves a last row or column that is only partly covered, which would show as a seam.
Bitmap Cropped(const Bitmap& bitmap, Int2 size) {
    // The smaller of the two sizes, so that a bitmap that came out short is not read past its end.
    Bitmap cropped = Bitmap::Blank(glm::min(size, Int2(bitmap.Width, bitmap.Height)));
    for (int y = 0; y < cropped.Height; ++y) {
        std::copy_n(bitmap.Pixel(0, y), cropped.Width * Bitmap::CHANNELS, cropped.Pixel(0, y));
    }
    return cropped;
}

Bitmap Premultiplied(Bitmap bitmap) {
    std::uint8_t* const end = bitmap.Pixels.data() + bitmap.Pixels.size();
    for (std::uint8_t* pixel = bitmap.Pixels.data(); pixel != end; pixel += Bitmap::CHANNELS) {
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.6 and becomes 51, where
            // plain division gives 50. Full colour comes out equal to alpha, never above it.
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
        }
    }
    return bitmap;
}

/// The mean of the pixels that a rectangle covers, each by how much of it is covered.
Vec4 Average(const Bitmap& bitmap, const Rect& area) {
    // The far edge is a product of floats and may land just past the bitmap, so it is clamped.
    const Int2 end = glm::min(Int2(glm::ceil(area.Max)), Int2(bitmap.Width, bitmap.Height));
    Vec4 sum;
    for (int y = static_cast<int>(area.Min.y); y < end.y; ++y) {
        for (int x = static_cast<int>(area.Min.x); x < end.x; ++x) {
            // For an area from 1.5 to 3 across, pixel 1 counts half and pixel 2 fully; the
            // division by the area then makes the sum a mean.
            const Vec2 covered = glm::min(Vec2(x + 1, y + 1), area.Max) - glm::max(Vec2(x, y), area.Min);
            const std::uint8_t* pixel = bitmap.Pixel(x, y);
            sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * (covered.x * covered.y);
        }
    }
    return sum / (area.Width() * area.Height());
}

Bitmap Shrunk(const Bitmap& bitmap, Int2 size) {
    const Vec2 step = Vec2(bitmap.Width, bitmap.Height) / Vec2(size);
    Bitmap shrunk = Bitmap::Blank(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec4 mean = Average(bitmap, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step});
            for (int channel = 0; channel < Bitmap::CHANNELS; ++channel) {
                shrunk.Pixel(x, y)[channel] = RoundToInt(mean[channel]);
            }
        }
    }
    return shrunk;
}

std::shared_ptr<Picture> ReadPicture(const std::string& path) {
    if (std::optional<std::string> svg = Resources::ReadFile("pictures/" + path + ".svg")) {
        // An SVG takes precedence over a PNG of the same name, and one without a usable size is
        // refused outright.
        auto picture = std::make_shared<Picture>(std::move(*svg));
        return picture->Size().x > 0 && picture->Size().y > 0 ? picture : nullptr;
    }
    std::optional<Bitmap> png = Bitmap::Decode(Resources::ReadFile("pictures/" + path + ".png").value_or(""));
    return png ? std::make_shared<Picture>(std::move(*png)) : nullptr;
}

} // namespace

std::shared_ptr<Picture> Picture::Load(const std::string& path) {
    // A failed read leaves its null entry in the map, so later calls neither read the file nor log
    // again.
    const auto [entry, isNew] = s_Loaded->try_emplace(path);
    if (isNew) {
        entry->second = ReadPicture(path);
        if (!entry->second) {
            Log::Error("The picture \"{}\" is missing or broken", path);
        }
    }
    return entry->second;
}

Picture::Picture(std::string svg) : Id(NextPictureId()), m_Svg(std::move(svg)) {
    const Vec2 stated(RootAttribute(m_Svg, "width").x, RootAttribute(m_Svg, "height").x);
    const Vec4 viewBox = RootAttribute(m_Svg, "viewBox");
    const Vec4 border = RootAttribute(m_Svg, "data-border");
    // The viewBox holds left, top, width and height, so its last two stand in unless both stated
    // sides are positive.
    m_Size = stated.x > 0 && stated.y > 0 ? stated : Vec2(viewBox.z, viewBox.w);
    m_Border = {border.x, border.y, border.z, border.w};
}

Picture::Picture(Bitmap pixels)
    : Id(NextPictureId()), m_Pixels(std::move(pixels)), m_Size(m_Pixels.Width, m_Pixels.Height) {}

Bitmap Picture::Rasterise(Vec2 scale) const {
    constexpr float ROUNDING_ERROR = 0.01f;
    if (IsVector() && scale.x != scale.y) {
        const Int2 size = glm::max(Int2(glm::round(m_Size * scale)), 1);
        return Premultiplied(Cropped(DrawSvg(Stretched(m_Svg, m_Size, size), size.x), size));
    }
    const int width = std::max(RoundToInt(m_Size.x * std::max(scale.x, scale.y)), 1);
    // The height follows from the rounded width and is itself rounded down: 100 by 33 at scale 0.5
    // gives 50 by 16, and Cropped removes any partly covered row beyond. ROUNDING_ERROR keeps a
    // whole number that comes out a hair low from losing a row.
    const int height = std::max(static_cast<int>(m_Size.y * width / m_Size.x + ROUNDING_ERROR), 1);
    if (IsVector()) {
        return Premultiplied(Cropped(DrawSvg(m_Svg, width), {width, height}));
    }
    // Alpha is multiplied in before averaging, so that the hidden colour of clear pixels does not
    // bleed into the edges.
    return width < m_Pixels.Width ? Shrunk(Premultiplied(m_Pixels), {width, height}) : Premultiplied(m_Pixels);
}

const Bitmap& Picture::Pixels() {
    // Draws a vector picture on first use only. Rasterise does not read this copy for vector
    // pictures, so filling it leaves other scales as sharp.
    if (m_Pixels.IsEmpty() && IsVector()) {
        m_Pixels = DrawSvg(m_Svg, RoundToInt(m_Size.x));
    }
    return m_Pixels;
}

Picture* SpriteSource::Load() {
    // After a failure this asks again on each call, which Picture::Load answers from its map. The
    // source's shared pointer keeps the returned picture alive.
    if (!Picture && !Path.empty()) {
        Picture = Picture::Load(Path);
    }
    return Picture.get();
}

} // namespace Engine
