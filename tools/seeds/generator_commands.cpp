/*
 * Registers three commands with the toolbox: one answers level requests from the standard input,
 * one searches out the seeds of infinite mode and replaces their stored list, and one checks that
 * list. Writing and checking name their list by the same pack key, so the check reads the file
 * that the search wrote. Faults leave as exceptions, after whatever has already been printed.
 */
#include "tools/seeds/generator_commands.h"

#include "flow/progress/infinite_level_model.h"
#include "platform/storage/files.h"
#include "tools/seeds/seed_search.h"
#include "tools/toolbox.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Orvane::LevelGenerator;

namespace {

constexpr int STORED_LEVELS = 5000;
constexpr int PROGRESS_STEP = 250;

struct Request {
    int Seed = 0;
    int PathFill = 0;
    int NodeFill = 0;
    float StraightLineProbability = 1;
    GeneratorParameters Parameters;

    RECORD_FIELDS(Seed, PathFill, NodeFill, StraightLineProbability, Parameters)
};

std::string Answer(const Request& request) {
    // Each request gets a draft of its own, so an answer depends on that request alone.
    Draft draft({{request.PathFill, request.NodeFill, request.StraightLineProbability}, request.Parameters});
    return draft.Attempt(request.Seed) ? Json::Write(draft.Export()) : "null";
}

void WriteSeeds(std::ostream& out) {
    const SeedList list(InfiniteLevelModel::INFINITE_PACKAGE_KEY);
    SeedSearch search(list);
    std::string text;
    // The text grows in memory and replaces the file only after the last level, so a search that
    // throws leaves the old list in place.
    for (int level = 0; level < STORED_LEVELS; ++level) {
        text += fmt::format("{0},{1}\n", level, search.Next());
        // Levels count from 0, so the first report comes after level 249 and reads "250 of 5000
        // levels".
        if ((level + 1) % PROGRESS_STEP == 0) {
            out << fmt::format("{0} of {1} levels, {2} seeds tried", level + 1, STORED_LEVELS, search.Attempts())
                << std::endl;
        }
    }
    const std::filesystem::path file = Application::ContentRoot() / list.File();
    std::filesystem::create_directories(file.parent_path());
    Platform::DiskFiles().Replace(file, text);
    out << "Wrote " << list.File() << '\n';
}

void Validate(std::ostream& out) {
    const SeedList list(InfiniteLevelModel::INFINITE_PACKAGE_KEY);
    const std::vector<std::string> faults = list.Faults();
    for (const std::string& fault : faults) {
        out << fault << '\n';
    }
    // Thrown only after the loop, so one run prints every fault and the message needs just their
    // number.
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("faults in {0}: {1}", list.File(), faults.size()));
    }
    out << fmt::format("All {0} levels can be won with three stars, and no two are alike\n", list.Seeds().size());
}

} // namespace

void AnswerRequests(std::istream& requests, std::ostream& out) {
    int number = 1;
    for (std::string line; std::getline(requests, line); ++number) {
        if (line.find_first_not_of(" \t\r") == line.npos) {
            continue;
        }
        // A bad line ends the whole run; the answers before it have already gone out.
        try {
            // Flushed, for a caller that waits for each answer before it asks again.
            out << Answer(Json::Read<Request>(line)) << std::endl;
        } catch (const JsonError& error) {
            throw std::runtime_error(fmt::format("line {0} is no request: {1}", number, error.what()));
        }
    }
}

void AddGeneratorCommands(Toolbox& toolbox) {
    toolbox
        .Add("generate", "Make one attempt at a level for each line of JSON on the standard input",
             [&toolbox] { AnswerRequests(std::cin, toolbox.Out); })
        .footer(R"(A request: {"Seed":1,"PathFill":22,"NodeFill":40,"StraightLineProbability":0.8,)"
                R"("Parameters":{"IterationsCap":200,"MechanicsToUse":[3,7,14,19]}})");
    toolbox.Add("seeds", "Find the seeds of infinite mode anew, and write their list",
                [&toolbox] { WriteSeeds(toolbox.Out); });
    toolbox.Add("validate", "Check every stored seed of infinite mode", [&toolbox] { Validate(toolbox.Out); });
}
