/*
 * Opens a desktop window with an OpenGL ES 3 context through SDL, turns SDL's events into calls on
 * Input and Application, and shows the logical screen in the window. The state lives in one
 * Native, which is complete once the constructor returns; failures while opening are thrown as
 * DisplayError. PollEvents drains the queue into Dispatch, which sorts events by kind. Drawing and
 * pointer handling share Letterbox, so a click lands on what is seen under it.
 */
#include "engine/render/window.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/gl/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <dlfcn.h>

namespace Engine {
namespace {

/// Of the desktop's height.
constexpr float DEFAULT_HEIGHT_SHARE = 0.9f;
/// Of the logical screen's.
constexpr float MAX_DEFAULT_SCALE = 0.5f;
constexpr int MIN_SIDE = 120;

// Two codes may share one Key, as both Enter keys do. Keys not listed are dropped by OnKey; typed
// characters arrive separately, as text events.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_f, Key::F},
    {SDLK_i, Key::I},
    {SDLK_r, Key::R},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

// Call it straight after the SDL call that failed, since SDL_GetError reports the latest error and
// another call could replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// With no working driver, Xlib would end the process with a page of its own before SDL could report the failure.
void LeaveDriverErrorsToSdl() {
    using Handler = int (*)(void*, void*);
    // Looked up by name at run time, so no Xlib header is needed and nothing happens where the
    // symbol is not found.
    if (const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"))) {
        setHandler([](void*, void*) { return 0; });
    }
    // SDL_FALSE keeps a value already set in the environment, so driver messages can still be
    // turned on from outside.
    SDL_setenv("LIBGL_DEBUG", "quiet", SDL_FALSE);
    SDL_setenv("EGL_LOG_LEVEL", "fatal", SDL_FALSE);
}

class VideoSystem {
public:
    // Hints and environment come before SDL_InitSubSystem, which reads them as it picks and starts
    // a driver. The driver hint has default priority, so SDL_VIDEODRIVER in the environment wins
    // over it.
    VideoSystem() {
        // Left to choose, SDL complains on the terminal and then settles for a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        // Without this, the click that brings the window into focus would be swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The first finger on a touch screen then arrives as the left button.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        // SDL otherwise holds the screensaver off while the program runs.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // SDL otherwise asks an X11 window manager to suspend compositing for the window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        LeaveDriverErrorsToSdl();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("there is no display to open a window on");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    // A copy would quit the subsystem a second time.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// The scale is the smaller of the two limits. Were the logical screen 1920 high, 1000 usable rows
// would give 1000 * 0.9 / 1920 = 0.469 and a window 900 high; 1200 rows would give 0.5625, cut to
// 0.5, so 960. If the bounds cannot be read, 0.5 stands.
Int2 DefaultSize() {
    SDL_Rect desktop{};
    float scale = MAX_DEFAULT_SCALE;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min(scale, desktop.h * DEFAULT_HEIGHT_SHARE / Screen::Height());
    }
    return glm::round(Screen::Size() * scale);
}

// The attributes must be set first: SDL uses them to choose the window's pixel format and later to
// create the context.
SDL_Window* OpenWindow(const std::string& title, Int2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // These are minimums, which rule out coarser formats such as 16-bit colour.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // With ALLOW_HIGHDPI the drawable may have more pixels than the window has units. Hence
    // drawing measures with PixelSize, while events are measured with SDL_GetWindowSize.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Fail("a window with OpenGL ES 3 cannot be opened");
    }
    SDL_SetWindowMinimumSize(window, MIN_SIDE, MIN_SIDE);
    return window;
}

// SDL also makes the new context current on this thread, so GL calls can follow at once. If this
// throws, Handle is already built and closes the window.
SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Fail("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(1);
    return context;
}

/// Where the logical screen appears in a window of that size.
Rect Letterbox(Int2 window) {
    // The smaller ratio makes the whole screen fit. A logical screen of 1000 by 2000 in a window
    // of 1000 by 1000 has ratios 1 and 0.5, so it is shown 500 by 1000 with its corner at (250,
    // 0).
    const Vec2 scale = Vec2(window) / Screen::Size();
    // At least one pixel a side, because MovePointer divides by this size.
    const Int2 size = glm::max(Int2(glm::round(Screen::Size() * std::min(scale.x, scale.y))), 1);
    const Int2 corner = (window - size) / 2;
    return {corner, corner + size};
}

void OnKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : KEYS) {
        // Holding Escape must not back out of one screen after another.
        if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) {
            Input::QueueKey(key);
        }
    }
}

} // namespace

