#pragma once

#include "tests/support/stage.h"
#include "tools/toolbox.h"

#include <gtest/gtest.h>

#include <sstream>

/// Runs orvane-tools on a content folder of its own.
class ToolsTest : public testing::Test {
protected:
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"orvane-tools", "--content", Content.Path});
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        Out.str("");
        Errors.str("");
        return RunTools(static_cast<int>(argv.size()), argv.data(), Out, Errors);
    }

    TempFolder Content;
    std::ostringstream Out;
    std::ostringstream Errors;
};
