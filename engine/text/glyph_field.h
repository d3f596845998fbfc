#pragma once
// Glyphs as signed distance fields, which stay sharp when they are scaled or turned. Each is made when it is first
// drawn and kept until the program ends.

#include "engine/render/mesh_writer.h"
#include "engine/text/typeface.h"

namespace Engine {

struct GlyphField {
    /// `size` is the em in the text's own units; large text gets finer fields.
    static const GlyphField& Of(const Typeface& face, unsigned glyph, float size);

    /// A glyph without ink has no texels.
    GlyphImage Image;
    /// What the image covers, in ems from the glyph's origin.
    Rect Bounds;
};

} // namespace Engine
