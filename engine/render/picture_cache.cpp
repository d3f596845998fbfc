#include "engine/render/picture_cache.h"

#include "engine/core/worker.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_writer.h"
#include "engine/render/picture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int ATLAS_SIDE = 2048;
/// The largest texture that is safe on any device in use.
constexpr int MAX_SIDE = 4096;
/// An atlas that fills up within so many frames is too small for what is on screen.
constexpr int CROWDED_FRAMES = 120;
/// A picture that would take more of an atlas than this has a texture of its own, or the atlas would fill too soon.
constexpr int MAX_SHARED_SIDE = ATLAS_SIDE / 2;
constexpr int MAX_SHARED_AREA = ATLAS_SIDE * ATLAS_SIDE / 8;
/// Clear texels around each picture: one for its soft fringe, and one that keeps its neighbour out of that.
constexpr int PADDING = 2;

constexpr float STEPS_PER_DOUBLING = 2;
/// A picture drawn further out of shape than this is rasterised stretched, which spares the pixels that its larger
/// scale would spend on the other side.
constexpr int STRETCH_STEPS = 1;
/// A picture may be drawn up to 7% larger than a step without going to the next, which would have twice the pixels:
/// so the scenery of a window at half the logical size, drawn a little wider than the screen, keeps to half scale.
constexpr float STEP_TOLERANCE = 0.2f;
/// A coarse raster has a quarter of the pixels across and down.
constexpr int COARSE_STEPS = 4;
/// A picture of more pixels than this takes a millisecond or more to rasterise, or to premultiply, and is made on a
/// thread of its own when frames are timed.
constexpr float LARGE_RASTER = 256 * 256;
/// How far past a step a picture that already has that step's raster may grow before it gets the next one: some 13%.
constexpr float SWAY_STEPS = 0.35f;
constexpr float MIN_RASTER_SIDE = 16;
/// Up to this size a picture is drawn from finer pixels than the screen's, which keeps thin strokes even.
constexpr float OVERSAMPLED_SIDE = 160;
constexpr float OVERSAMPLING = 1.4f;

struct PixelBox {
    Int2 Min;
    Int2 Max;
};

std::size_t BytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.Size.x) * texture.Size.y * Bitmap::CHANNELS;
}

float LongestSide(const Picture& picture) {
    return std::max(picture.Size().x, picture.Size().y);
}

float MaxScale(const Picture& picture) {
    const float fitting = (MAX_SIDE - 2 * PADDING - 1) / LongestSide(picture);
    return picture.IsVector() ? fitting : std::min(fitting, 1.0f);
}

/// Where the scale lies among the steps, which are the whole numbers.
float ScaleLevel(const Picture& picture, float scale) {
    const float side = LongestSide(picture);
    const float wanted = side * scale < OVERSAMPLED_SIDE ? scale * OVERSAMPLING : scale;
    const float held = std::min(std::max(wanted, MIN_RASTER_SIDE / side), MaxScale(picture));
    return std::log2(held) * STEPS_PER_DOUBLING;
}

int ScaleStep(const Picture& picture, float scale) {
    return static_cast<int>(std::ceil(ScaleLevel(picture, scale) - STEP_TOLERANCE));
}

std::uint64_t KeyOf(const Picture& picture, Int2 step) {
    return picture.Id << 16 | static_cast<std::uint8_t>(step.x) << 8 | static_cast<std::uint8_t>(step.y);
}

PixelBox InkOf(const Bitmap& pixels) {
    PixelBox ink{{pixels.Width, pixels.Height}, {0, 0}};
    for (int y = 0; y < pixels.Height; ++y) {
        const std::uint8_t* alpha = pixels.Pixel(0, y) + 3;
        int left = 0;
        int right = pixels.Width;
        while (left < right && alpha[left * Bitmap::CHANNELS] == 0) {
            ++left;
        }
        while (left < right && alpha[(right - 1) * Bitmap::CHANNELS] == 0) {
            --right;
        }
        if (left < right) {
            ink = {glm::min(ink.Min, Int2(left, y)), glm::max(ink.Max, Int2(right, y + 1))};
        }
    }
    return ink;
}

Bitmap Padded(const Bitmap& pixels, const PixelBox& box) {
    const Int2 size = box.Max - box.Min;
    Bitmap padded = Bitmap::Blank(size + 2 * PADDING);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(pixels.Pixel(box.Min.x, box.Min.y + y), size.x * Bitmap::CHANNELS,
                    padded.Pixel(PADDING, PADDING + y));
    }
    return padded;
}

/// Bitmaps run from the top down, and a Raster from the bottom up.
Rect Flipped(Vec2 topLeft, Vec2 bottomRight) {
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

} // namespace

