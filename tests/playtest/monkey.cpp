#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "gameplay/level/level_manager.h"
#include "menus/selector/road_map_points.h"
#include "tests/player/board_player.h"
#include "tests/playtest/flaky_services.h"
#include "tests/playtest/live_event_steps.h"
#include "tests/playtest/steps.h"
#include "tests/support/loopback_server.h"

#include <fmt/ranges.h>
#include <random>

namespace {

constexpr int DEFAULT_MINUTES = 5;
constexpr int LONGEST_BURST = 25;
constexpr int MOST_TRIES = 80;
constexpr double THINKING_TIME = 0.7;
constexpr int MOST_WHISPERS_IN_THE_WAY = 3;
constexpr double WHISPER_FLIGHT = 2;
/// Of the requests to an outside service, the share that fails.
constexpr double MISHAP_ODDS = 0.2;
/// One round of play in this many ends with the player closing the game and starting it again.
constexpr int RESTART_EVERY = 12;

/// Interstitials after the second level and every level after, and a request for a rating every few levels.
constexpr std::string_view ADS_AND_RATING =
    R"("AdsDataConfigs": {"_InterstitialData": {"_Mode": 3, "_TimeDelay": 20, "_LevelDelay": 1, "_StartLevel": 2,)"
    R"( "_ResetOnRewarded": true, "_RewardedLevelsDelay": 1}},)"
    R"("RatingDataConfigs": {"_RatingData": {"_Mode": 1, "_FirstReviewRequest": 3, "_ReviewRequestFrequency": 4}},)";
/// What the game logs when a service that it needs fails, as it must.
constexpr std::string_view FAILURES_REPORTED[] = {"Image download failed", "<RemoteConfig> Not fetched",
                                                  "[InAppRating]: Flow Operation Error"};

/// What someone who wants to play would press, the likeliest first.
constexpr std::string_view WAYS_ON[] = {"Close Interlude",
                                        "Cancel",
                                        "Confirm",
                                        "Close Page",
                                        "Close Settings",
                                        "Close Log",
                                        "Maybe Later",
                                        "Collect",
                                        "Event Message Screen/Play",
                                        "Event Message Screen/Proceed",
                                        "Proceed",
                                        "Reveal",
                                        "Play Now",
                                        "Play Infinite",
                                        "Tutorial"};

constexpr std::string_view EVENT_WAYS[] = {"Collect", "Event Message Screen/Play", "Event Message Screen/Proceed",
                                           "Play Now"};

class Monkey {
public:
    explicit Monkey(Playtest& test)
        : m_Test(test), m_Dice(test.Options.Seed), m_Mishaps(test.Options.Seed, MISHAP_ODDS) {}

