#pragma once
// The desktop window. It shows the logical screen scaled and centred at its own resolution, and passes what the
// player does on to Input and Application. Make it after the Host and set Host::Display to it; then, each frame:
//
//     window.PollEvents();
//     host.Step(elapsed);

#include "engine/render/display.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Window final : public Display {
public:
    /// What a shown frame may spend rasterising new drawings; the rest come in over the next frames.
    static constexpr std::chrono::microseconds RASTER_TIME{4000};

    /// Without a size, the window is as large as suits the desktop, in the shape of the logical screen.
    /// Throws DisplayError when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title, const std::optional<Int2>& size = std::nullopt);
    ~Window() override;

    void PollEvents();
    /// False while hidden or minimised, when Present draws nothing.
    bool IsVisible() const;
    /// Brings the window to the front, restored if it was minimised.
    void Raise();
    /// What the desktop shows for the window in its title bar and task switcher.
    void SetIcon(const Bitmap& icon);

    /// Waits for the monitor where the driver can, but the caller still has to keep to the frame rate.
    void Present() override;
    /// At the size of the logical screen, whatever the size of the window.
    Bitmap Capture() override;

private:
    struct Native;

    std::unique_ptr<Native> m_Native;
};

} // namespace Engine
