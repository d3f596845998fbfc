/*
 * Draws frames into an off-screen surface, which Show copies to the window and Read to a bitmap;
 * both need a Draw before them, as there is no surface until then. Draw has the batcher build the
 * list, fills the vertex buffers, uploads waiting pixels and runs the passes in order. Programs
 * are made when first needed and kept, while a texture's surface is dropped once the texture is
 * gone.
 */
#include "engine/render/gl/renderer.h"

#include "engine/render/gl/shaders.h"

#include <fmt/format.h>

#include <cstddef>

namespace Engine::Gl {
namespace {

// Hands the enum's values to the shaders as macros, so that both sides number the kinds alike.
// KIND and MASKS set one variant apart from another.
std::string Definitions(Shading shading, int masks) {
    const auto define = [](std::string_view name, auto value) {
        return fmt::format("#define {} {}\n", name, static_cast<int>(value));
    };
    return define("FLAT", Shading::Flat) + define("PICTURE", Shading::Picture) + define("GLYPH", Shading::Glyph) +
           define("SHAPE", Shading::Shape) + define("GLOW", Shading::Glow) + define("KIND", shading) +
           define("MASKS", masks);
}

void SetClip(const Program& program, const ClipRegion& clip) {
    // A shaped mask draws its own edge, which may touch one more pixel.
    const float margin = clip.ShapeCount > 0 ? 0.5f : 0;
    // Bounds from 10.2 to 20.4 give pixels 10 to 20, and with the margin 10 to 21.
    const Int2 min = glm::round(clip.Bounds.Min - margin);
    // OpenGL refuses a negative size; an empty region becomes 0 and lets nothing through.
    const Int2 size = glm::max(Int2(glm::round(clip.Bounds.Max + margin)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
    for (int i = 0; i < clip.ShapeCount; ++i) {
        const ShapedMask& mask = clip.Shapes[i];
        const auto uniform = [&](std::string_view name) { return program.Uniform(fmt::format("{}[{}]", name, i)); };
        // Reads six floats on from X.x, so the matrix's three columns must lie together in memory,
        // X first.
        glUniformMatrix3x2fv(uniform("u_MaskFromPixels"), 1, GL_FALSE, &mask.FromPixels.X.x);
        glUniform3f(uniform("u_MaskShape"), mask.HalfSize.x, mask.HalfSize.y, mask.CornerRadius);
        glUniform2f(uniform("u_MaskSoftness"), mask.Softness.x, mask.Softness.y);
    }
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

// The order of the attributes sets their locations, which the vertex shaders must match. Colours
// are normalised to 0 to 1, while Kind and Softness travel as one pair of plain bytes and must
// stay neighbours.
Renderer::Renderer()
    : m_Quads(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, Position)},
                               {2, GL_FLOAT, offsetof(Vertex, Coordinate)},
                               {4, GL_FLOAT, offsetof(Vertex, Measures)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color), true},
                               {2, GL_UNSIGNED_BYTE, offsetof(Vertex, Kind)}}),
      m_Strokes(sizeof(StrokeVertex), {{2, GL_FLOAT, offsetof(StrokeVertex, Position)},
                                       {4, GL_FLOAT, offsetof(StrokeVertex, Segment)},
                                       {4, GL_FLOAT, offsetof(StrokeVertex, Neighbours)},
                                       {3, GL_FLOAT, offsetof(StrokeVertex, Measures)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(StrokeVertex, StartColor), true},
                                       {4, GL_UNSIGNED_BYTE, offsetof(StrokeVertex, EndColor), true}}) {
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // For premultiplied colours: one with alpha 0 is added in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Builds programs ahead of the first frame by drawing one quad with each. The vertices are all
// zero, so the quads have no area. Variants with masks still wait for their first use.
void Renderer::WarmUp() {
    const std::array<Vertex, 4> quad{};
    const std::array<StrokeVertex, 4> segment{};
    m_Quads.Fill(quad.data(), quad.size());
    m_Strokes.Fill(segment.data(), segment.size());
    Surface scratch({1, 1});
    scratch.BindAsTarget();
    for (const Shading shading :
         {Shading::Flat, Shading::Picture, Shading::Shape, Shading::Glow, Shading::Mixed, Shading::Stroke}) {
        Run({.Program = shading, .QuadCount = 1}, {}, scratch.Size);
    }
}

void Renderer::Draw(Int2 size) {
    const DrawList& list = m_Batcher.Build(size);
    std::erase_if(m_Surfaces, [](const auto& surface) { return surface.first.expired(); });
    if (!m_Frame || m_Frame->Size != size) {
        m_Frame.emplace(size);
    }
    m_Quads.Fill(list.Vertices.data(), list.Vertices.size());
    m_Strokes.Fill(list.StrokeVertices.data(), list.StrokeVertices.size());
    // Done before any pass runs. SurfaceOf may bind a new surface as the target, which in the
    // middle of a pass would divert its drawing; after this loop each call's texture has its
    // surface.
    for (const DrawCall& call : list.Calls) {
        if (call.Texture) {
            Upload(*call.Texture);
        }
    }
    for (const RenderPass& pass : list.Passes) {
        Run(list, pass);
    }
}

void Renderer::Show(Int2 corner, Int2 windowSize) {
    const Int2 size = m_Frame->Size;
    m_Frame->BindAsTarget();
    // Only drawing moves to the window; the frame stays bound for reading, as the source of the
    // blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // BindAsTarget left the scissor at the frame's size, and both the clear and the blit obey it.
    glScissor(0, 0, windowSize.x, windowSize.y);
    if (size != windowSize) {
        Clear(Color::BLACK);
    }
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Renderer::Read() {
    Bitmap picture = Bitmap::Blank(m_Frame->Size);
    m_Frame->BindAsTarget();
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // OpenGL returns the bottom row first, and a Bitmap starts at the top. Of 5 rows, 0 swaps with
    // 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < picture.Height / 2; ++y) {
        std::swap_ranges(picture.Pixel(0, y), picture.Pixel(0, y + 1), picture.Pixel(0, picture.Height - 1 - y));
    }
    return picture;
}

// A variant's first use compiles it, so a DisplayError can come out of drawing too.
const Program& Renderer::ProgramFor(Shading shading, int masks) {
    const std::pair key(shading, masks);
    if (!m_Programs.contains(key)) {
        const bool stroke = shading == Shading::Stroke;
        const std::string definitions = Definitions(shading, masks);
        m_Programs.try_emplace(
            key, stroke ? Shaders::STROKE_VERTEX : Shaders::QUAD_VERTEX,
            std::initializer_list<std::string_view>{definitions, Shaders::COVERAGE,
                                                    stroke ? Shaders::STROKE_FRAGMENT : Shaders::QUAD_FRAGMENT});
    }
    return m_Programs.at(key);
}

// The texture must be owned by a shared_ptr: otherwise its weak pointer is empty and counts as
// expired, and Draw would drop the surface.
Surface& Renderer::SurfaceOf(Texture& texture) {
    const auto [found, isNew] = m_Surfaces.try_emplace(texture.weak_from_this(), texture.Size);
    if (isNew && texture.Pending.empty()) {
        // A camera's texture may be shown before any camera has drawn into it, and must then be clear.
        found->second.BindAsTarget();
    }
    return found->second;
}

void Renderer::Upload(Texture& texture) {
    SurfaceOf(texture).BindAsTexture();
    // Takes the list and leaves it empty, so a texture that several calls use is uploaded once.
    // Where uploads overlap, the later one wins.
    for (const auto& [offset, pixels] : std::exchange(texture.Pending, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, offset.x, offset.y, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Pixels.data());
    }
}

void Renderer::Run(const DrawList& list, const RenderPass& pass) {
    Surface& target = pass.Target ? SurfaceOf(*pass.Target) : *m_Frame;
    if (pass.Bloom) {
        m_Bloom.Apply(target, *pass.Bloom);
    }
    // Comes after the bloom, which binds targets of its own, and before the clear, which needs the
    // scissor opened to the whole target.
    target.BindAsTarget();
    if (pass.Clear) {
        // The screen's background is made opaque, while a texture's keeps its alpha.
        Clear(pass.Target ? *pass.Clear : pass.Clear->WithAlpha(1));
    }
    for (int i = 0; i < pass.CallCount; ++i) {
        const DrawCall& call = list.Calls[pass.FirstCall + i];
        // A camera that sees its own texture would read what it is writing.
        if (!pass.Target || call.Texture != pass.Target) {
            Run(call, list.Clips[call.Clip], target.Size);
        }
    }
}

void Renderer::Run(const DrawCall& call, const ClipRegion& clip, Vec2 targetSize) {
    const Program& program = ProgramFor(call.Program, clip.ShapeCount);
    program.Use();
    glUniform2f(program.Uniform("u_TargetSize"), targetSize.x, targetSize.y);
    // Uniforms go to the program in use, so this must follow Use.
    SetClip(program, clip);
    (call.Texture ? SurfaceOf(*call.Texture) : m_Blank).BindAsTexture();
    (call.Program == Shading::Stroke ? m_Strokes : m_Quads).Draw(call.FirstQuad, call.QuadCount);
}

} // namespace Engine::Gl
