#pragma once
// Gives pictures and glyphs room in textures. All but the largest share one atlas, so that the quads of pictures drawn
// one after another can share a draw call; it is begun afresh when it is full. A large picture has a texture of its
// own, which goes when memory is needed and it has been unused the longest.

#include "engine/render/draw_list.h"

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

struct GlyphImage;
class Picture;
class RenderTexture;

/// Where a picture lies in a texture.
struct Raster {
    /// None when there is nothing to draw.
    Engine::Texture* Texture = nullptr;
    /// Of the whole picture's bottom-left and top-right corners, although only the Ink is there.
    Rect Coordinates;
    /// The part that is not clear, in fractions of the picture. Its soft fringe may reach outside.
    Rect Ink;
    /// The size of a texel, in fractions of the picture.
    Vec2 Texel;
};

class PictureCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 128 << 20;

    /// The budget is the bytes that large pictures may hold; only those of a single frame may exceed it.
    explicit PictureCache(std::size_t budget = DEFAULT_BUDGET) : m_Budget(budget) {}

    /// When above zero, how long a frame may spend rasterising drawings. Past it, or for a drawing too large to
    /// rasterise in a frame at all, a new drawing is shown for the moment from a coarse raster, which takes a small
    /// part of the time, while it is rasterised in full on a thread of its own; a later frame takes that in. Coarse
    /// rasters have as long again, and past that a new drawing shows nothing until it is ready, as a large
    /// photograph does. At zero each picture is whole in the frame that first draws it, as a picture that is read
    /// back must be.
    std::chrono::microseconds RasterTime{0};

    /// Takes in the drawings rasterised meanwhile. Whatever is handed out stays good until this is next called.
    void BeginFrame();

    /// The picture in enough detail to be drawn at `scale` pixels for each of its own, across and down. Scales are
    /// rounded up to steps, so a picture that grows or shrinks is rasterised only a few times; a vector picture that
    /// is stretched well out of shape is rasterised so, rather than at its larger scale both ways.
    Raster Find(const Picture& picture, Vec2 scale);
    Raster Find(const Picture& picture, float scale) { return Find(picture, Vec2(scale)); }
    Raster Find(const GlyphImage& glyph);
    /// What a camera draws into, with `scale` pixels for each logical one.
    Texture& Find(const std::shared_ptr<RenderTexture>& target, float scale);

    /// Whether the target's texture has been asked for in this frame.
    bool IsWanted(const std::shared_ptr<RenderTexture>& target) const;
    std::size_t Bytes() const;

private:
    struct Entry {
        Engine::Raster Raster;
        std::shared_ptr<Texture> Own;
        int LastUsed = 0;
    };
    /// A stretch of the atlas's width, and how far down from the top it is taken.
    struct Span {
        int X = 0;
        int Width = 0;
        int Taken = 0;
    };

    /// A raster cut to its ink, with the padding round it, as it goes into a texture; it is made on the thread that
    /// rasterises.
    struct Trimmed {
        Bitmap Pixels;
        /// Where the ink lies in the whole raster, and that raster's size.
        Int2 InkMin;
        Int2 InkMax;
        Int2 Whole;
    };

    using Pictures = std::unordered_map<std::uint64_t, Entry>;

    /// The picture's raster at that step, made now if it is not there, and the time that takes added to `spent`.
    Pictures::iterator Rasterised(const Picture& picture, Int2 step, std::chrono::microseconds& spent);
    static Trimmed Trim(const Bitmap& pixels);
    Entry Store(Trimmed trimmed);
    Int2 TakeAtlasRoom(Int2 size);
    std::optional<Int2> FindAtlasRoom(Int2 size) const;
    void RaiseSkyline(Int2 corner, Int2 size);
    void BeginAtlas();
    void DropUnusedPictures();

    std::size_t m_Budget;
    int m_Frame = 0;
    std::chrono::microseconds m_Spent{0};
    std::chrono::microseconds m_CoarseSpent{0};
    Pictures m_Pictures;
    /// Drawings being rasterised on other threads, by the key that they will have.
    std::unordered_map<std::uint64_t, std::future<Trimmed>> m_Making;
    std::unordered_map<std::uint64_t, Raster> m_Glyphs;
    std::map<std::weak_ptr<RenderTexture>, Entry, std::owner_less<>> m_Targets;
    std::size_t m_OwnBytes = 0;

    std::shared_ptr<Texture> m_Atlas;
    std::vector<Span> m_Skyline; ///< from left to right, across the whole atlas
    int m_AtlasBegun = 0;
    std::vector<std::shared_ptr<Texture>> m_Retired; ///< full atlases that this frame's quads still use
};

} // namespace Engine
