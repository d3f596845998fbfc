/*
 * Plays dialogue over a level and checks that the board can be used afterwards. Tests replace the
 * lines of one chapter, load a level, and drive the dialogue by taps, Back or the button that
 * shows the rest, waiting on the controller's state between steps. The bubbles found in the scene
 * are then read for speaker, words and how much has been typed. The log screen shows the same kind
 * of bubble, so the same helpers read it.
 */
#include "gameplay/hud/in_game_ui.h"
#include "story/dialogue/dialogue_controller.h"
#include "story/dialogue/dialogue_screen.h"
#include "story/log/log_screen.h"
#include "story/log/story_log.h"
#include "story/model/story_data.h"
#include "tests/player/level_test.h"

using namespace Orvane::Story;
using State = DialogueController::DialogueStates;
using testing::ElementsAre;

namespace {

class DialogueTest : public LevelTest {
protected:
    using Lines = std::vector<std::pair<std::string, std::string>>;

    /// Gives levels 1 to 3 of the second chapter these lines, in place of their own.
    static void Script(const std::vector<Lines>& levels) {
        auto& story = *std::ranges::find(PersistentData::StoryData()->Stories, "1", &Story::ID);
        story.Levels.clear();
        for (const Lines& lines : levels) {
            StoryLevel& level = story.AddLevel(std::to_string(story.Levels.size() + 1));
            for (const auto& [speaker, words] : lines) {
                level.AddDialogue(speaker, "Default", false).AddLocalizaton("en", words);
            }
        }
    }

    void Open(const LevelID& level) {
        GameManager::Instance()->LoadGameplay(level, true);
        ASSERT_TRUE(WaitUntil([] { return Talk().IsPlaying(); }));
    }
    void Reach(State state) {
        ASSERT_TRUE(WaitUntil([state] { return Talk().DialogueState() == state; }, 60));
    }
    void TapScreen() { Tap(Screen::Size() / 2.0f); }
    // The common ending of these tests: the board is ready, the game's interface is fully opaque
    // again, and two cells of the solution can really be drawn. A dialogue that still held the
    // input would fail here.
    void ExpectPlayable() {
        Player.WaitForBoard();
        Wait(1);
        EXPECT_EQ(InGameUI::Instance()->Owner().Get<CanvasGroup>()->Alpha, 1);
        Player.PlaySolution(2);
        EXPECT_EQ(BoardPlayer::Line().size(), 2u);
    }

    static DialogueController& Talk() { return *DialogueController::Instance(); }
    static std::vector<DialogueView*> Views() { return Scenes::FindAll<DialogueView>(); }
    static const Text& WordsOf(const DialogueView& view) { return *view.CurrentDialogueText->Owner().Get<Text>(); }
    // Typing works by raising the limit on visible characters, while the full text is there from
    // the start. A bubble is whole once the limit equals the character count.
    static bool IsWhole(const DialogueView& view) {
        return WordsOf(view).MaxVisibleCharacters == WordsOf(view).CharacterCount();
    }
    // One entry for each bubble, not for each scripted line: lines joined into one bubble come out
    // with a line break between them.
    static std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const DialogueView* view : Views()) {
            said.push_back(view->Dialogue.Character + ": " + WordsOf(*view).Content);
        }
        return said;
    }
};

TEST_F(DialogueTest, ATapOpensCompletesAdvancesAndCloses) {
    Script({{{"Narrator", "Long ago."}},
            {{"Mira", "A line that takes a while to type."},
             {"Mira", "And more."},
             {"Mira and Tace", "Both."},
             {"Tace", "Last."}}});
    Open({"1", 2});
    // Level 2 opens with the last line of level 1 as a preview, complete from the first moment.
    EXPECT_TRUE(Views().front()->IsPreview && IsWhole(*Views().front()));
    Wait(0.1);
    // The first tap starts the typing, the second completes the line and the third moves on. "And
    // more." has the same speaker, so it is typed into the bubble that is already there.
    TapScreen();
    EXPECT_EQ(Talk().DialogueState(), State::Writing);
    EXPECT_FALSE(IsWhole(*Views().back()));
    TapScreen();
    EXPECT_EQ(Talk().DialogueState(), State::Waiting);
    EXPECT_TRUE(IsWhole(*Views().back()));
    TapScreen();
    EXPECT_FALSE(IsWhole(*Views().back())) << "the joined line is typed too";

    Reach(State::Completed);
    // Once completed, the dialogue stays up until it is tapped, however long that takes.
    Wait(5);
    // The spoken lines make three bubbles after the preview. The shared line opens a bubble for
    // each speaker, and Tace's own next line then joins the second of them.
    EXPECT_THAT(Said(), ElementsAre("Narrator: Long ago.", "Mira: A line that takes a while to type.\nAnd more.",
                                    "Mira: Both.", "Tace: Both.\nLast."));
    EXPECT_TRUE(Scenes::FindObject("Tap Hint"));
    TapScreen();
    Wait(1);
    EXPECT_THAT(Views(), testing::IsEmpty());
    ExpectPlayable();

    InGameUI::Instance()->OnResetPressed();
    EXPECT_FALSE(Talk().HoldsTheBoard()) << "a restart has no lines";
    ExpectPlayable();
}

