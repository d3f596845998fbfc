/*
 * Tests how collected fireflies unlock the elements of polaroids, and how the polaroids screen
 * behaves. The model tests compare two routes to the same state: paying fireflies in as they come,
 * and rebuilding from the totals kept in the level save. The screen tests open the real screen,
 * tap, drag and wait for its motion to settle, then check the page, the save and the events. The
 * fixture starts the game and waits for the board first, so the model and its save are there for
 * each test.
 */
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/popups/system_back.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/collectibles_screens.h"
#include "story/collectibles/polaroids_scroll.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"

#include <numeric>

using namespace Orvane::Collectibles;

namespace {

class CollectiblesTest : public GameTest {
protected:
    CollectiblesTest() {
        Start();
        BoardPlayer(*this).WaitForBoard();
    }

    static CollectiblesModel& Model() { return *CollectiblesModel::Instance(); }
    static int Price(int p, int e) { return Model().NumberOfNeededFireflies(p, e); }
    // The sum of a polaroid's element prices, which is the number of fireflies that unlocks all of
    // it.
    static int PriceOf(int p) {
        const std::vector<int>& prices = CollectiblesModel::Config().PolaroidConfigs[p].PolaroidElements;
        return std::accumulate(prices.begin(), prices.end(), 0);
    }
    static ElementIndex Current() { return {Model().CurrentPolaroid(), Model().CurrentElement()}; }

    /// As a save from another device would bring them: in the levels, and not yet in the polaroids.
    static void Own(int fireflies) {
        PlayerSave::Instance()->LevelPackagesSave().GetPack("0").GetLevel(1).FirefliesCollected = fireflies;
        Model().RecalculatePolaroids();
    }

