/*
 * Sends presses of set length and duration through the input manager and writes each event it
 * raises into one string, so that a comparison covers both which events come and their order. Drag
 * deltas are summed apart from that log. The second test covers a release that arrives while input
 * is switched off.
 */
#include "gameplay/input/input_manager.h"

#include "tests/support/stage_test.h"

namespace {

constexpr Vec2 MIDDLE{540, 1170};

class InputManagerTest : public StageTest {
protected:
    InputManagerTest() {
        InputManager::Instance();
        InputManager::OnStartTouch.Add([this] { Heard += "start "; });
        InputManager::OnClick.Add([this] { Heard += "click "; });
        InputManager::OnSwipe.Add([this](SwipeDirection way) { Heard += fmt::format("swipe{} ", "LRUD"[int(way)]); });
        InputManager::OnEndTouch.Add([this] { Heard += "end"; });
        InputManager::OnDrag.Add([this](Vec2 delta) { Dragged += delta; });
        Step();
    }

    std::string Heard;
    Vec2 Dragged{0, 0};
};

TEST_F(InputManagerTest, TellsClicksAndSwipesByTimeAndShareOfTheScreen) {
    // The bounds differ by axis: in 0.2 seconds 200 across is a swipe but 200 upwards is not, and
    // 200, 400 counts as a swipe to the right.
    const std::tuple<Vec2, double, std::string> presses[] = {
        {{8, 0}, 0.1, "start click end"},      {{8, 0}, 0.7, "start end"},   {{60, 0}, 0.1, "start end"},
        {{-200, 0}, 0.2, "start swipeL end"},  {{0, 200}, 0.2, "start end"}, {{200, 400}, 0.2, "start swipeR end"},
        {{54, -470}, 0.2, "start swipeD end"}, {{0, 400}, 0.7, "start end"},
    };
    for (const auto& [travel, seconds, expected] : presses) {
        Drag(MIDDLE, MIDDLE + travel, seconds);
        EXPECT_EQ(std::exchange(Heard, ""), expected) << travel.x << ", " << travel.y;
        EXPECT_NEAR(glm::distance(std::exchange(Dragged, Vec2()), travel), 0, 0.01);
    }
}

TEST_F(InputManagerTest, AReleaseWhileInputIsOffEndsTheTouchLaterWithoutAClick) {
    Press(MIDDLE);
    InputManager::InputEnabled(false);
    Release();
    Step();
    EXPECT_EQ(Heard, "start ");

    InputManager::InputEnabled(true);
    Step(2);
    EXPECT_EQ(Heard, "start end");
}

} // namespace
