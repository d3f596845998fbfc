/*
 * Sets up the command line and runs the one command chosen on it. Parsing only records the
 * command's action in the Toolbox; RunTools calls it afterwards, once the host exists with the
 * final content folder.
 */
#include "tools/toolbox.h"

#include "app/options.h"

#include <CLI/CLI.hpp>

CLI::App& Toolbox::Add(std::string name, std::string description, Action run) {
    // The callback keeps a pointer to this Toolbox, which must therefore stay alive and in place
    // until parsing is over.
    return *m_Program.add_subcommand(std::move(name), std::move(description))->callback([this, run = std::move(run)] {
        m_Chosen = run;
    });
}

int RunTools(int argc, char** argv, std::ostream& out, std::ostream& errors) {
    HostOptions options = HostOptionsFor({});
    CLI::App program("Design-time commands for Orvane's content.", "orvane-tools");
    program.add_option("--content", options.ContentRoot, "Another content folder than the game's")
        ->check(CLI::ExistingDirectory);
    program.require_subcommand(1)->fallthrough();

    Toolbox toolbox(program, out);
    AddLevelsCommand(toolbox);
    AddImportCommand(toolbox);
    AddGeneratorCommands(toolbox);
    AddPictureCommand(toolbox);
    AddSceneTextCommands(toolbox);
    if (const std::optional<int> status = ParseCommandLine(program, argc, argv)) {
        return *status;
    }

    try {
        // Declared before the host, so it is destroyed after it and is there for the host's whole
        // life.
        const LogSink sink([&errors](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors << line << '\n';
            }
        });
        const Host host(std::move(options));
        toolbox.RunChosen();
        // Output may still sit in a buffer, and without the flush a failed write could end in a
        // success status.
        if (!out.flush()) {
            throw std::runtime_error("the output could not be written");
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        errors << "orvane-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
