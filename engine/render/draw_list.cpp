/*
 * Empties a frame's list for the next one and counts the draw calls it takes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace Engine {

void DrawList::Reset(Int2 screenSize) {
    ScreenSize = screenSize;
    Passes.clear();
    Calls.clear();
    Clips.clear();
    Vertices.clear();
    StrokeVertices.clear();
}

int DrawList::DrawCallCount() const {
    // Counted once, however many passes bloom: 10 calls then make 14.
    const bool blooms = std::ranges::any_of(Passes, [](const RenderPass& pass) { return pass.Bloom.has_value(); });
    return static_cast<int>(Calls.size()) + (blooms ? BLOOM_CALLS : 0);
}

} // namespace Engine
