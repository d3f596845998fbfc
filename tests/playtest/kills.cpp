// The game program itself, in a window of an X server of its own, played from outside and killed at random moments.
// Each start must come up, and must have every level that was finished long enough before the last kill. What was
// finished, and when, is read from the play metrics as they are written.

#include "flow/progress/level_packs_model.h"
#include "tests/playtest/steps.h"
#include "tests/support/x_server.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int DEFAULT_KILLS = 3;
/// A level finished this long before a kill must have been kept.
constexpr auto SAFE_AGE = 2s;
/// The longest that a run lasts before it is killed.
constexpr double LONGEST_RUN = 12;
constexpr double LONGEST_PAUSE = 0.5;
constexpr auto WINDOW_PATIENCE = 20s;
constexpr Int2 WINDOW{540, 1170};
constexpr std::string_view SCREEN = "720x1280x24";
constexpr std::string_view PLAY_METRICS = "play-metrics.jsonl";
constexpr std::string_view LOG = "orvane.log";
/// Where a line of the log gives its level, after the date and the time.
constexpr std::size_t LEVEL_AT = 24;
/// The story reports a level without lines as an error: silence is content there.
constexpr std::string_view EXPECTED_ERROR = "No dialogues for ";

/// Where the buttons that lead on tend to be, as shares of the window: the consent's Play, a dialogue's "See all",
/// the middle of the screen, and the row of buttons at the foot of a result.
constexpr std::array<Vec2, 6> WAYS_ON{
    {{0.5f, 0.78f}, {0.83f, 0.053f}, {0.5f, 0.5f}, {0.5f, 0.86f}, {0.5f, 0.92f}, {0.3f, 0.86f}}};

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Copies the files and folders, and leaves out sockets and the like.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), target);
        }
    }
}

/// One line of a program's output, or empty.
std::string Output(const std::string& command) {
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (int c = 0; (c = std::fgetc(pipe)) != EOF && c != '\n';) {
            line += static_cast<char>(c);
        }
        pclose(pipe);
    }
    return line;
}

