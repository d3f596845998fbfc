#pragma once
// Decides which draw call each quad of a pass goes into. A quad joins the last call where it can; where it cannot, it
// joins the latest call before that one that it can join, as long as it overlaps nothing that the calls in between
// draw. So like joins like across draws that are independent, while of two quads that share a pixel the later one is
// still drawn over the earlier.

#include "engine/render/draw_list.h"

#include <array>
#include <vector>

namespace Engine {

class DrawOrder {
public:
    /// What a quad asks of its call.
    struct Quad {
        /// Its own kind, and the program that it would have in a call of its own.
        Shading Kind = Shading::Flat;
        Shading Program = Shading::Mixed;
        Engine::Texture* Texture = nullptr;
        int Clip = 0;
        /// Every pixel that it may touch.
        Rect Bounds;
    };

    /// Forgets the last frame.
    void Clear();
    /// For the quad that is about to be added at the end of the vertices of its program's kind.
    void Place(DrawList& list, const Quad& quad);
    /// Gathers each call's quads, which lie apart where one joined an earlier call, in the order of the calls.
    void Finish(DrawList& list);

private:
    static constexpr int NONE = -1;

    /// Quads that follow one another in the vertices and in their call.
    struct Run {
        int First = 0;
        int Count = 0;
        Rect Bounds;
        /// The next run of the call.
        int Next = NONE;
    };
    struct CallRuns {
        bool Strokes = false;
        Rect Bounds;
        int First = NONE;
        int Last = NONE;
    };

    bool Overlaps(const CallRuns& call, const Rect& bounds) const;
    void Join(int call, const Quad& quad, int index, bool strokes);
    template <class V>
    void Gather(std::vector<V>& vertices, std::vector<V>& gathered, std::vector<DrawCall>& calls, bool strokes) const;

    /// For each kind of vertices, the bounds of each quad.
    std::array<std::vector<Rect>, 2> m_Bounds;
    std::vector<Run> m_Runs;
    std::vector<CallRuns> m_Calls; ///< one for each of the list's calls
    bool m_Moved = false;
    std::vector<Vertex> m_Vertices;             ///< gathered; a member only to keep its memory
    std::vector<StrokeVertex> m_StrokeVertices; ///< gathered; a member only to keep its memory
};

} // namespace Engine
