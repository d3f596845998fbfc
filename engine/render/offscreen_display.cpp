/*
 * Draws the screen into a bitmap without a window, through an EGL context that has no surface.
 * Nothing is opened until the first capture, which builds the context and then the renderer that
 * lives in it; later captures reuse both. Each capture makes the context current, draws, and reads
 * the pixels back, in that order.
 */
#include "engine/render/offscreen_display.h"

#include "engine/core/application.h"
#include "engine/render/gl/renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// A context with no surface. The display is the process's, and stays open for whatever context comes next.
class HeadlessContext {
public:
    HeadlessContext() : m_Display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(m_Display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION);
        }
        if (m_Context == EGL_NO_CONTEXT) {
            throw DisplayError(fmt::format("OpenGL ES 3 is not available off screen (EGL error {:#x})", eglGetError()));
        }
        MakeCurrent();
    }
    ~HeadlessContext() {
        eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_Display, m_Context);
    }
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    void MakeCurrent() const { eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context); }

private:
    EGLDisplay m_Display;
    EGLContext m_Context = EGL_NO_CONTEXT;
};

} // namespace

struct OffscreenDisplay::Native {
    // Runs before the members go, so the renderer, destroyed first as the later member, still
    // finds its context current. Declaring them the other way round would break that, and would
    // build the renderer before any context.
    ~Native() { Context.MakeCurrent(); }

    HeadlessContext Context;
    Gl::Renderer Renderer;
};

OffscreenDisplay::OffscreenDisplay(float scale) : m_Scale(scale) {}

OffscreenDisplay::~OffscreenDisplay() = default;

Bitmap OffscreenDisplay::Capture() {
    if (!m_Native) {
        m_Native = std::make_unique<Native>();
    }
    m_Native->Context.MakeCurrent();
    // A logical 1920 by 1080 at scale 0.5 gives 960 by 540; neither side falls below one pixel.
    m_Native->Renderer.Draw(glm::max(Int2(glm::round(Screen::Size() * m_Scale)), 1));
    return m_Native->Renderer.Read();
}

} // namespace Engine
