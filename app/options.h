#pragma once
// The game's command line, which the play-test program shares.

#include "engine/core/host.h"
#include "platform/desktop.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

struct GameOptions {
    Platform::DesktopOptions Desktop;
    /// The address that the game was opened with.
    std::string Url;
    std::string Scene;
    std::optional<Int2> WindowSize;
    bool Tablet = false;
    bool Developer = false;
};

void AddGameOptions(CLI::App& command, GameOptions& options);

/// Gives the exit status when the program should end here: after --help, or after one line about bad input.
std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv);

/// The folder above the program's bin folder, which holds its content and icons under share/, in the build tree as in
/// an installation.
std::filesystem::path InstallPrefix();

/// A run on the system's clock with a fresh seed, and with the content that was installed beside the program.
HostOptions HostOptionsFor(const GameOptions& options);
