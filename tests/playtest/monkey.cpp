#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "tests/player/board_player.h"
#include "tests/playtest/live_event_steps.h"
#include "tests/playtest/steps.h"
#include "tests/support/loopback_server.h"

#include <random>

namespace {

constexpr int DEFAULT_MINUTES = 5;
constexpr int LONGEST_BURST = 25;
constexpr int MOST_TRIES = 80;
constexpr double THINKING_TIME = 0.7;

/// What someone who wants to play would press, the likeliest first.
constexpr std::string_view WAYS_ON[] = {"Close Interlude",
                                        "Cancel",
                                        "Confirm",
                                        "Close Page",
                                        "Close Settings",
                                        "Close Log",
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
    explicit Monkey(Playtest& test) : m_Test(test), m_Dice(test.Options.Seed) {}

    /// Half of the time from a first start, and half as a player of infinite mode while a live event runs.
    void Play() {
        const auto half = std::chrono::seconds(30 * m_Test.Options.Count.value_or(DEFAULT_MINUTES));
        m_Test.Start();
        PassConsent(m_Test);
        PlayFor(half);

        LoopbackServer server;
        Platform::DesktopOptions& desktop = m_Test.Options.Game.Desktop;
        desktop.DataFolder = m_Test.Scratch.Path / "event";
        desktop.CloudFolder.clear();
        desktop.RemoteConfig = ExampleEvent::Serve(m_Test, server);
        m_Progress = {};
        m_PlaysInfinite = true;
        m_Test.Start([] { StoreFirstStoryWon(0, true); });
        PassConsent(m_Test);
        PlayFor(half);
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
                BoardPlayer(m_Test.Game()).Solve();
                m_Test.Tally("levels won");
                m_Test->Wait(Below(5));
            }
            m_Test.CheckLog();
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

    void TryAWayOn() {
        if (RevealPieces(m_Test) > 0) {
            return;
        }
        const auto way = std::ranges::find_if(WAYS_ON, Playtest::FindPressable);
        const Object* level = Playtest::FindPressable(fmt::format("Level {0}", 1 + Below(3)));
        const Object* infinite = m_PlaysInfinite ? Playtest::FindPressable("Infinite Tab") : nullptr;
        if (way != std::end(WAYS_ON)) {
            m_Test->Tap(*Playtest::FindPressable(*way));
            if (std::ranges::find(EVENT_WAYS, *way) != std::end(EVENT_WAYS)) {
                m_Test.Tally("ways through the event");
            }
        } else if (level) {
            m_Test->Tap(*level);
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
                m_Test.Start();
                m_Test.WaitFor("the main scene",
                               [] { return Scenes::IsLoaded("MainScene") && !Scenes::IsLoaded("Splash"); });
                m_Test.Tally("restarts");
            } else {
                TryAWayOn();
            }
        }
    }

    void CheckProgress() {
        const std::array now{LevelPacksModel::Instance()->NumCompletedLevels(),
                             LevelPacksModel::Instance()->NumCollectedFireflies(),
                             InfiniteLevelModel::Instance()->GetTotalCollectedStarCount()};
        m_Test.Expect(std::ranges::equal(now, m_Progress, std::greater_equal()), "progress never to go backwards");
        m_Progress = now;
    }

    Playtest& m_Test;
    std::mt19937_64 m_Dice;
    std::array<int, 3> m_Progress{};
    /// Whose way to a level is infinite mode, with the whispers of its event.
    bool m_PlaysInfinite = false;
};

const Scenario MONKEY("monkey", "Acts at random for --count minutes, and must always find its way back to a level",
                      [](Playtest& test) { Monkey(test).Play(); });

} // namespace
