/*
 * Declares the command line, parses it and turns the result into the host's options.
 * AddGameOptions ties the options to the fields of one GameOptions, which ParseCommandLine then
 * fills, so HostOptionsFor must be called after the parse. Bad input travels as the parser's own
 * exceptions and ends as an exit status.
 */
#include "app/options.h"

#include "flow/data/persistent_data.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

constexpr int SMALLEST_WINDOW = 64;
constexpr int LARGEST_WINDOW = 8192;
constexpr float PHONE_DPI = 400;
constexpr float TABLET_DPI = 264;

Int2 ParseWindowSize(const std::string& text) {
    Int2 size;
    char rest = 0;
    // The trailing %c catches leftovers: "540x1170" fills two fields and passes, "540x1170p" fills
    // three and is refused. Five characters a number keep the values well within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // Clamping changes a size that is out of range: 50x800 becomes 64x800, differs, and is
    // refused.
    if (!parsed || size != glm::clamp(size, SMALLEST_WINDOW, LARGEST_WINDOW)) {
        throw CLI::ValidationError("--window", fmt::format("give a width and a height from {0} to {1}, like 540x1170",
                                                           SMALLEST_WINDOW, LARGEST_WINDOW));
    }
    return size;
}

} // namespace

// The command keeps references to the fields of options, which must therefore outlive the parse.
void AddGameOptions(CLI::App& command, GameOptions& options) {
    Platform::DesktopOptions& desktop = options.Desktop;
    command.add_option("--data-dir", desktop.DataFolder, "Where the player's data is kept")->type_name("DIR");
    command.add_option("--cloud-dir", desktop.CloudFolder, "The folder that stands for the cloud")->type_name("DIR");
    command.add_option("--remote-config", desktop.RemoteConfig, "Where to fetch tuning values")->type_name("URL|FILE");
    // A ValidationError thrown in here is a ParseError too, so ParseCommandLine reports it like
    // other bad input.
    const auto setWindow = [&options](const std::string& text) { options.WindowSize = ParseWindowSize(text); };
    command.add_option_function<std::string>("--window", setWindow, "The window's size")->type_name("WxH");
    command.add_flag("--tablet", options.Tablet, "Lay the game out for a tablet");
    command.add_flag("--developer", options.Developer, "Switch on the developer's keys and tools");
    command.add_option("--scene", options.Scene, "Begin with this scene")->type_name("NAME");
    command.add_flag("--verbose", desktop.Verbose, "Print the log");
}

std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return fmt::format("{0}: {1}\n", failed->get_name(), error.what());
    });
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the failure line. Help arrives as an exception with code 0 and
        // gives success; the parser's various error codes all become 2.
        return command.exit(error) == 0 ? EXIT_SUCCESS : 2;
    }
}

std::filesystem::path InstallPrefix() {
    // Resolves the link to the running program, then drops the file name and its folder:
    // /usr/bin/game gives /usr. Throws if the link can't be resolved.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

// The tablet flag changes screen size and density together. Either keyboard-driven scene switches
// on the developer's keys even without --developer.
HostOptions HostOptionsFor(const GameOptions& options) {
    return {.ProductName = "Orvane",
            .Version = ORVANE_VERSION,
            .ContentRoot = InstallPrefix() / "share/orvane/content",
            .ScreenSize = options.Tablet ? TABLET_SCREEN : PHONE_SCREEN,
            .Dpi = options.Tablet ? TABLET_DPI : PHONE_DPI,
            // The editor and the validator are worked with the keyboard.
            .Developer = options.Developer || options.Scene == PersistentData::EDITOR_SCENE_NAME ||
                         options.Scene == PersistentData::LEVEL_GENERATOR_SCENE_NAME,
            .Seed = std::random_device()()};
}
