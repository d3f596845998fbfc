#pragma once
// Draws the scenes with OpenGL ES 3, into a frame of its own that can then be shown or read. It is made, used and
// destroyed with one and the same context current.

#include "engine/render/batcher.h"
#include "engine/render/gl/bloom_filter.h"
#include "engine/render/gl/objects.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine::Gl {

class Renderer {
public:
    /// Throws DisplayError when the driver cannot take the shaders.
    Renderer();

    /// Has the driver compile the usual programs now, rather than stall the frame in which each is first needed.
    void WarmUp();
    /// Draws the scenes as they are now, in a frame of that many pixels.
    void Draw(Int2 size);
    /// Copies the frame into the context's window, with black around it.
    void Show(Int2 corner, Int2 windowSize);
    Bitmap Read();
    PictureCache& Pictures() { return m_Batcher.Pictures(); }

private:
    const Program& ProgramFor(Shading shading, int masks);
    Surface& SurfaceOf(Texture& texture);
    void Upload(Texture& texture);
    void Run(const DrawList& list, const RenderPass& pass);
    void Run(const DrawCall& call, const ClipRegion& clip, Vec2 targetSize);

    Batcher m_Batcher;
    QuadBuffer m_Quads;
    QuadBuffer m_Strokes;
    BloomFilter m_Bloom;
    std::map<std::pair<Shading, int>, Program> m_Programs;
    std::map<std::weak_ptr<Texture>, Surface, std::owner_less<>> m_Surfaces;
    /// Bound when a call has no texture, so that the driver need not compile a second form of the mixed program.
    Surface m_Blank{{1, 1}};
    std::optional<Surface> m_Frame;
};

} // namespace Engine::Gl
