/*
 * Plays through the stored list and checks what the generator delivers. StartValidation loads a
 * level through the game, waits until one of the worker's events names that level, compares the
 * seed used with the stored one, and has ValidateLevel examine the live grid and the solution. The
 * event handlers and the routine meet only in m_Delivered and m_Missed. The Error flag, set by
 * LogError, ends the loop before its next level.
 */
#include "levelgen/validator/validator.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "gameplay/grid/grid_manager.h"
#include "levelgen/generator/worker.h"
#include "levelgen/seeds/seeder.h"
#include "levelgen/validator/playability.h"

namespace Orvane::LevelGenerator {
namespace {

std::string Signed(std::string_view message) {
    return fmt::format("<Orvane.LevelGenerator.Validator>: {0}", message);
}

} // namespace

void Validator::OnEnable() {
    Listen(LevelGenerator()->GameplayLoaded, [this](auto&, auto&, int levelID, auto&) { m_Delivered = levelID; });
    Listen(LevelGenerator()->GaveUp, [this](int levelID) { m_Missed = levelID; });
}

void Validator::Update() {
    if (Input::TypedText().find_first_of("vV") != std::string::npos) {
        Begin();
    }
}

void Validator::Begin() {
    // The old run must stop first, as both would reset and wait on the same two members.
    m_Run.Stop();
    m_Run = StartRoutine(StartValidation());
}

Routine Validator::StartValidation() {
    const std::string list = fmt::format("{0}_Seeds", INFINITE_PACKAGE_KEY);
    // The last line feed adds one to the count, so 100 ended lines give 100 levels. A missing list
    // gives -1, and the loop does not run.
    const int levels = Seeder::GetLineCount(list) - 1;
    for (int level = 0; level < levels && !Error; ++level) {
        co_await EndOfFrame();
        // Cleared before the load: a value left by an earlier run that stopped at this same level
        // would otherwise end the wait at once, with the old board still on screen.
        m_Delivered.reset();
        m_Missed.reset();
        LoadLevel(level);
        // Until then, the board on screen is that of the level before.
        co_await Until([this, level] { return m_Delivered == level || m_Missed == level; });
        // Reported without setting Error, so that the run goes on to the next level.
        if (m_Delivered != level) {
            Report(fmt::format("No level was made for level {0}", level + 1));
            continue;
        }

        // The generator covers for a bad seed with a good one, whose level would pass every other check.
        const int stored = Seeder::GetFromFile(level, list);
        // A difference means that the stored seed is absent or was refused. The level is still
        // checked below, and then the loop ends.
        if (stored != LevelGenerator()->Seed()) {
            LogError(fmt::format("There's no playable seed stored for level {0}", level + 1));
        }
        const Action report = [this, level] { Log(fmt::format("Validation completed for level {0}", level + 1)); };
        co_await ValidateLevel(level, report);
    }
}

Routine Validator::ValidateLevel(int levelNumber, Action onComplete) {
    co_await Until([] { return !GridManager::Instance()->NodeGrid->Nodes().empty(); });
    co_await EndOfFrame();

    // Built from the nodes in the scene, not from the generated record, so it shows what loading
    // made of the level.
    const GridData grid(*GridManager::Instance()->NodeGrid);
    for (const NodeData& cell : grid.NodeData) {
        if (cell.Type == NodeType::Start) {
            Engine::Log::Info(Signed("Start node found!"));
        } else if (cell.Type == NodeType::End) {
            Engine::Log::Info(Signed("end node found!"));
        }
    }
    for (const std::string& fault : BoardFaults(levelNumber, grid)) {
        LogError(fault);
    }
    TraverseSolution(levelNumber, Solution());
    // Called whether or not faults were found. Log leaves the status line alone once Error is set,
    // so the completion message does not hide the fault.
    onComplete();
}

bool Validator::TraverseSolution(int levelNumber, const std::vector<Path>& solution) {
    const std::optional<std::string> fault = SolutionFault(levelNumber, solution);
    if (fault) {
        LogError(*fault);
    }
    return !fault;
}

void Validator::LoadLevel(int levelNumber) {
    GameManager::Instance()->LoadGameplay({INFINITE_PACKAGE_KEY, levelNumber});
}

Worker* Validator::LevelGenerator() {
    return Worker::Instance();
}

const std::vector<Path>& Validator::Solution() {
    // Gives the returned reference something lasting to refer to when no level is loaded.
    static const std::vector<Path> NONE;
    const GameplayData* level = PersistentData::GameplayData();
    return level ? level->GuideData.Solution : NONE;
}

void Validator::Log(std::string_view message) {
    Engine::Log::Info(Signed(message));
    if (Status && !Error) {
        Status->Content = message;
    }
}

void Validator::LogError(std::string_view message) {
    // Must come before the flag is set, as Report writes to the status line only while Error is
    // false. The first error's text thus stays on screen.
    Report(message);
    Error = true;
}

void Validator::Report(std::string_view message) {
    Engine::Log::Error(Signed(message));
    if (Status && !Error) {
        Status->Content = message;
    }
}

} // namespace Orvane::LevelGenerator
