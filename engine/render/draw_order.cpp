/*
 * Sorts quads into draw calls as they arrive, then rearranges the vertices to match. Place walks
 * back through the current pass's calls, Join notes the quad in the chosen call's chain of runs,
 * and Finish gathers the runs. m_Calls runs parallel to the list's calls and m_Bounds to its
 * quads, so Place must be called once for each quad, before its four vertices are added.
 */
#include "engine/render/draw_order.h"

namespace Engine {
namespace {

bool CanJoin(const DrawCall& call, const DrawOrder::Quad& quad) {
    // A quad without a texture fits a call with one, and the other way round; Place then gives the
    // call the quad's texture.
    const bool sharesTexture = !quad.Texture || !call.Texture || quad.Texture == call.Texture;
    return (call.Program == quad.Program || call.Program == quad.Kind) && call.Clip == quad.Clip && sharesTexture;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

} // namespace

void DrawOrder::Clear() {
    for (std::vector<Rect>& bounds : m_Bounds) {
        bounds.clear();
    }
    m_Runs.clear();
    m_Calls.clear();
    m_Moved = false;
}

void DrawOrder::Place(DrawList& list, const Quad& quad) {
    const bool strokes = quad.Program == Shading::Stroke;
    const int index = static_cast<int>((strokes ? list.StrokeVertices.size() : list.Vertices.size()) / 4);
    RenderPass& pass = list.Passes.back();
    // In a pass without calls this is FirstCall - 1, so the loop is skipped. Calls of earlier
    // passes are never joined.
    const int last = pass.FirstCall + pass.CallCount - 1;
    for (int call = last; call >= pass.FirstCall; --call) {
        if (CanJoin(list.Calls[call], quad)) {
            m_Moved = m_Moved || call != last;
            DrawCall& joined = list.Calls[call];
            joined.Texture = quad.Texture ? quad.Texture : joined.Texture;
            ++joined.QuadCount;
            Join(call, quad, index, strokes);
            return;
        }
        // Tested only after joining has failed: a quad may overlap the call that it joins, since
        // it is drawn after that call's other quads.
        if (Overlaps(m_Calls[call], quad.Bounds)) {
            break;
        }
    }
    list.Calls.push_back({quad.Program, quad.Texture, quad.Clip, index, 1});
    ++pass.CallCount;
    m_Calls.push_back({strokes, quad.Bounds});
    Join(static_cast<int>(m_Calls.size()) - 1, quad, index, strokes);
}

void DrawOrder::Finish(DrawList& list) {
    if (m_Moved) {
        Gather(list.Vertices, m_Vertices, list.Calls, false);
        Gather(list.StrokeVertices, m_StrokeVertices, list.Calls, true);
    }
    Clear();
}

bool DrawOrder::Overlaps(const CallRuns& call, const Rect& bounds) const {
    if (!call.Bounds.Overlaps(bounds)) {
        return false;
    }
    // Index 0 holds the bounds of plain quads and 1 those of strokes.
    const std::vector<Rect>& quads = m_Bounds[call.Strokes];
    for (int run = call.First; run != NONE; run = m_Runs[run].Next) {
        const Run& quadsInRun = m_Runs[run];
        if (quadsInRun.Bounds.Overlaps(bounds)) {
            for (int quad = quadsInRun.First; quad < quadsInRun.First + quadsInRun.Count; ++quad) {
                if (quads[quad].Overlaps(bounds)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void DrawOrder::Join(int call, const Quad& quad, int index, bool strokes) {
    m_Bounds[strokes].push_back(quad.Bounds);
    CallRuns& runs = m_Calls[call];
    runs.Bounds = Union(runs.Bounds, quad.Bounds);
    // A run of First 3 and Count 2 ends before quad 5, so quad 5 extends it, while quad 7 starts a
    // new run.
    if (runs.Last != NONE && m_Runs[runs.Last].First + m_Runs[runs.Last].Count == index) {
        Run& run = m_Runs[runs.Last];
        ++run.Count;
        run.Bounds = Union(run.Bounds, quad.Bounds);
        return;
    }
    const int added = static_cast<int>(m_Runs.size());
    m_Runs.push_back({index, 1, quad.Bounds});
    (runs.Last == NONE ? runs.First : m_Runs[runs.Last].Next) = added;
    runs.Last = added;
}

// If call 0 holds quads 0 and 2, and call 1 holds quad 1, the order becomes 0, 2, 1 and call 1's
// FirstQuad becomes 2. The runs keep the old positions, so FirstQuad can be overwritten on the
// way.
template <class V>
void DrawOrder::Gather(std::vector<V>& vertices, std::vector<V>& gathered, std::vector<DrawCall>& calls,
                       bool strokes) const {
    gathered.clear();
    for (std::size_t call = 0; call < calls.size(); ++call) {
        if (m_Calls[call].Strokes != strokes) {
            continue;
        }
        calls[call].FirstQuad = static_cast<int>(gathered.size() / 4);
        for (int run = m_Calls[call].First; run != NONE; run = m_Runs[run].Next) {
            const auto first = vertices.begin() + std::ptrdiff_t{4} * m_Runs[run].First;
            gathered.insert(gathered.end(), first, first + std::ptrdiff_t{4} * m_Runs[run].Count);
        }
    }
    std::swap(vertices, gathered);
}

} // namespace Engine
