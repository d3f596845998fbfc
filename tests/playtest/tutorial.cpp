#include "flow/data/persistent_data.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/ftue_view.h"
#include "story/dialogue/dialogue_controller.h"
#include "story/model/story_data.h"
#include "tests/player/board_player.h"
#include "tests/playtest/steps.h"

using Orvane::Story::DialogueView;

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

/// The words of the newest bubble, when they are on screen and whole.
const Text* LastLineSeenWhole() {
    const std::vector<DialogueView*> views = Scenes::FindAll<DialogueView>();
    const Text* words = views.empty() ? nullptr : views.back()->CurrentDialogueText->Owner().Get<Text>();
    return words && Playtest::IsSeen(*words) && words->MaxVisibleCharacters == words->CharacterCount() ? words
                                                                                                       : nullptr;
}

/// Presses "See all" while the last line, the one about the rings, is being typed: its words come at once, and stay on
/// screen, above the board, from then on. A picture every tenth of a second shows them appear.
void SeeAllWhileTheLastLineTypes(Playtest& test) {
    constexpr double LINGER = 1.2;
    constexpr double STEP = 0.1;
    test.WaitFor("the last line of t-3 to be typed", [] {
        const LevelManager* levels = LevelManager::Existing();
        const DialogueController* dialogue = DialogueController::Existing();
        const auto* lines = PersistentData::StoryData()->GetLevelDialogues("t", 3);
        return levels && levels->CurrentLevelIDT == LevelID{"t", 3} && dialogue && dialogue->IsPlaying() &&
               dialogue->DialogueState() == DialogueController::DialogueStates::Writing &&
               std::ssize(Scenes::FindAll<DialogueView>()) == std::ssize(*lines);
    });
    test->Wait(2 * STEP);
    test.Shot("typing");
    test.TapOn("See All");
    const DialogueController& dialogue = *DialogueController::Existing();
    for (double waited = 0; waited < LINGER; waited += STEP) {
        test.Shot("see-all");
        test.Expect(LastLineSeenWhole() && dialogue.HoldsTheBoard(), "the whole last line, before the board");
        test->Wait(STEP);
    }
    test.WaitFor("the board", [&] { return !dialogue.HoldsTheBoard(); });
    test.Expect(LastLineSeenWhole(), "the last line, kept over the board");
    test.Tally("lines seen whole");
}

/// Makes straight for the locked lamp, and then keeps the finger under the hand that shows the way round.
void FollowMovement(Playtest& test) {
    SeeAllWhileTheLastLineTypes(test);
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