TEST_F(DialogueTest, SeeAllShowsTheRestAndInTheTutorialTheScreenStaysUp) {
    const std::size_t lines = PersistentData::StoryData()->GetLevelDialogues("t", 3)->size();
    // Back and the button must lead to the same result, so both run through the same checks.
    const Action ways[] = {[this] { Back(); }, [this] { Wait(0.5), Tap(Named("See All")); }};
    for (const Action& seeAll : ways) {
        Open({"t", 3});
        seeAll();
        Wait(6);
        // The board is released while the bubbles remain on screen. For that to work, the last
        // bubble must end short of cell {3, 0}, as checked below.
        EXPECT_FALSE(Talk().HoldsTheBoard());
        ASSERT_EQ(Views().size(), lines);
        EXPECT_TRUE(IsWhole(*Views().front()) && IsWhole(*Views().back()));
        EXPECT_LT(EventSystem::ScreenRect(Views().back()->Owner()).Max.y, BoardPlayer::ScreenPoint({3, 0}).y);
        ExpectPlayable();
    }
}

TEST_F(DialogueTest, SeeAllWhileWordsAreStillComingLeavesThemAMomentToBeRead) {
    Script({{{"Mira", "A first line that takes its time to be typed."},
             {"Tace", "And a last one, which matters, and takes a while."}}});
    struct Case {
        LevelID Level;
        int TypingLine;
    };
    // Level 3 of "t" keeps its own lines, since the script replaces chapter "1" alone. It is tried
    // as well because there the screen stays up after the board is released.
    for (const auto& [level, typingLine] :
         {Case{{"1", 1}, 0}, Case{{"1", 1}, 1}, Case{{"t", 3}, 0}, Case{{"t", 3}, 1}}) {
        SCOPED_TRACE(fmt::format("level {0}-{1}, see-all while line {2} types", level.Pack, level.Number, typingLine));
        Open(level);
        ASSERT_TRUE(WaitUntil(
            [&] { return std::ssize(Views()) == typingLine + 1 && Talk().DialogueState() == State::Writing; }));
        ASSERT_FALSE(IsWhole(*Views().back()));
        Back();
        Wait(1);
        // One second after the request all words are shown but the board is still held. The final
        // check then waits for it to be released.
        EXPECT_TRUE(Talk().HoldsTheBoard()) << "the screen went before the words could be read";
        ASSERT_EQ(Views().size(), 2u);
        EXPECT_TRUE(IsWhole(*Views().front()) && IsWhole(*Views().back()));
        ExpectPlayable();
    }
}

TEST_F(DialogueTest, NoInterruptionAtAnyMomentLeavesTheBoardUnplayable) {
    // The second level is left without lines, so one interruption goes from a running dialogue to
    // a level that has none.
    Script({{{"Mira", "One."}, {"Mira", "Two."}, {"Mira and Tace", "Three."}}, {}, {{"Tace", "Four."}}});
    GameManager& game = *GameManager::Instance();
    const Action interruptions[] = {
        [&] { game.CancelLevelLoad(); },
        [&] {
            game.LoadGameplay({"1", 1}, true);
        },
        [&] {
            game.LoadGameplay({"1", 2}, true);
        },
        [&] {
            game.LoadGameplay({"Infinite_1", 0}, true);
        },
        [&] {
            game.CancelLevelLoad();
            game.LoadGameplay({"1", 3}, true);
        },
    };
    for (const Action& interrupt : interruptions) {
        // With a press queued in every frame, the dialogue moves on as fast as taps allow. The
        // different counts thus interrupt it at different stages, from the moment of loading (0)
        // onwards.
        for (const int frames : {0, 1, 40, 58, 66, 80}) {
            SCOPED_TRACE(fmt::format("interruption {0} after {1} frames", &interrupt - interruptions, frames));
            game.LoadGameplay({"1", 1}, true);
            for (int frame = 0; frame < frames; ++frame) {
                Input::QueuePress(Screen::Size() / 2.0f);
                Input::QueueRelease(Screen::Size() / 2.0f);
                Step();
            }
            interrupt();
            Step(frames + 2);
            // An exception is caught here so that it is reported with the interruption and frame
            // count of the trace.
            ASSERT_NO_THROW(ExpectPlayable());
        }
    }
}