    /// Half of the time from a first start, and half as a player of infinite mode while a live event runs. Ads, the
    /// request for a rating and the event are on throughout, and the outside services fail now and then.
    void Play() {
        for (const std::string_view failure : FAILURES_REPORTED) {
            m_Test.AllowError(std::string(failure));
        }
        // The store's review flow opens this address, and fails without one.
        const std::filesystem::path& settings = m_Test.Options.Game.Desktop.SettingsFolder;
        std::filesystem::create_directories(settings);
        Platform::DiskFiles().Write(settings / "settings.json", R"({"store_url": "https://store.invalid/orvane"})");
        const auto half = std::chrono::seconds(30 * m_Test.Options.Count.value_or(DEFAULT_MINUTES));
        LoopbackServer server;
        Platform::DesktopOptions& desktop = m_Test.Options.Game.Desktop;
        desktop.RemoteConfig = ExampleEvent::Serve(m_Test, server, ADS_AND_RATING);
        m_Test.Start([this] { InstallFlakyServices(m_Mishaps); });
        PassConsent(m_Test);
        PlayFor(half);

        desktop.DataFolder = m_Test.Scratch.Path / "event";
        desktop.CloudFolder.clear();
        m_Progress = {};
        m_Won.clear();
        m_PlaysInfinite = true;
        m_Test.Start([this] {
            StoreFirstStoryWon(0, true);
            InstallFlakyServices(m_Mishaps);
        });
        PassConsent(m_Test);
        PlayFor(half);
        // The services that fail are the game's until it ends.
        m_Test.Quit();
        m_Test.Tally("mishaps", m_Mishaps.Count());
    }

private:
    void PlayFor(std::chrono::seconds span) {
        const WallTime end = Clock::Wall() + span;
        while (Clock::Wall() < end) {
            Burst();
            FindABoard();
            CheckProgress();
            if (Below(3) > 0) {
                // Now and then the whispers are worth a look first.
                if (m_PlaysInfinite && Below(2) == 0) {
                    CatchWhisper(m_Test);
                }
                const LevelID level = LevelManager::Instance()->CurrentLevelIDT;
                Solve();
                if (std::ranges::find(m_Won, level) == m_Won.end()) {
                    m_Won.push_back(level);
                }
                m_Test.Tally("levels won");
                m_Test->Wait(Below(5));
            }
            m_Test.CheckLog();
            if (Below(RESTART_EVERY) == 0) {
                m_Test.Quit();
                Restart();
            }
        }
    }

    int Below(int limit) { return static_cast<int>(m_Dice() % limit); }

    Vec2 Anywhere() {
        const int x = Below(Screen::Width());
        return Vec2(x, Below(Screen::Height()));
    }

    /// Chance alone seldom hits a button.
    Vec2 OnAButton() {
        std::vector<Button*> buttons = Scenes::FindAll<Button>();
        std::erase_if(buttons, [](const Button* button) { return !Playtest::CanPress(button->Owner()); });
        return buttons.empty() ? Anywhere()
                               : EventSystem::ScreenRect(buttons[Below(std::ssize(buttons))]->Owner()).Centre();
    }

    void Burst() {
        for (int left = 1 + Below(LONGEST_BURST); left > 0 && !Application::IsQuitting(); --left) {
            const int choice = Below(10);
            if (const Object* whisper = Playtest::FindPressable("Whisper/Touch"); whisper && choice < 5) {
                m_Test->Tap(EventSystem::ScreenRect(*whisper).Centre());
                m_Test.Tally("whispers tapped");
            } else if (choice < 4) {
                m_Test->Tap(OnAButton());
            } else if (choice < 6) {
                m_Test->Tap(Anywhere());
            } else if (choice < 9) {
                const Vec2 from = Anywhere();
                const Vec2 to = Anywhere();
                m_Test->Drag(from, to, choice == 6 ? 0.6 : 0.1);
            } else {
                m_Test->Back();
            }
            m_Test->Step(Below(3) == 0 ? Below(60) : 0);
            m_Test.Tally("acts");
        }
    }

    bool IsAtABoard() {
        m_Test->Wait(THINKING_TIME);
        if (!Playtest::FindPressable("Settings") || !BoardPlayer::IsBoardShown()) {
            return false;
        }
        // A way out that was taken a moment ago may still be under way.
        m_Test->Wait(2 * THINKING_TIME);
        return Playtest::FindPressable("Settings") && BoardPlayer::IsBoardShown();
    }

    /// One of the road map's open levels that is on screen: the one that it lights, or one won before. The map opens
    /// at the player's level, so the first few are out of sight once the player has gone on.
    const Object* LevelInSight() {
        std::vector<RoadMapLevelButton*> levels = Scenes::FindAll<RoadMapLevelButton>();
        std::erase_if(levels, [](const RoadMapLevelButton* level) {
            return level->CurrentState == RoadMapPointState::Locked || !Playtest::CanPress(level->Owner());
        });
        return levels.empty() ? nullptr : &levels[Below(std::ssize(levels))]->Owner();
    }

    void TryAWayOn() {
        if (RevealPieces(m_Test) > 0) {
            return;
        }
        const auto way = std::ranges::find_if(WAYS_ON, Playtest::FindPressable);
        const Object* level = LevelInSight();
        const Object* infinite = m_PlaysInfinite ? Playtest::FindPressable("Infinite Tab") : nullptr;
        if (way != std::end(WAYS_ON)) {
            m_Test->Tap(*Playtest::FindPressable(*way));
            if (std::ranges::find(EVENT_WAYS, *way) != std::end(EVENT_WAYS)) {
                m_Test.Tally("ways through the event");
            } else if (*way == "Close Interlude") {
                m_Test.Tally("ads closed");
            } else if (*way == "Maybe Later") {
                m_Test.Tally("ratings put off");
            }
        } else if (level) {
            m_Test->Tap(*level);
        } else if (const Object* close = Playtest::FindPressable("Close Road Map")) {
            // The player may have paged on to a story whose levels are all still locked.
            m_Test->Tap(*close);
        } else if (infinite && Below(2) == 0) {
            m_Test->Tap(*infinite);
        } else if (const int choice = Below(8); choice == 0) {
            m_Test->Back();
        } else {
            // The middle reads a dialogue and opens a story; the left edge pages back to one that is unlocked.
            m_Test->Tap(Screen::Size() * Vec2(choice < 3 ? 0.05f : 0.5f, 0.5f));
        }
    }

    void FindABoard() {
        for (int tries = 0; !IsAtABoard(); ++tries) {
            m_Test.Expect(tries < MOST_TRIES, "ordinary input to lead to a level");
            if (Application::IsQuitting()) {
                Restart();
            } else {
                TryAWayOn();
            }
        }
    }

    /// A whisper that drifts over the board takes the press that was meant for a cell: the player catches it, unless
    /// that press caught it already, and goes on with the line. A whisper's words come in a box at the top, over the
    /// board's top row, which the player taps away first.
    void Solve() {
        for (int tries = 1;; ++tries) {
            if (const Object* box = Playtest::FindPressable("Excerpt Box")) {
                m_Test->Tap(EventSystem::ScreenRect(*box).Centre());
                m_Test->Wait(THINKING_TIME);
            }
            const int caught = WhispersCaught();
            try {
                BoardPlayer(m_Test.Game()).Solve();
                return;
            } catch (const std::runtime_error&) {
                const bool caughtByTheWay = WhispersCaught() > caught;
                if (tries == MOST_WHISPERS_IN_THE_WAY || !(caughtByTheWay || CatchWhisper(m_Test))) {
                    m_Test.Shot("failure");
                    throw;
                }
                m_Test->Wait(caughtByTheWay ? WHISPER_FLIGHT : 0);
                m_Test.Tally("whispers in the way");
            }
        }
    }

    static int WhispersCaught() { return PlayerSave::Instance()->TotalWhisperCollected(); }

    /// Starts the game again, as the player does after closing it, and checks that it kept every level that was won.
    void Restart() {
        m_Test.Start([this] { InstallFlakyServices(m_Mishaps); });
        m_Test.WaitFor("the main scene", [] { return Scenes::IsLoaded("MainScene") && !Scenes::IsLoaded("Splash"); });
        m_Test.Tally("restarts");
        CheckProgress();
    }

    static bool IsWon(const LevelID& level) {
        return level.IsInfinite() ? InfiniteLevelModel::Instance()->IsLevelCompleted(level.Number)
                                  : LevelPacksModel::Instance()->IsLevelCompleted(level.Pack, level.Number);
    }

    void CheckProgress() {
        for (const LevelID& level : m_Won) {
            m_Test.Expect(IsWon(level), fmt::format("level {0}, which was won, to be still won", NameOf(level)));
        }
        const std::array now{LevelPacksModel::Instance()->NumCompletedLevels(),
                             LevelPacksModel::Instance()->NumCollectedFireflies(),
                             InfiniteLevelModel::Instance()->GetTotalCollectedStarCount()};
        m_Test.Expect(
            std::ranges::equal(now, m_Progress, std::greater_equal()),
            fmt::format("progress never to go backwards (levels, fireflies, stars), but it went from {0} to {1}",
                        m_Progress, now));
        m_Progress = now;
    }

    Playtest& m_Test;
    std::mt19937_64 m_Dice;
    Mishaps m_Mishaps;
    std::array<int, 3> m_Progress{};
    /// Every level that the player won in this data folder.
    std::vector<LevelID> m_Won;
    /// Whose way to a level is infinite mode, with the whispers of its event.
    bool m_PlaysInfinite = false;
};

const Scenario MONKEY("monkey", "Acts at random for --count minutes, and must always find its way back to a level",
                      [](Playtest& test) { Monkey(test).Play(); });

} // namespace
