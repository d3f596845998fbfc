#pragma once
// One frame as plain data: what the batcher writes and the GPU is handed. Everything is a quad, in the pixels of its
// target from the bottom-left corner. Colours are premultiplied, so light that adds is merely a colour without alpha.

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/bitmap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Pixels that live on the GPU. They wait here, premultiplied, until a frame that uses them is drawn.
struct Texture : std::enable_shared_from_this<Texture> {
    struct Upload {
        Int2 Offset;
        Bitmap Pixels;
    };

    explicit Texture(Int2 size) : Size(size) {}

    const Int2 Size;
    std::vector<Upload> Pending;
};

/// How a quad is shaded. Small quads of the first five kinds share the Mixed program, and so a draw call; a large one
/// gets the program of its own kind, which costs a software rasteriser far less a pixel.
enum class Shading : std::uint8_t { Flat, Picture, Glyph, Shape, Glow, Mixed, Stroke };

using PackedColor = std::uint32_t;

struct Vertex {
    Vec2 Position;
    /// Picture, Glyph: in the texture. Shape: pixels from the centre. Glow: radii from the centre.
    Vec2 Coordinate;
    /// Shape: half the width and height, the corners' radius, the thickness. Glyph: the edge's steepness and shift.
    Vec4 Measures;
    PackedColor Color = 0;
    Shading Kind = Shading::Flat;
    std::uint8_t Softness = 0;
};

/// A corner of the quad around one segment of a line. It knows the segments before and after, and leaves to them the
/// pixels that they are nearer to, so that no pixel of a join is blended twice.
struct StrokeVertex {
    Vec2 Position;
    Vec4 Segment;
    /// Where the segment before starts and the one after ends; this segment's own end where there is none.
    Vec4 Neighbours;
    /// The radius at each end, and the softness.
    Vec3 Measures;
    PackedColor StartColor = 0;
    PackedColor EndColor = 0;
};

/// A mask that a scissor rectangle cannot stand in for.
struct ShapedMask {
    /// From the target's pixels to pixels from the mask's centre.
    Affine FromPixels;
    Vec2 HalfSize;
    float CornerRadius = 0;
    Vec2 Softness;
};

/// What the masks above a graphic leave of the target. Of the shaped ones, all but the innermost count as rectangles.
struct ClipRegion {
    static constexpr int MAX_SHAPES = 2;

    Rect Bounds;
    std::array<ShapedMask, MAX_SHAPES> Shapes{};
    int ShapeCount = 0;
};

struct DrawCall {
    Shading Program = Shading::Mixed;
    Engine::Texture* Texture = nullptr;
    int Clip = 0;
    /// In StrokeVertices for the Stroke program, and otherwise in Vertices.
    int FirstQuad = 0;
    int QuadCount = 0;
};

struct BloomSettings {
    Color Tint;
    float Threshold = 0;
    float Intensity = 0;
};

/// What one camera sees, or all the overlay canvases.
struct RenderPass {
    /// None is the screen.
    Texture* Target = nullptr;
    /// Premultiplied; what the target is wiped with first.
    std::optional<Color> Clear;
    /// Applied to the screen before this pass draws on it.
    std::optional<BloomSettings> Bloom;
    int FirstCall = 0;
    int CallCount = 0;
};

struct DrawList {
    /// The draw calls that a bloom takes.
    static constexpr int BLOOM_CALLS = 4;

    /// Empties the list and keeps its memory.
    void Reset(Int2 screenSize);
    int DrawCallCount() const;
    int QuadCount() const { return static_cast<int>(Vertices.size() + StrokeVertices.size()) / 4; }

    Int2 ScreenSize{0, 0};
    std::vector<RenderPass> Passes;
    std::vector<DrawCall> Calls;
    std::vector<ClipRegion> Clips;
    std::vector<Vertex> Vertices;
    std::vector<StrokeVertex> StrokeVertices;
};

} // namespace Engine