void PictureCache::BeginFrame() {
    m_Spent = {};
    m_CoarseSpent = {};
    m_Retired.clear();
    for (auto making = m_Making.begin(); making != m_Making.end();) {
        if (making->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++making;
            continue;
        }
        // A picture that was read back meanwhile has its raster already.
        if (Trimmed trimmed = making->second.get(); !m_Pictures.contains(making->first)) {
            m_Pictures.emplace(making->first, Store(std::move(trimmed))).first->second.LastUsed = m_Frame;
        }
        making = m_Making.erase(making);
    }
    std::erase_if(m_Targets, [](const auto& target) { return target.first.expired(); });
    DropUnusedPictures();
    ++m_Frame;
}

Raster PictureCache::Find(const Picture& picture, Vec2 scale) {
    Int2 step(ScaleStep(picture, std::max(scale.x, scale.y)));
    if (picture.IsVector() && std::abs(ScaleStep(picture, scale.x) - ScaleStep(picture, scale.y)) > STRETCH_STEPS) {
        step = {ScaleStep(picture, scale.x), ScaleStep(picture, scale.y)};
    }
    const std::uint64_t key = KeyOf(picture, step);
    auto found = m_Pictures.find(key);
    if (found == m_Pictures.end() && step.x == step.y) {
        // A picture that sways about the edge of a step keeps the raster that it has rather than making another.
        const float level = ScaleLevel(picture, std::max(scale.x, scale.y));
        found = m_Pictures.find(KeyOf(picture, step + 1));
        if (found == m_Pictures.end() && level < static_cast<float>(step.x) - 1 + SWAY_STEPS) {
            found = m_Pictures.find(KeyOf(picture, step - 1));
        }
    }
    if (found == m_Pictures.end()) {
        const Vec2 stepScale = glm::min(glm::exp2(Vec2(step) / STEPS_PER_DOUBLING), MaxScale(picture));
        const Vec2 pixels = picture.Size() * stepScale;
        const bool large = pixels.x * pixels.y > LARGE_RASTER;
        if (RasterTime.count() > 0 && (large || (m_Spent >= RasterTime && picture.IsVector()))) {
            if (!m_Making.contains(key)) {
                m_Making.emplace(key, std::async(std::launch::async, [copy = picture, stepScale] {
                                     GiveWayToFrames();
                                     return Trim(copy.Rasterise(stepScale));
                                 }));
            }
            // A photograph has no quick coarse copy: it comes when it is ready, as one that is downloaded would. So
            // does a drawing that has none yet once the frame has spent its time on coarse ones too.
            const Int2 coarse = step - COARSE_STEPS;
            if (!picture.IsVector() || (m_CoarseSpent >= RasterTime && !m_Pictures.contains(KeyOf(picture, coarse)))) {
                return {};
            }
            found = Rasterised(picture, coarse, m_CoarseSpent);
        } else {
            found = Rasterised(picture, step, m_Spent);
        }
    }
    found->second.LastUsed = m_Frame;
    return found->second.Raster;
}

PictureCache::Pictures::iterator PictureCache::Rasterised(const Picture& picture, Int2 step,
                                                          std::chrono::microseconds& spent) {
    const std::uint64_t key = KeyOf(picture, step);
    if (const auto found = m_Pictures.find(key); found != m_Pictures.end()) {
        return found;
    }
    const auto start = std::chrono::steady_clock::now();
    const Vec2 stepScale = glm::min(glm::exp2(Vec2(step) / STEPS_PER_DOUBLING), MaxScale(picture));
    const auto made = m_Pictures.emplace(key, Store(Trim(picture.Rasterise(stepScale)))).first;
    spent += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return made;
}

Raster PictureCache::Find(const GlyphImage& glyph) {
    if (const auto found = m_Glyphs.find(glyph.Id); found != m_Glyphs.end()) {
        return found->second;
    }
    Bitmap pixels = Bitmap::Blank(glyph.Size);
    for (std::size_t i = 0; i < glyph.Distances.size(); ++i) {
        pixels.Pixels[i * Bitmap::CHANNELS + 3] = glyph.Distances[i];
    }
    const Int2 corner = TakeAtlasRoom(glyph.Size + 2 * PADDING);
    m_Atlas->Pending.push_back({corner, Padded(pixels, {{0, 0}, glyph.Size})});
    const Vec2 topLeft = corner + PADDING;
    const Vec2 side = m_Atlas->Size;
    return m_Glyphs[glyph.Id] = {m_Atlas.get(), Flipped(topLeft / side, (topLeft + Vec2(glyph.Size)) / side)};
}

Texture& PictureCache::Find(const std::shared_ptr<RenderTexture>& target, float scale) {
    const Int2 size = glm::clamp(Int2(glm::round(Vec2(target->Size) * scale)), 1, MAX_SIDE);
    Entry& entry = m_Targets[target];
    if (!entry.Own || entry.Own->Size != size) {
        entry.Own = std::make_shared<Texture>(size);
    }
    entry.LastUsed = m_Frame;
    return *entry.Own;
}

bool PictureCache::IsWanted(const std::shared_ptr<RenderTexture>& target) const {
    const auto found = m_Targets.find(target);
    return found != m_Targets.end() && found->second.LastUsed == m_Frame;
}

