#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/window.h"
#include "flow/data/persistent_data.h"
#include "platform/device/haptics.h"
#include "platform/device/screen_sleep.h"
#include "platform/storage/files.h"
#include "services/ads/desktop_ads.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

/// The size that desktops show in a task switcher.
constexpr const char* WINDOW_ICON = "share/icons/hicolor/128x128/apps/orvane.png";

/// Enough for the music and the saves of a game that nobody is looking at.
constexpr int HIDDEN_FRAME_RATE = 10;

/// An installation may hold links, which the game's reads of player data do not follow; empty when it is not there.
std::string ReadInstalled(const std::filesystem::path& file) {
    try {
        return Platform::DiskFiles().Read(Platform::FollowLink(file)).value_or("");
    } catch (const Platform::FileError& failure) {
        Log::Warning("{0}", failure.what());
        return {};
    }
}

void RunFrames(Host& host, Window& window) {
    auto previous = SteadyClock::now();
    auto due = previous;
    while (!Application::IsQuitting()) {
        window.PollEvents();
        const auto now = SteadyClock::now();
        host.Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        const int rate = window.IsVisible() ? std::max(*Application::TargetFrameRate, 1) : HIDDEN_FRAME_RATE;
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, now);
        std::this_thread::sleep_until(due);
    }
}

void Play(const GameOptions& options) {
    Host host(HostOptionsFor(options));
    Platform::Desktop::Install(options.Desktop);
    Platform::AdMediation::Install<DesktopAds>(DesktopAds::Pace::Free);
    // The window comes up first, so that the player sees it while the content loads.
    Window window(Application::ProductName(), options.WindowSize);
    if (const std::optional<Bitmap> icon = Bitmap::Decode(ReadInstalled(InstallPrefix() / WINDOW_ICON))) {
        window.SetIcon(*icon);
    }
    StartGame(options);
    const std::unique_ptr<AudioDevice> speakers = AudioDevice::Open();
    Platform::Haptics::Install<Platform::ControllerHaptics>();
    Platform::ScreenSleep::Install<Platform::DesktopScreenSleep>();
    host.Display = &window;
    // As a phone brings forward the game that a link opens.
    Subscription raise =
        Platform::DeepLinks::Current().OnDeepLinkActivated.Add([&window](const std::string&) { window.Raise(); });
    RunFrames(host, window);
    raise.Cancel();
    host.Shutdown();
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only options that this program declares wrongly throw before the try
int main(int argc, char** argv) {
    GameOptions options;
    CLI::App command("Orvane: draw one line of light, and wake the valley.", "orvane");
    command.add_option("url", options.Url, "An orvane:// address to open")
        ->type_name("URL")
        ->check(Platform::WhyNotAGameLink);
    AddGameOptions(command, options);
    command.footer(fmt::format("Scenes for designers, for --scene; the first two switch on the developer's keys:\n"
                               "  {0:<16}cells, backdrops, moods and dialogue ids\n"
                               "  {1:<16}the stored levels of infinite mode; V checks each in turn\n"
                               "  {2:<16}the first story's first level, alone",
                               PersistentData::EDITOR_SCENE_NAME, PersistentData::LEVEL_GENERATOR_SCENE_NAME,
                               PersistentData::PLAYGROUND_SCENE_NAME));
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) {
        return *status;
    }
    // A game that already holds the data folder takes the link itself.
    if (!options.Url.empty() && Platform::LinkInbox::Send(Platform::DataFolderOf(options.Desktop), options.Url)) {
        return EXIT_SUCCESS;
    }
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvane: {0}\n", Engine::Log::OneLine(error.what()));
        return EXIT_FAILURE;
    }
}
