#pragma once

#include "platform/storage/files.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/source_root.h"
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

/// Runs orvane-tools on a copy of the shipped content, with settings and a cache of its own.
class ShippedContentTest : public ToolsTest {
protected:
    ShippedContentTest() {
        for (const char* part : {"assets", "sheets"}) {
            std::filesystem::copy(SourceRoot() / "content" / part, Content.Path / part,
                                  std::filesystem::copy_options::recursive);
        }
    }

    std::string Read(const std::filesystem::path& file) const {
        return Platform::DiskFiles().Read(Content.Path / file).value_or("");
    }
    void Write(const std::filesystem::path& file, std::string_view text) const {
        Platform::DiskFiles().Replace(Content.Path / file, text);
    }
    /// The settings that the game and the tools read.
    void SetSettings(std::string_view json) const {
        Platform::DiskFiles().Replace(Home.Path / "config/orvane/settings.json", json);
    }

    TempFolder Home;
    ScopedVariable Config{"XDG_CONFIG_HOME", (Home.Path / "config").string()};
    ScopedVariable Cache{"XDG_CACHE_HOME", (Home.Path / "cache").string()};
};
