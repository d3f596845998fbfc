#pragma once
// A play-test runs the shipped game on a simulated clock and acts only as a player can: pointer and back key in, what
// is on screen and on disk out. It may look up where things are, but never calls a controller to move on.
//
//     const Scenario TUTORIAL("tutorial", "Plays the tutorial", [](Playtest& test) {
//         test.Start();
//         test.TapOn("Play");
//         ...
//
// Whatever goes wrong throws, and fails the scenario.

#include "app/options.h"
#include "tests/support/stage.h"

struct PlaytestOptions {
    GameOptions Game;
    std::filesystem::path ShotsFolder;
    std::uint64_t Seed = 1;
    std::optional<int> Count;
    /// Frames as real time passes, for a benchmark of them; otherwise they take no time, and wait for the work
    /// beside them.
    bool Paced = false;
};

class Playtest {
public:
    static constexpr double PATIENCE = 20;

    explicit Playtest(PlaytestOptions options);

    /// Starts the game as Options stand now. `prepare` runs once the platform is installed and before the first scene:
    /// the place to swap a service or to store a prepared save.
    void Start(const Action& prepare = {});
    /// Ends the run, as closing the window does, and checks its log. The wall clock goes on in the next run.
    void Quit();
    Stage& Game();
    Stage* operator->() { return &Game(); }

    void Expect(bool holds, std::string_view what);
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double timeout = PATIENCE);
    /// Error lines that contain this are no failure.
    void AllowError(std::string text) { m_AllowedErrors.push_back(std::move(text)); }
    void CheckLog();

    /// Whether a press on the middle of the object would reach it, or something below it in the tree.
    static bool CanPress(const Object& object);
    /// An object that can be pressed, by its name or the end of its path ("Card/Close"); none when there is none.
    static Object* FindPressable(std::string_view name);
    /// Waits until there is such an object and it has come to rest, and taps it.
    void TapOn(std::string_view name);
    /// Whether some text that contains this is on screen.
    static bool Shows(std::string_view text);
    /// Whether the picture or text is on screen, and opaque enough to make out.
    static bool IsSeen(const Graphic& graphic);

    /// Saves a numbered picture of the screen, when pictures were asked for.
    void Shot(std::string_view name);
    /// Adds to one of the figures of the last line.
    void Tally(std::string_view figure, int amount = 1);
    std::string Figures() const;

    PlaytestOptions Options;
    /// Holds the data folder, unless another was asked for, and whatever else a scenario needs.
    const TempFolder Scratch;

private:
    std::optional<Stage> m_Stage;
    WallTime m_Date;
    double m_SecondsPlayed = 0;
    int m_Shots = 0;
    // The story reports a level without lines, and every infinite level, as an error: silence is content there.
    std::vector<std::string> m_AllowedErrors{"No dialogues for "};
    std::vector<std::pair<std::string, int>> m_Figures;
};

/// Defining one at namespace scope adds it to the program.
struct Scenario {
    Scenario(std::string name, std::string description, std::function<void(Playtest&)> play);

    static std::vector<const Scenario*>& All();

    const std::string Name;
    const std::string Description;
    const std::function<void(Playtest&)> Play;
};
