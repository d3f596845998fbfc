// The game program itself, in a window of an X server of its own, played from outside and killed at random moments.
// Each start must come up, and must have every level that was finished long enough before the last kill. What was
// finished, and when, is read from the play metrics as they are written.
//
// The player sees only the window and the metrics. It presses what the game lights in the lamp's colour, wins a board
// with the developer's key, reads on through dialogues and results, and now and then spends a few levels in infinite
// mode or looks round the menus, so that the kills fall all through the game rather than on its first levels.

#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "tests/playtest/steps.h"
#include "tests/playtest/window_sight.h"
#include "tests/support/x_server.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int DEFAULT_KILLS = 3;
/// A level finished this long before a kill must have been kept.
constexpr auto SAFE_AGE = 2s;
/// The longest that a run lasts before it is killed.
constexpr double LONGEST_RUN = 12;
/// The share of runs that are killed soon after a level begins to load or is finished, while it is being saved, and
/// how soon.
constexpr double AIMED_SHARE = 0.3;
constexpr double LONGEST_AIM_DELAY = 0.4;
constexpr double LONGEST_PAUSE = 0.4;
/// How often the player presses what is lit, when something is. Not always: the crest of a result is lit too, and
/// the way on from there is a tap anywhere.
constexpr double LIT_SHARE = 0.7;
/// How many story levels the player wins before it plays a few in infinite mode, once that is open, and how many.
constexpr int STORY_STRETCH = 8;
constexpr int INFINITE_STRETCH = 2;
constexpr auto WINDOW_PATIENCE = 20s;
constexpr Int2 WINDOW{540, 1170};
constexpr std::string_view SCREEN = "720x1280x24";
constexpr std::string_view PLAY_METRICS = "play-metrics.jsonl";
constexpr std::string_view LOG = "orvane.log";
/// Where a line of the log gives its level, after the date and the time.
constexpr std::size_t LEVEL_AT = 24;
/// The story reports a level without lines as an error: silence is content there.
constexpr std::string_view EXPECTED_ERROR = "No dialogues for ";

// Places on the screen, as shares of the window.
constexpr Vec2 MIDDLE{0.5f, 0.5f};
/// The top corners: home or close on the left, settings on the right.
constexpr Vec2 HOME{0.093f, 0.053f};
constexpr Vec2 SETTINGS{0.907f, 0.053f};
constexpr Vec2 SEE_ALL{0.83f, 0.053f};
/// The menu's bottom bar: achievements, scrapbook, road map, infinite mode and leaderboard.
constexpr std::array<Vec2, 5> TABS{
    {{0.11f, 0.962f}, {0.31f, 0.962f}, {0.5f, 0.962f}, {0.69f, 0.962f}, {0.89f, 0.962f}}};
constexpr Vec2 MAP_TAB = TABS[2];
constexpr Vec2 INFINITE_TAB = TABS[3];
/// Where the answer that a popup does not light tends to be: "Later", "Stay", "Maybe later".
constexpr Vec2 LATER{0.5f, 0.62f};

/// A look at a page of the menu or a popup: what opens it, and what closes it once the player has seen it.
struct Visit {
    Vec2 Open;
    Vec2 Close;
};
/// The settings, the achievements, the leaderboard and the scrapbook.
constexpr std::array<Visit, 4> VISITS{
    {{SETTINGS, {0.824f, 0.295f}}, {TABS[0], {0.5f, 0.837f}}, {TABS[4], {0.5f, 0.607f}}, {TABS[1], MAP_TAB}}};
constexpr int LONGEST_LOOK = 4;

SteadyClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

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

/// What a program writes, or empty.
std::string Output(const std::string& command) {
    std::string bytes;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 1 << 16> buffer{};
        for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            bytes.append(buffer.data(), read);
        }
        pclose(pipe);
    }
    return bytes;
}

