#pragma once
// Turns the scenes, as they stand, into a draw list. It needs no GPU, and changes nothing that the game can see.
// A list carries each picture's pixels only the first time, so one batcher feeds one renderer.

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/picture_cache.h"
#include "engine/ui/showing.h"

#include <vector>

namespace Engine {

class MeshWriter;

class Batcher {
public:
    /// For a screen of that many real pixels. The list is good until the next call.
    const DrawList& Build(Int2 screenSize);

    const PictureCache& Pictures() const { return m_Pictures; }
    PictureCache& Pictures() { return m_Pictures; }

private:
    static constexpr int NONE = -1;

    /// What an object takes over from those above it.
    struct Inherited {
        Engine::Showing Showing;
        float Alpha = 1;
        int Mask = NONE;
    };
    struct Item {
        Engine::Graphic* Graphic;
        Inherited From;
    };
    struct MaskNode {
        const Engine::Mask* Mask;
        int Outer;
    };

    void Gather(const Object& object, Inherited inherited);
    void WriteCamera(MeshWriter& mesh, const Camera& camera, RenderPass pass);
    /// No camera stands for the overlay.
    void WritePass(MeshWriter& mesh, const Camera* camera, const RenderPass& pass);
    int ClipOf(int mask, const Affine& worldToPixels);

    DrawList m_List;
    DrawOrder m_Order;
    PictureCache m_Pictures;
    std::vector<Item> m_Items;
    std::vector<MaskNode> m_Masks;
    std::vector<int> m_MaskClips; ///< in the pass being written: no mask's clip, and then each mask's
};

} // namespace Engine