/// The game program, started with its own data folder, for as long as this lives.
class GameProcess {
public:
    GameProcess(const fs::path& dataFolder, const fs::path& output) {
        const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "orvane";
        const std::string folder = dataFolder.string();
        std::vector<std::string> arguments{program.string(), "--developer", "--data-dir",
                                           folder,           "--window",    fmt::format("{0}x{1}", WINDOW.x, WINDOW.y)};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawn(&m_Process, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed) {
            throw std::system_error(failed, std::generic_category(), "starting " + program.string());
        }
    }
    ~GameProcess() { Kill(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// The wait status, once the program has ended.
    std::optional<int> Ended() {
        int status = 0;
        if (m_Process > 0 && waitpid(m_Process, &status, WNOHANG) == m_Process) {
            m_Process = 0;
            m_Status = status;
        }
        return m_Status;
    }

    void Kill() {
        if (m_Process > 0) {
            kill(m_Process, SIGKILL);
            waitpid(m_Process, nullptr, 0);
            m_Process = 0;
        }
    }

    /// The window's id, once it is up.
    const std::string& Window() {
        if (m_Window.empty()) {
            m_Window = Output(fmt::format("xdotool search --pid {0} --name '^Orvane$' 2>/dev/null", m_Process));
        }
        return m_Window;
    }

private:
    pid_t m_Process = 0;
    std::optional<int> m_Status;
    std::string m_Window;
};

/// A level, and when its finish was first seen.
struct Finish {
    LevelID Level;
    SteadyClock::time_point Seen;
};

class Killer {
public:
    explicit Killer(Playtest& test) : m_Test(test), m_Dice(test.Options.Seed), m_Data(test.Scratch.Path / "player") {
        fs::create_directories(m_Data);
    }

    void Play() {
        // The X server's display for the game and the tools, and the game's drawing on one core.
        const XServer server{std::string(SCREEN)};
        setenv("DISPLAY", server.Name.c_str(), 1);
        setenv("LP_NUM_THREADS", "1", 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        for (int kills = 0, count = m_Test.Options.Count.value_or(DEFAULT_KILLS); kills < count;) {
            kills += Run();
            CheckKept();
        }
    }

private:
    double Uniform(double most) { return std::uniform_real_distribution<double>(0, most)(m_Dice); }
    int Below(int limit) { return static_cast<int>(m_Dice() % limit); }

    /// Starts the game, plays it and kills it, unless it closes first. Gives whether it was killed.
    bool Run() {
        const fs::path output = m_Test.Scratch.Path / "output.txt";
        fs::remove(output);
        fs::remove(m_Data / PLAY_METRICS);
        m_JournalRead = 0;
        std::vector<Finish> finished;

        GameProcess game(m_Data, output);
        m_Test.Tally("starts");
        const auto started = SteadyClock::now();
        const auto killAt = started + std::chrono::duration<double>(Uniform(LONGEST_RUN));
        while (SteadyClock::now() < killAt && !game.Ended()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Uniform(LONGEST_PAUSE)));
            if (!game.Window().empty()) {
                Act(game.Window());
            }
            m_Test.Expect(!game.Window().empty() || SteadyClock::now() - started < WINDOW_PATIENCE,
                          "the game's window to open");
            ReadFinishes(finished);
        }
        const auto killed = SteadyClock::now();
        const bool kill = !game.Ended();
        game.Kill();
        ReadFinishes(finished);

        const std::string printed = ReadText(output);
        m_Test.Expect(!game.Ended() || *game.Ended() == 0,
                      "the game to run until it is killed, or to close: " + printed);
        m_Test.Expect(printed.empty(), "the game to print nothing, where it printed: " + printed);
        CheckLog();
        for (const Finish& finish : finished) {
            if (finish.Seen + SAFE_AGE < killed && std::ranges::find(m_Kept, finish.Level) == m_Kept.end()) {
                m_Kept.push_back(finish.Level);
            }
        }
        m_Test.Tally(kill ? "kills" : "closes");
        return kill;
    }

    /// A press or a key, as a player who wants to get on would give it. F wins the level in a developer's run.
    void Act(const std::string& window) {
        const int choice = Below(20);
        if (choice < 5) {
            std::system(fmt::format("xdotool key --window {0} f", window).c_str());
            return;
        }
        if (choice == 5) {
            std::system(fmt::format("xdotool key --window {0} Escape", window).c_str());
            return;
        }
        // The middle proceeds from a result, opens a story and reads a dialogue.
        const Vec2 share = choice < 11   ? Vec2(0.5f, 0.5f)
                           : choice < 18 ? WAYS_ON[Below(WAYS_ON.size())]
                                         : Vec2(Uniform(1), Uniform(1));
        const Vec2 point = share * Vec2(WINDOW);
        std::system(
            fmt::format("xdotool mousemove --window {0} {1:.0f} {2:.0f} click 1", window, point.x, point.y).c_str());
    }

    /// The errors that the game logged since the last look. The log is cut short when it grows too long.
    void CheckLog() {
        const fs::path file = m_Data / LOG;
        if (!fs::exists(file)) {
            return;
        }
        if (fs::file_size(file) < m_LogRead) {
            m_LogRead = 0;
        }
        std::ifstream log(file);
        log.seekg(static_cast<std::streamoff>(m_LogRead));
        for (std::string line; std::getline(log, line);) {
            m_LogRead += line.size() + 1;
            const bool error = line.size() > LEVEL_AT + 1 && line.substr(LEVEL_AT, 2) == "E ";
            m_Test.Expect(!error || line.find(EXPECTED_ERROR) != std::string::npos,
                          "the game to log no error: " + line);
        }
    }

    /// Adds the levels that the play metrics have reported finished since the last look.
    void ReadFinishes(std::vector<Finish>& finished) {
        std::ifstream journal(m_Data / PLAY_METRICS);
        journal.seekg(static_cast<std::streamoff>(m_JournalRead));
        for (std::string line; journal.good() && std::getline(journal, line);) {
            if (journal.eof()) {
                break; // a line still being written
            }
            m_JournalRead += line.size() + 1;
            const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.value("kind", "") == "progression" && entry.value("name", "") == "Complete") {
                const LevelID level{entry.value("first", ""), std::stoi(entry.value("second", "0"))};
                finished.push_back({level, SteadyClock::now()});
                m_Test.Tally("finishes");
                if (std::getenv("ORVANE_TEST_LOG")) {
                    fmt::print(stderr, "finished {0}\n", NameOf(level));
                }
            }
        }
    }

    /// Starts the game on a copy of the player's folder, and finds every level that must have been kept.
    void CheckKept() {
        if (m_Kept.empty()) {
            return;
        }
        const fs::path copy = m_Test.Scratch.Path / "copy";
        fs::remove_all(copy);
        CopyFolder(m_Data, copy);
        m_Test.Options.Game.Desktop.DataFolder = copy;
        m_Test.Start();
        m_Test.WaitFor("the main scene", [] { return Scenes::IsLoaded("MainScene") && !Scenes::IsLoaded("Splash"); });
        for (const LevelID& level : m_Kept) {
            m_Test.Expect(level.IsInfinite() || LevelPacksModel::Instance()->IsLevelCompleted(level.Pack, level.Number),
                          fmt::format("level {0}, finished before a kill, to be kept", NameOf(level)));
        }
        m_Test.Quit();
        m_Test.Tally("levels kept", static_cast<int>(m_Kept.size()) - m_Counted);
        m_Counted = static_cast<int>(m_Kept.size());
    }

    Playtest& m_Test;
    std::mt19937_64 m_Dice;
    const fs::path m_Data;
    std::size_t m_JournalRead = 0;
    std::size_t m_LogRead = 0;
    /// The levels that were finished long enough before a kill.
    std::vector<LevelID> m_Kept;
    int m_Counted = 0;
};

const Scenario KILLS("kills",
                     "Starts the game program, plays it and kills it --count times; each start must keep every level "
                     "finished two seconds before the kill",
                     [](Playtest& test) { Killer(test).Play(); });

} // namespace
