#pragma once

#include "engine/render/bitmap.h"

#include <stdexcept>

namespace Engine {

/// Nothing can be shown on this machine. The message is one line, fit for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
