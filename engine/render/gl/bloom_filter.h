#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"

#include <optional>

namespace Engine::Gl {

/// Picks out what is bright in a small copy of the frame, blurs it, and adds it back.
class BloomFilter {
public:
    BloomFilter();

    void Apply(Surface& frame, const BloomSettings& settings);

private:
    Program m_Extract;
    Program m_Blur;
    Program m_Add;
    std::optional<Surface> m_Bright;
    std::optional<Surface> m_HalfBlurred;
};

} // namespace Engine::Gl
