#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

/// Where the host's frames go: a window, or nowhere until a picture is wanted.
class Display {
public:
    virtual ~Display() = default;

    /// Called once a frame, after layout. It may draw nothing.
    virtual void Present() = 0;
    /// Draws the scenes as they are now.
    virtual Bitmap Capture() = 0;
};

} // namespace Engine