/// Empty when the window cannot be seen, or its picture is in a form that the player does not read.
Bitmap PictureOfWindow(const std::string& window) {
    return DecodeWindowDump(Output(fmt::format("xwd -silent -id {0} 2>/dev/null", window))).value_or(Bitmap{});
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
            const std::string found =
                Output(fmt::format("xdotool search --pid {0} --name '^Orvane$' 2>/dev/null", m_Process));
            m_Window = found.substr(0, found.find('\n'));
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

/// What ends a run: a moment of the clock's, or the game's reporting the nth start or finish of a level.
struct KillMoment {
    SteadyClock::time_point At;
    std::string_view Report;
    int Count = 0;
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
        Report();
    }

private:
    enum class Want { Story, Infinite };

    double Uniform(double most) { return std::uniform_real_distribution<double>(0, most)(m_Dice); }
    int Below(int limit) { return static_cast<int>(m_Dice() % limit); }
    Vec2 Anywhere() {
        const auto x = static_cast<float>(Uniform(1));
        return {x, static_cast<float>(Uniform(1))};
    }
    template <class Range>
    auto Any(const Range& places) {
        return places[Below(static_cast<int>(std::size(places)))];
    }

    /// Starts the game, plays it and kills it, unless it closes first. Gives whether it was killed.
    bool Run() {
        const fs::path output = m_Test.Scratch.Path / "output.txt";
        fs::remove(output);
        fs::remove(m_Data / PLAY_METRICS);
        m_JournalRead = 0;
        m_Playing.reset();
        m_Closing.reset();
        std::vector<Finish> finished;

        GameProcess game(m_Data, output);
        m_Test.Tally("starts");
        const auto started = SteadyClock::now();
        KillMoment kill{started + Seconds(Uniform(LONGEST_RUN))};
        if (Uniform(1) < AIMED_SHARE) {
            kill = {started + Seconds(LONGEST_RUN), Below(2) ? "Start" : "Complete", 1 + Below(2)};
        }
        while (SteadyClock::now() < kill.At && !game.Ended()) {
            std::this_thread::sleep_until(std::min(kill.At, SteadyClock::now() + Seconds(Uniform(LONGEST_PAUSE))));
            if (!game.Window().empty() && SteadyClock::now() < kill.At) {
                Act(game.Window());
            }
            m_Test.Expect(!game.Window().empty() || SteadyClock::now() - started < WINDOW_PATIENCE,
                          "the game's window to open");
            ReadJournal(finished, kill);
        }
        const auto killed = SteadyClock::now();
        const bool wasKilled = !game.Ended();
        game.Kill();
        ReadJournal(finished, kill);
        SaveLastSight(wasKilled);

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
        m_Test.Tally(wasKilled ? "kills" : "closes");
        return wasKilled;
    }

    /// A press or a key, as a player who wants to get on would give it, from what the window shows. Outside the menu
    /// a press on its bottom bar meets nothing, and the developer's key wins only a board that is in play.
    void Act(const std::string& window) {
        m_Sight = PictureOfWindow(window);
        if (m_Closing) {
            if (--m_LooksLeft == 0) {
                Press(window, *std::exchange(m_Closing, std::nullopt));
            }
            return;
        }
        if (const std::optional<Vec2> lit = m_Sight.IsEmpty() ? std::nullopt : LitButton(m_Sight);
            lit && Uniform(1) < LIT_SHARE) {
            Press(window, *lit);
            return;
        }
        // A level of the other kind than the one that the player is after is left for the menu.
        const bool astray = m_Playing && m_Playing->IsInfinite() != (m_Want == Want::Infinite);
        const std::pair<int, std::function<void()>> choices[]{
            {30, [&] { Key(window, "f"); }},
            {25, [&] { Press(window, MIDDLE); }},
            {m_Replaying ? 30 : 4, [&] { Press(window, SEE_ALL); }},
            {10, [&] { Press(window, m_Want == Want::Infinite ? INFINITE_TAB : MAP_TAB); }},
            {astray ? 12 : 2, [&] { Press(window, HOME); }},
            {4, [&] { Look(window, Any(VISITS)); }},
            {5, [&] { Press(window, LATER); }},
            {4, [&] { Key(window, "Escape"); }},
            {3, [&] { Press(window, Anywhere()); }},
        };
        int choice = Below(std::accumulate(std::begin(choices), std::end(choices), 0,
                                           [](int sum, const auto& entry) { return sum + entry.first; }));
        for (const auto& [weight, act] : choices) {
            choice -= weight;
            if (choice < 0) {
                act();
                return;
            }
        }
    }

    void Look(const std::string& window, const Visit& visit) {
        Press(window, visit.Open);
        m_Closing = visit.Close;
        m_LooksLeft = 1 + Below(LONGEST_LOOK);
    }

    static void Press(const std::string& window, Vec2 share) {
        const Vec2 point = share * Vec2(WINDOW);
        Xdotool(fmt::format("mousemove --window {0} {1:.0f} {2:.0f} click 1", window, point.x, point.y));
    }

    static void Key(const std::string& window, std::string_view key) {
        Xdotool(fmt::format("key --window {0} {1}", window, key));
    }

    /// A window that has just closed is no failure.
    static void Xdotool(const std::string& arguments) {
        std::system(fmt::format("xdotool {0} 2>/dev/null", arguments).c_str());
    }

    /// With --shots, the last that the player saw of each run.
    void SaveLastSight(bool killed) {
        if (m_Test.Options.ShotsFolder.empty() || m_Sight.IsEmpty()) {
            return;
        }
        fs::create_directories(m_Test.Options.ShotsFolder);
        const std::string name = fmt::format("{0:03}-{1}.png", ++m_Runs, killed ? "killed" : "closed");
        std::ofstream(m_Test.Options.ShotsFolder / name, std::ios::binary) << m_Sight.EncodePng();
        m_Sight = {};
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

    /// Follows the levels that the play metrics have reported started and finished since the last look, and brings the
    /// kill forward when the game reports the moment that it waits for.
    void ReadJournal(std::vector<Finish>& finished, KillMoment& kill) {
        std::ifstream journal(m_Data / PLAY_METRICS);
        journal.seekg(static_cast<std::streamoff>(m_JournalRead));
        for (std::string line; journal.good() && std::getline(journal, line);) {
            if (journal.eof()) {
                break; // a line still being written
            }
            m_JournalRead += line.size() + 1;
            const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.value("kind", "") != "progression") {
                continue;
            }
            const std::string report = entry.value("name", "");
            const LevelID level{entry.value("first", ""), std::stoi(entry.value("second", "0"))};
            if (report == kill.Report && --kill.Count == 0) {
                kill.At = std::min(kill.At, SteadyClock::now() + Seconds(Uniform(LONGEST_AIM_DELAY)));
            }
            if (report == "Start") {
                m_Playing = level;
                m_Replaying = !m_Begun.insert(NameOf(level)).second;
            } else if (report == "Complete") {
                finished.push_back({level, SteadyClock::now()});
                Won(level);
            }
        }
    }

    /// Counts the win, and turns to infinite mode for a while after a stretch of the story, once that is open.
    void Won(const LevelID& level) {
        m_Test.Tally("finishes");
        if (std::getenv("ORVANE_TEST_LOG")) {
            fmt::print(stderr, "finished {0}\n", NameOf(level));
        }
        if (level.IsInfinite()) {
            ++m_InfiniteWon;
            m_Want = m_InfiniteWon % INFINITE_STRETCH == 0 ? Want::Story : m_Want;
            return;
        }
        m_Reached[level.Pack].insert(level.Number);
        m_InfiniteOpen = m_InfiniteOpen || (!level.IsTutorial() && level.Pack != InfiniteLevelModel::UNLOCK_STORY);
        ++m_StoryWon;
        m_Want = m_InfiniteOpen && m_StoryWon % STORY_STRETCH == 0 ? Want::Infinite : m_Want;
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

    /// The story's levels that were won, chapter by chapter from the tutorial on, and how many infinite levels.
    void Report() {
        std::vector<std::string> chapters;
        int levels = 0;
        for (const auto& [pack, numbers] : m_Reached) {
            const std::string chapter = pack == LevelID::TUTORIAL_PACK ? "the tutorial" : "chapter " + pack;
            const auto at = pack == LevelID::TUTORIAL_PACK ? chapters.begin() : chapters.end();
            chapters.insert(at, fmt::format("{0}: {1} levels, {2} to {3}", chapter, numbers.size(), *numbers.begin(),
                                            *numbers.rbegin()));
            levels += static_cast<int>(numbers.size());
        }
        if (chapters.empty()) {
            chapters.emplace_back("no story level");
        }
        fmt::print("kills won {0}; and {1} infinite levels\n", fmt::join(chapters, "; "), m_InfiniteWon);
        m_Test.Tally("distinct story levels", levels);
        m_Test.Tally("chapters", static_cast<int>(m_Reached.size()));
    }

    Playtest& m_Test;
    std::mt19937_64 m_Dice;
    const fs::path m_Data;
    std::size_t m_JournalRead = 0;
    std::size_t m_LogRead = 0;
    /// The levels that were finished long enough before a kill.
    std::vector<LevelID> m_Kept;
    int m_Counted = 0;

    Bitmap m_Sight;
    int m_Runs = 0;
    /// The level that the game last reported starting in this run.
    std::optional<LevelID> m_Playing;
    /// Whether that level was begun before, so that the player has read its lines, and skips them.
    bool m_Replaying = false;
    std::set<std::string> m_Begun;
    /// What closes the page or popup that the player is looking at, and after how many more looks.
    std::optional<Vec2> m_Closing;
    int m_LooksLeft = 0;
    Want m_Want = Want::Story;
    bool m_InfiniteOpen = false;
    int m_StoryWon = 0;
    int m_InfiniteWon = 0;
    std::map<std::string, std::set<int>> m_Reached;
};

const Scenario KILLS("kills",
                     "Starts the game program, plays it and kills it --count times; each start must keep every level "
                     "finished two seconds before the kill",
                     [](Playtest& test) { Killer(test).Play(); });

} // namespace
