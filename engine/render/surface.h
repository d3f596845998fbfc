#pragma once
// Between SDL's surfaces and bitmaps.

#include "engine/render/bitmap.h"

#include <SDL_surface.h>

#include <memory>

namespace Engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Empty for no surface.
Bitmap ToBitmap(SurfacePtr surface);

} // namespace Engine