    static Object& Page(int p) { return *Scenes::Find<PolaroidsScreen>()->PolaroidsScroll->Elements[p]; }
    static Object& Element(int p, int e) {
        return Scenes::Find<PolaroidsScreen>()->Polaroids[p]->PolaroidElements[e]->Owner();
    }
    // Allows less than one pixel of error, as a page comes to rest by a computed motion.
    static bool IsCentred(const Object& page) {
        return std::abs(EventSystem::ScreenRect(page).Centre().x - Screen::Width() / 2.0f) < 1;
    }
};

TEST_F(CollectiblesTest, PayingAndRebuildingAgreeForEveryTotal) {
    constexpr int ALL_FIREFLIES = 210;
    auto& record = PlayerSave::Instance()->CollectiblesSave();
    for (int total = 1; total <= ALL_FIREFLIES; ++total) {
        const ElementIndex before = Current();
        const bool completed = Model().AddFireflies(1);
        // A payment reports true exactly when it unlocks the element that was current before it,
        // so that index has to be read ahead of the call.
        EXPECT_EQ(completed, Model().IsUnlocked(before.Polaroid, before.Element)) << total;
        // Takes the paid record out and leaves an empty one, so the rebuild can't lean on what was
        // paid. The record is put back below, both for the comparison and because the next round
        // pays one more firefly on top of it.
        const auto paid = std::exchange(record, {});

        Own(total);
        const ElementIndex rebuilt = Current();
        const int held = Model().CurrentNumberOfFireflies();
        EXPECT_EQ(Model().GetCurrentPolaroidState(), PolaroidState::Unlocked) << total;
        record = paid;
        EXPECT_EQ(Current(), rebuilt) << total;
        EXPECT_EQ(Model().CurrentNumberOfFireflies(), held) << total;
    }
    EXPECT_EQ(Model().GetCurrentElementState(), PolaroidElementState::Unlcoked) << "the prices add up to every firefly";
    EXPECT_FALSE(Model().AddFireflies(3));
}

// As the merge of a damaged or hostile text leaves it, bounded but past the story's polaroids.
TEST_F(CollectiblesTest, ACloudTextThatPointsPastTheStoryIsRebuiltFromTheLevels) {
    Own(7);
    const ElementIndex rebuilt = Current();
    auto& record = PlayerSave::Instance()->CollectiblesSave();
    // The largest indexes the save can hold are still past the configured story. The sync has to
    // discard them and arrive at the same place as the rebuild from seven fireflies.
    record.CurrentPolaroid = Orvane::Save::MAX_POLAROIDS - 1;
    record.GetPolaroid(record.CurrentPolaroid).CurrentElement = Orvane::Save::MAX_POLAROID_ELEMENTS - 1;
    PlayerSave::OnCloudDataSync.Raise();
    EXPECT_EQ(Current(), rebuilt);
    EXPECT_EQ(Model().NumberOfPolaroids(), CollectiblesModel::Config().NumberOfPolaroids());
}

TEST_F(CollectiblesTest, ALevelPaysOnlyItsGainAndARebuildKeepsWhatIsRevealed) {
    ElementIndex index;
    // Starts at a value the model would not report, so the 0 expected below must have been written
    // by the call.
    int held = -1;
    EXPECT_TRUE(Model().OnLevelCompleted(1, Price(0, 0) + 3, index, held));
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(Model().OnLevelCompleted(3, 2, index, held));
    EXPECT_EQ(index, (ElementIndex{0, 1}));
    // The three fireflies beyond the first price don't appear in the number held: it is 0 after
    // the first level and 2 after the second.
    EXPECT_EQ(held, 2);

    Model().SetElemenstState(0, 0, PolaroidElementState::Revealed);
    // One firefly in the levels is too few for the first element, so the rebuild moves the current
    // index back to the start. The element revealed before stays revealed all the same.
    Own(1);
    EXPECT_TRUE(Model().IsRevealed(0, 0));
    EXPECT_EQ(Current(), ElementIndex());
}

TEST_F(CollectiblesTest, TheHintHoldsTheScreenOnItsOwnPageUntilItIsObeyed) {
    int completions = 0;
    CollectiblesController::OnPolaroidCompleted.Add([&] { ++completions; });
    // Paying for the whole first polaroid moves the current one on to 1. The screen must still
    // open on page 0, where there is something to reveal.
    Own(PriceOf(0));
    ASSERT_EQ(Model().CurrentPolaroid(), 1);
    CollectiblesController::Instance()->ShowPolaroidsScreen(true);
    Wait(1);
    ASSERT_TRUE(IsCentred(Page(0)));

    // While the hint stands, neither Back nor a tap on element 0 has an effect. The loop below
    // therefore goes from the last element down to the first.
    Back();
    Tap(Element(0, 0));
    EXPECT_EQ(Model().NumberOfRevealedElements(0), 0);
    for (int e = Model().NumberOfElements(0) - 1; e >= 0; --e) {
        Tap(Element(0, e));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Model().GetPolaroidState(0), PolaroidState::Completed);
    EXPECT_TRUE(PlayerSave::Instance()->ShownCollectiblesUnlockedFTUE());

    Back();
    Wait(1);
    EXPECT_FALSE(Scenes::Find<PolaroidsScreen>());
    EXPECT_TRUE(*SystemBackManager::SystemBackEnabled);
}

TEST_F(CollectiblesTest, APolaroidLeansAsItDidAndLeavesTheRunsChanceAlone) {
    CollectiblesController::Instance()->ShowPolaroidsScreen(false);
    Wait(1);
    Polaroid& polaroid = *Scenes::Find<PolaroidsScreen>()->Polaroids[1];
    Random::Seed(7);
    const int undisturbed = Random::Range(0, 1 << 30);
    // Seeding again with 7 makes the next draw repeat the first. Had the polaroid drawn from the
    // shared generator while it leaned, the value after the wait would differ.
    Random::Seed(7);
    const double started = Clock::Time();
    polaroid.OnStartScroll();
    Wait(polaroid.OffCenterTweenDuration + 0.1);
    EXPECT_EQ(Random::Range(0, 1 << 30), undisturbed);

    // What seeding the shared generator with the whole second gave.
    Random::Seed(static_cast<std::uint64_t>(started));
    const float lean = Random::Range(polaroid.OffcenterRotationRange.x, polaroid.OffcenterRotationRange.y);
    // With a lean of 0, a polaroid that never moved would pass the comparison below.
    EXPECT_NE(lean, 0);
    EXPECT_FLOAT_EQ(polaroid.Owner().Rotation(), lean);
}

TEST_F(CollectiblesTest, ASwipeTurnsOnePageAndASlowDragSnapsToTheNearest) {
    CollectiblesController::Instance()->ShowPolaroidsScreen(false);
    Wait(1);
    const struct {
        float Distance;
        double Seconds;
        int Page;
    } drags[] = {{-200, 0.15, 1}, {-300, 1, 1}, {-500, 1, 2}, {200, 0.15, 1}, {200, 0.15, 0}, {500, 0.15, 0}};
    for (const auto& [distance, seconds, page] : drags) {
        Drag(Screen::Size() / 2.0f, Screen::Size() / 2.0f + Vec2(distance, 0), seconds);
        Wait(1);
        EXPECT_TRUE(IsCentred(Page(page))) << distance << " in " << seconds;
    }
}

} // namespace
