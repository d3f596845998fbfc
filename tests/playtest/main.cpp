/*
 * Turns the command line into the run of one scenario and an exit status. Scenarios enter their
 * list as they are constructed, so this code names none of them. Whatever is thrown while the
 * play-test is set up, played or closed becomes one line on stderr and EXIT_FAILURE.
 */
#include "tests/playtest/playtest.h"

#include <CLI/CLI.hpp>

// NOLINTNEXTLINE(bugprone-exception-escape): only options that this program declares wrongly throw before the try
int main(int argc, char** argv) {
    // Sorted by name for the lookup, while the help text keeps the order of registration.
    std::map<std::string, const Scenario*> scenarios;
    std::string list = "Scenarios:";
    for (const Scenario* scenario : Scenario::All()) {
        scenarios[scenario->Name] = scenario;
        list += fmt::format("\n  {0:<28}{1}", scenario->Name, scenario->Description);
    }

    std::string name;
    PlaytestOptions options;
    CLI::App command("Plays Orvane on a simulated clock, as a player would.", "orvane-playtest");
    command.footer(list);
    command.add_option("scenario", name, "What to play")->required()->check(CLI::IsMember(scenarios));
    command.add_option("--shots", options.ShotsFolder, "Save a picture of every screen here")->type_name("DIR");
    command.add_option("--seed", options.Seed, "The seed of the game and of the player")->type_name("N");
    command.add_option("--count", options.Count, "How much to play")->type_name("N")->check(CLI::PositiveNumber);
    AddGameOptions(command, options.Game);
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) {
        return *status;
    }

    try {
        Playtest test(std::move(options));
        scenarios.at(name)->Play(test);
        // Inside the try, because closing the game checks its log and can still fail the scenario.
        // It also adds the last run's seconds to the figures printed next.
        test.Quit();
        fmt::print("{0} passed: {1}\n", name, test.Figures());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0} failed: {1}\n", name, error.what());
        return EXIT_FAILURE;
    }
}
