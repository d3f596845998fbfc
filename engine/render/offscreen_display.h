#pragma once

#include "engine/render/display.h"

#include <memory>

namespace Engine {

/// A display that needs no desktop. It draws only when a picture is asked for, and starts OpenGL the first time.
class OffscreenDisplay final : public Display {
public:
    /// Pictures have `scale` times the size of the logical screen.
    explicit OffscreenDisplay(float scale = 0.5f);
    ~OffscreenDisplay() override;

    void Present() override {}
    /// Throws DisplayError when there is no OpenGL ES 3.
    Bitmap Capture() override;

private:
    struct Native;

    float m_Scale;
    std::unique_ptr<Native> m_Native;
};

} // namespace Engine
