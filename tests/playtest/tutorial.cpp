#include "gameplay/control/gameplay_controller.h"
#include "gameplay/tutorial/ftue_view.h"
#include "tests/player/board_player.h"
#include "tests/playtest/steps.h"

namespace {

constexpr double LOOK_TIME = 0.9;

template <class Hand>
Hand* Showing() {
    for (Hand* hand : Scenes::FindAll<Hand>()) {
        if (hand->Owner().template Get<Animator>()->GetBool(FTUEView::SHOW_KEY)) {
            return hand;
        }
    }
    return nullptr;
}

template <class Hand>
Object& WaitForHand(Playtest& test, std::string_view name) {
    test.WaitFor(name, Showing<Hand>);
    test.Tally("hands obeyed");
    return Showing<Hand>()->Owner();
}

Vec2 OnScreen(const Object& hand) {
    return EventSystem::WorldToScreen(hand, hand.Position());
}

void ExpectWon(Playtest& test) {
    test.Expect(GameplayController::Instance()->IsLevelComplete() && !Showing<FTUEView>(), "a win, and the hand gone");
    test.Tally("levels won");
}

/// Drags from the hand the way it points, to the screen's edge, and keeps the finger down until the lamp opens.
void FollowSwipe(Playtest& test) {
    ReachBoard(test, {"t", 1});
    const Object& hand = WaitForHand<FTUESwipe>(test, "a swiping hand");
    test->Wait(LOOK_TIME);
    test.Shot("swipe-hand");
    const Vec2 from = OnScreen(hand);
    const Vec2 along = Normalized(hand.LocalToWorld().X) * (Screen::Width() - from.x);
    test->Press(from);
    test->MoveTo(from + along * 0.45f, 0.5);
    test.Shot("drawing");
    test->MoveTo(from + along, 0.5);
    test.WaitFor("the lamp to take the line", [] { return GameplayController::Instance()->IsLevelComplete(); });
    test->Release();
    ExpectWon(test);
    test->Wait(LOOK_TIME);
    test.Shot("won");
}

void FollowTap(Playtest& test) {
    ReachBoard(test, {"t", 2});
    const Object& hand = WaitForHand<FTUETap>(test, "a tapping hand");
    test->Wait(LOOK_TIME);
    test.Shot("tap-hand");
    const std::size_t astray = BoardPlayer::Line().size();
    test->Tap(OnScreen(hand));
    test.Expect(BoardPlayer::Line().size() < astray, "the tap to cut the line back");
    BoardPlayer(test.Game()).Solve();
    ExpectWon(test);
}

/// Makes straight for the locked lamp, and then keeps the finger under the hand that shows the way round.
void FollowMovement(Playtest& test) {
    ReachBoard(test, {"t", 3});
    BoardPlayer player(test.Game());
    player.Draw({BoardPlayer::Solution().front(), BoardPlayer::Solution().back()});
    const Object& hand = WaitForHand<FTUEMovement>(test, "a leading hand");
    test.Shot("locked-lamp");

    const Ref<const Object> leading = hand;
    test->Tap(OnScreen(hand));
    test->Press(OnScreen(hand));
    const Vec2 lamp = BoardPlayer::ScreenPoint(BoardPlayer::Solution().back());
    test.WaitFor("the hand to lead to the lamp", [&] {
        // The hand leaves as soon as the line reaches the lamp's cell, so it may never get to the centre.
        Input::QueueMove(OnScreen(*leading));
        return GameplayController::Instance()->IsLevelComplete() || glm::distance(OnScreen(*leading), lamp) < 1;
    });
    test.Shot("leading-hand");
    test.WaitFor("the lamp to take the line", [] { return GameplayController::Instance()->IsLevelComplete(); });
    test->Release();
    ExpectWon(test);
}

void PlayTutorial(Playtest& test) {
    test.Start();
    PassConsent(test);
    FollowSwipe(test);
    FollowTap(test);

    // Closed at the very moment of a win, the game comes back on the next level and asks for nothing again.
    test.Start();
    FollowMovement(test);
    Win(test, {"t", 4});
    ReachBoard(test, {"0", 1});
    test.Shot("first-story-level");
    test.TapOn("Story Log");
    test.WaitFor("the story log", [] { return Playtest::Shows("The Harbour"); });
    test->Wait(LOOK_TIME);
    test.Shot("story-log");
}

const Scenario TUTORIAL("tutorial", "From a first start to the end of the tutorial, with a restart half way",
                        PlayTutorial);

} // namespace
