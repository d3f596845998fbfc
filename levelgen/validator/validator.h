#pragma once
// A designer's check of the stored seeds in the running game: the key V starts every level of the list in turn, as a
// player's tap would, and looks at what comes up. It reports through the log. `orvane-tools validate` needs no window.

#include "gameplay/content/grid_data.h"

namespace Orvane::LevelGenerator {

class Worker;

class Validator : public Component {
public:
    static constexpr const char* INFINITE_PACKAGE_KEY = "Infinite_1";

    /// Replaces a run that is under way: the generator makes one level at a time.
    void Begin();
    Routine StartValidation();
    /// Checks the board on screen, and its solution.
    Routine ValidateLevel(int levelNumber, Action onComplete);
    bool TraverseSolution(int levelNumber, const std::vector<Path>& solution);
    static void LoadLevel(int levelNumber);

    static Worker* LevelGenerator();
    static const std::vector<Path>& Solution();

    /// Set by the first error and never cleared: it ends this run and every later one.
    bool Error = false;
    /// Shows the latest result, when there is one.
    Ref<Text> Status;

private:
    void OnEnable() override;
    void Update() override;

    void Log(std::string_view message);
    void LogError(std::string_view message);
    /// An error line that, unlike LogError, lets the run go on.
    void Report(std::string_view message);

    RoutineHandle m_Run;
    std::optional<int> m_Delivered;
    std::optional<int> m_Missed;
};

/// The validator, with a button that starts it and a line that shows how far it is.
Validator& BuildValidator(Object& parent);

} // namespace Orvane::LevelGenerator