std::size_t PictureCache::Bytes() const {
    return m_OwnBytes + (m_Atlas ? BytesOf(*m_Atlas) : 0);
}

PictureCache::Trimmed PictureCache::Trim(const Bitmap& pixels) {
    const PixelBox ink = InkOf(pixels);
    const Int2 whole(pixels.Width, pixels.Height);
    if (ink.Max.y == 0) {
        return {.Whole = whole};
    }
    return {.Pixels = Padded(pixels, ink), .InkMin = ink.Min, .InkMax = ink.Max, .Whole = whole};
}

PictureCache::Entry PictureCache::Store(Trimmed trimmed) {
    if (trimmed.InkMax.y == 0) {
        return {};
    }
    Entry entry;
    const Int2 size(trimmed.Pixels.Width, trimmed.Pixels.Height);
    if (std::max(size.x, size.y) > MAX_SHARED_SIDE || size.x * size.y > MAX_SHARED_AREA) {
        entry.Own = std::make_shared<Texture>(size);
        m_OwnBytes += BytesOf(*entry.Own);
    }
    const Int2 corner = entry.Own ? Int2() : TakeAtlasRoom(size);
    Texture& texture = entry.Own ? *entry.Own : *m_Atlas;
    texture.Pending.push_back({corner, std::move(trimmed.Pixels)});

    const Vec2 whole(trimmed.Whole);
    const Vec2 topLeft = corner + PADDING - trimmed.InkMin;
    const Rect fringe = Flipped(Vec2(trimmed.InkMin - 1) / whole, Vec2(trimmed.InkMax + 1) / whole);
    entry.Raster = {.Texture = &texture,
                    .Coordinates = Flipped(topLeft / Vec2(texture.Size), (topLeft + whole) / Vec2(texture.Size)),
                    .Ink = {{fringe.Min.x, 1 - fringe.Min.y}, {fringe.Max.x, 1 - fringe.Max.y}},
                    .Texel = 1.0f / whole};
    return entry;
}

Int2 PictureCache::TakeAtlasRoom(Int2 size) {
    std::optional<Int2> corner = m_Atlas ? FindAtlasRoom(size) : std::nullopt;
    if (!corner) {
        BeginAtlas();
        corner = FindAtlasRoom(size);
    }
    RaiseSkyline(*corner, size);
    return *corner;
}

/// Where the taken part of the atlas reaches least far down under the picture's width, which wastes little room
/// between pictures of unlike heights; the leftmost such place.
std::optional<Int2> PictureCache::FindAtlasRoom(Int2 size) const {
    std::optional<Int2> best;
    for (auto span = m_Skyline.begin(); span != m_Skyline.end() && span->X + size.x <= m_Atlas->Size.x; ++span) {
        int top = 0;
        for (auto under = span; under != m_Skyline.end() && under->X < span->X + size.x; ++under) {
            top = std::max(top, under->Taken);
        }
        if (top + size.y <= m_Atlas->Size.y && (!best || top < best->y)) {
            best = Int2(span->X, top);
        }
    }
    return best;
}

void PictureCache::RaiseSkyline(Int2 corner, Int2 size) {
    const int right = corner.x + size.x;
    std::vector<Span> skyline;
    skyline.reserve(m_Skyline.size() + 2);
    const auto add = [&](int from, int to, int taken) {
        if (from >= to) {
            return;
        }
        if (!skyline.empty() && skyline.back().Taken == taken) {
            skyline.back().Width += to - from;
        } else {
            skyline.push_back({from, to - from, taken});
        }
    };
    for (const Span& span : m_Skyline) {
        const int end = span.X + span.Width;
        add(span.X, std::min(end, corner.x), span.Taken);
        if (span.X <= corner.x && corner.x < end) {
            add(corner.x, right, corner.y + size.y);
        }
        add(std::max(span.X, right), end, span.Taken);
    }
    m_Skyline = std::move(skyline);
}

void PictureCache::BeginAtlas() {
    const bool crowded = m_Atlas && m_Frame - m_AtlasBegun < CROWDED_FRAMES;
    m_Retired.push_back(std::exchange(m_Atlas, std::make_shared<Texture>(Int2(crowded ? MAX_SIDE : ATLAS_SIDE))));
    m_AtlasBegun = m_Frame;
    m_Skyline = {{.Width = m_Atlas->Size.x}};
    m_Glyphs.clear();
    std::erase_if(m_Pictures, [](const auto& picture) { return !picture.second.Own; });
}

void PictureCache::DropUnusedPictures() {
    while (m_OwnBytes > m_Budget) {
        const auto oldest = std::ranges::min_element(m_Pictures, {}, [&](const auto& picture) {
            return picture.second.Own ? picture.second.LastUsed : m_Frame;
        });
        if (!oldest->second.Own || oldest->second.LastUsed == m_Frame) {
            return;
        }
        m_OwnBytes -= BytesOf(*oldest->second.Own);
        m_Pictures.erase(oldest);
    }
}

} // namespace Engine