struct Window::Native {
    // DefaultSize asks SDL about the desktop, which works because Video, the first member, has
    // started the subsystem by then.
    Native(const std::string& title, std::optional<Int2> size)
        : Handle(OpenWindow(title, size ? *size : DefaultSize()), SDL_DestroyWindow),
          Context(OpenContext(Handle.get()), SDL_GL_DeleteContext) {}

    Int2 PixelSize() const {
        Int2 size;
        SDL_GL_GetDrawableSize(Handle.get(), &size.x, &size.y);
        return size;
    }

    void MovePointer(int x, int y) {
        Int2 size;
        SDL_GetWindowSize(Handle.get(), &size.x, &size.y);
        const Rect view = Letterbox(size);
        // SDL counts rows from the top, the logical screen from the bottom; the halves aim at the
        // middle of a pixel. In the example at Letterbox, the event (250, 999) becomes (250.5,
        // 0.5), then (0.5, 0.5) within the view, then (1, 1) on the screen. Over the bars the
        // result lies outside the screen.
        Pointer = (Vec2(x + 0.5f, size.y - y - 0.5f) - view.Min) / view.Size() * Screen::Size();
    }

    void Dispatch(const SDL_Event& event);
    void OnButton(const SDL_MouseButtonEvent& event);
    void OnWindow(const SDL_WindowEvent& event) const;

    // The order of these members matters: they are built downwards and destroyed upwards, so the
    // renderer goes before its context, the context before the window, and the video subsystem
    // last.
    VideoSystem Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Handle;
    std::unique_ptr<void, void (*)(SDL_GLContext)> Context;
    Gl::Renderer Renderer;
    Vec2 Pointer;
};

void Window::Native::Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        OnWindow(event.window);
        break;
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y);
        Input::QueueMove(Pointer);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        OnKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
    default:
        break;
    }
}

void Window::Native::OnButton(const SDL_MouseButtonEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        // A press may come with no motion before it, so the position is taken from the button
        // event itself.
        MovePointer(event.x, event.y);
        (pressed ? Input::QueuePress : Input::QueueRelease)(Pointer);
    } else if (event.button == SDL_BUTTON_X1 && pressed) {
        Input::QueueKey(Key::Back);
    } else if (event.button == SDL_BUTTON_RIGHT && pressed) {
        Input::QueueKey(Key::SecondaryButton);
    }
}

// Focus and pause are separate: a window that loses focus but stays on the desktop is not paused.
// The release on lost focus is queued at the last known Pointer, whether or not a button is down.
void Window::Native::OnWindow(const SDL_WindowEvent& event) const {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a button that is down may go to another window.
        Input::QueueRelease(Pointer);
        Application::SetFocused(false);
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        Application::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        Application::SetPaused(false);
        break;
    default:
        break;
    }
}

Window::Window(const std::string& title, const std::optional<Int2>& size)
    : m_Native(std::make_unique<Native>(title, size)) {
    m_Native->Renderer.WarmUp();
    m_Native->Renderer.Pictures().RasterTime = RASTER_TIME;
    if (!Application::IsDeveloper()) {
        // Otherwise an input method or a keyboard on screen may come up.
        SDL_StopTextInput();
    }
}

// Defined here because unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        m_Native->Dispatch(event);
    }
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(m_Native->Handle.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Raise() {
    SDL_Window* window = m_Native->Handle.get();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(window);
    }
    SDL_RaiseWindow(window);
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL copies the pixels, so the surface may borrow them.
    auto* pixels = const_cast<std::uint8_t*>(icon.Pixels.data());
    // The rows are packed without padding, so the pitch is the width times the channels. The
    // surface does not own these pixels, and freeing it leaves the bitmap alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.Width, icon.Height, 32,
                                                              icon.Width * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(m_Native->Handle.get(), surface);
        SDL_FreeSurface(surface);
    }
}

// The size is measured anew for every frame, so resizing needs no event of its own. While the
// window is hidden this returns without a swap, and so without waiting for the monitor.
void Window::Present() {
    if (!IsVisible()) {
        return;
    }
    const Int2 size = m_Native->PixelSize();
    const Rect view = Letterbox(size);
    m_Native->Renderer.Draw(view.Size());
    m_Native->Renderer.Show(view.Min, size);
    SDL_GL_SwapWindow(m_Native->Handle.get());
}

// Draws without the raster budget of shown frames, which is put back afterwards. Nothing is
// swapped to the window, and its visibility is not asked.
Bitmap Window::Capture() {
    PictureCache& pictures = m_Native->Renderer.Pictures();
    const auto shown = std::exchange(pictures.RasterTime, {});
    m_Native->Renderer.Draw(Screen::Size());
    pictures.RasterTime = shown;
    return m_Native->Renderer.Read();
}

} // namespace Engine