TEST_F(DialogueTest, LettersAreTypedWholeAndTheNewestBubbleStaysOnScreen) {
    // Mixes tags, punctuation and letters that take several bytes, to show that counting goes by
    // visible characters.
    Lines lines{{"Mira", "<b>Né</b>, “日本”."}};
    // Speakers alternate, beginning with Tace after Mira's first line, so no two lines are joined
    // and the screen has to hold nine bubbles.
    for (int i = 0; i < 8; ++i) {
        lines.emplace_back(
            i % 2 ? "Mira" : "Tace",
            "A long line, of the kind that has to wrap more than once before it will fit inside of its bubble at all.");
    }
    Script({lines});
    Open({"1", 1});
    std::vector<int> shownAtEachLetter;
    // Subscribed straight after opening, before the first letter has been typed.
    Views().front()->OnCharactersWritten.Add(
        [&] { shownAtEachLetter.push_back(WordsOf(*Views().front()).MaxVisibleCharacters); });
    Reach(State::Completed);
    // The visible text is N, é, comma, space, quote, 日, 本, quote, full stop. The letters stand at
    // places 1, 2, 6 and 7; tags take no place, and punctuation is shown without raising the
    // event.
    EXPECT_THAT(shownAtEachLetter, ElementsAre(1, 2, 6, 7));

    const DialogueView& newest = *Views().back();
    const Text& words = WordsOf(newest);
    EXPECT_GT(words.LineCount(), 2);
    EXPECT_TRUE(
        newest.Owner().Find("Box")->WorldRect().Contains(words.Owner().LocalToWorld().Bounds(words.RenderedBounds())));
    EXPECT_TRUE(Named("View").WorldRect().Contains(newest.Owner().WorldRect()));
}

TEST_F(DialogueTest, TheLogReadsUpToTheCurrentLevelScrollsAndCloses) {
    const Lines many{{"Mira", "a"},          {"Tace", "b"},     {"Mira", "c"},     {"Tace", "d"},
                     {"Mira and Tace", "e"}, {"Narrator", "f"}, {"Narrator", "g"}, {"Mira", "h"}};
    Script({many, {{"Mira", "Second."}}, {{"Tace", "Third."}}});
    Play({"1", 2});
    Tap(Named("Story Log"));
    Wait(1);
    // Eight lines make eight bubbles: the shared line gives two, while f and g become one, at
    // index 6. The line of level 2 is the ninth, and level 3, not yet reached, adds none.
    ASSERT_EQ(Said().size(), 9u);
    EXPECT_EQ(Said()[6], "Narrator: f\ng");
    EXPECT_EQ(Said().back(), "Mira: Second.");

    const Rect window = Named("Lines").WorldRect();
    // The log opens at its end, with the newest line in view and the oldest outside the window
    // until it is dragged.
    EXPECT_TRUE(window.Contains(Views().back()->Owner().WorldRect()));
    EXPECT_FALSE(window.Contains(Views().front()->Owner().WorldRect()));
    Drag(window.Centre(), window.Centre() - Vec2(0, 800), 0.2);
    Wait(2);
    EXPECT_TRUE(window.Contains(Views().front()->Owner().WorldRect()));
    Back();
    ExpectPlayable();

    Play({"1", 3});
    Tap(Named("Story Log"));
    Wait(1);
    EXPECT_EQ(Said().back(), "Tace: Third.");
    Tap(Named("Close Log"));
    ExpectPlayable();
}

TEST_F(DialogueTest, TheLogOpenedInTheFirstFrameOfALevelHoldsEveryLineSoFar) {
    Lines many;
    for (int line = 0; line < 40; ++line) {
        many.emplace_back(line % 2 ? "Mira" : "Tace", std::to_string(line));
    }
    Script({many, {{"Mira", "Second."}}});
    GameManager::Instance()->LoadGameplay({"1", 2}, true);
    // A single frame is enough to begin the level but not to finish its dialogue, so the log has
    // to be filled from the story data and not from lines already shown.
    Step();
    DialogueLogController::Instance()->ShowStoryLog();
    Step();
    const Object& log = Named("Lines");
    // The level's own dialogue may have bubbles in the scene at this point, so only those inside
    // the log are counted: 40 from level 1, none joined as speakers alternate, and one from level
    // 2.
    EXPECT_EQ(std::ranges::count_if(Views(), [&](const DialogueView* view) { return view->Owner().IsWithin(log); }),
              41);
}

} // namespace
