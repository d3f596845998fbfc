#pragma once
// The commands of orvane-tools. A new one is a function like those at the end of this file, called from RunTools:
//
//     const auto pack = std::make_shared<std::string>();
//     toolbox.Add("levels", "Print a pack's levels", [&toolbox, pack] { ... }).add_option("pack", *pack)->required();
//
// A command runs inside a host with no scenes, so it can load assets. It fails by throwing: the message becomes the
// program's one line of complaint.

#include "engine/core/callback.h"

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

class Toolbox {
public:
    Toolbox(CLI::App& program, std::ostream& out) : Out(out), m_Program(program) {}

    /// Returns the command, to add its arguments to. They have been read by the time that `run` is called.
    CLI::App& Add(std::string name, std::string description, Engine::Action run);
    void RunChosen() const { m_Chosen(); }

    std::ostream& Out;

private:
    CLI::App& m_Program;
    Engine::Action m_Chosen;
};

/// The whole program. Returns its exit status.
int RunTools(int argc, char** argv, std::ostream& out, std::ostream& errors);

void AddLevelsCommand(Toolbox& toolbox);
void AddImportCommand(Toolbox& toolbox);
void AddGeneratorCommands(Toolbox& toolbox);
void AddPictureCommand(Toolbox& toolbox);
void AddSceneTextCommands(Toolbox& toolbox);
