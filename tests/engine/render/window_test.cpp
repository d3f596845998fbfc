// A real window on an X server of the test's own, worked from outside as a player would.

#include "engine/render/offscreen_display.h"
#include "engine/render/window.h"
#include "tests/engine/render/render_test.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

/// SDL keeps one connection to the desktop's message bus until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

namespace {

using namespace std::chrono_literals;

/// Sets a variable of the environment, or removes it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_Name(name) {
        if (const char* before = std::getenv(name)) {
            m_Before = before;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(m_Before); }

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(m_Name, value->c_str(), 1) : unsetenv(m_Name); }

    const char* m_Name;
    std::optional<std::string> m_Before;
};

class XServer {
public:
    XServer() {
        int ready[2];
        m_Process = pipe(ready) == 0 ? fork() : -1;
        if (m_Process < 0) {
            throw std::system_error(errno, std::generic_category(), "starting Xvfb");
        }
        if (m_Process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ready[1], STDOUT_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24", nullptr);
            _exit(1);
        }
        close(ready[1]);
        for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';) {
            Name += digit;
        }
        close(ready[0]);
    }
    ~XServer() {
        kill(m_Process, SIGTERM);
        waitpid(m_Process, nullptr, 0);
    }

    std::string Name = ":";

private:
    pid_t m_Process = 0;
};

class RealWindow : public RenderTest {
protected:
    static void Run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
    static void Do(std::string_view actions) { Run(fmt::format("xdotool search --name Lantern {}", actions)); }

    /// What the X server shows at a point of the window, from its top-left corner.
    Color Shown(int x, int y) const {
        const std::string file = m_Folder.Path / "window.png";
        Run(fmt::format("xwd -silent -nobdrs -name Lantern | convert xwd:- {}", file));
        std::ifstream png(file, std::ios::binary);
        return Bitmap::Decode(std::string(std::istreambuf_iterator<char>(png), {})).value().At(x, y);
    }

    bool PlayUntil(Window& window, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            window.PollEvents();
            Step();
            window.Present();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

private:
    TempFolder m_Folder;
    ScopedVariable m_NoDriver{"SDL_VIDEODRIVER", std::nullopt};
    ScopedVariable m_NoWayland{"WAYLAND_DISPLAY", std::nullopt};
};

TEST_F(RealWindow, ShowsTheScreenCentredAndPassesOnThePlayer) {
    // Keeps Mesa loaded once the window has closed; the leak checker would otherwise take its globals for leaks.
    OffscreenDisplay().Capture();
    const XServer server;
    const ScopedVariable display("DISPLAY", server.Name);
    Window window("Lantern", Int2(216, 468));
    Object& lamp = Overlay().With<Image>({.Color = BLUE}).Child("Lamp", At({200, 2000}, {200, 200}));
    Image& face = lamp.Add<Image>({.Color = RED});
    lamp.Add<Button>().OnClick.Add([&] { face.Color = GREEN; });

    // Three tenths of the logical size, with 238 pixels of black on either side.
    Do("windowmove 0 0 windowsize 800 702 windowfocus");
    ASSERT_TRUE(PlayUntil(window, [&] { return Shown(298, 102) == RED; }));
    EXPECT_EQ(Shown(237, 350), Color::BLACK);
    EXPECT_EQ(Shown(238, 350), BLUE);

    Do("mousemove 298 102 click --window 0 1");
    EXPECT_TRUE(PlayUntil(window, [&] { return Shown(298, 102) == GREEN; }));
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(200, 2000)), 4);

    for (const char* back : {"xdotool key f space Escape", "xdotool click 8"}) {
        Run(back);
        EXPECT_TRUE(PlayUntil(window, [] {
            EXPECT_FALSE(Input::KeyPressed(Key::F) || !Input::TypedText().empty());
            return Input::KeyPressed(Key::Back);
        })) << back;
    }

    bool paused = false;
    Application::OnPause.Add([&](bool isPaused) { paused = isPaused; });
    Do("windowunmap");
    EXPECT_TRUE(PlayUntil(window, [&] { return paused && !window.IsVisible(); }));
    Do("windowmap");
    EXPECT_TRUE(PlayUntil(window, [&] { return !paused && window.IsVisible(); }));
}

TEST_F(RealWindow, SaysSoWhenThereIsNoDisplay) {
    const ScopedVariable display("DISPLAY", std::nullopt);
    EXPECT_THAT([] { Window window("Lantern"); },
                testing::ThrowsMessage<DisplayError>(testing::HasSubstr("no display")));
}

} // namespace
