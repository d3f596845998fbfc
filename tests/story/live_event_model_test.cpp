/*
 * Tests the model that decides which excerpts of a live event are still to be found and whether
 * the event is active. The fixture starts the game, announces an event of five excerpts and sets
 * the clock to its start; tests that save excerpts call Initialize first, which ties the record to
 * the event. The answers depend on the configuration, the clock and the record together, so tests
 * change one of them and ask again.
 */
#include "story/live_events/live_event_controller.h"
#include "tests/story/live_event_test.h"

using namespace std::chrono_literals;
using Orvane::LiveEvents::LiveEventModel;
using Orvane::Save::LiveEventSaveData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LiveEventModelTest : public LiveEventTest {
protected:
    LiveEventModelTest() {
        Start();
        Announce("Lantern Walk", 5, START, FINISH);
        ClockAt(START);
    }

    static LiveEventModel& Model() { return *LiveEventController::Instance()->Model; }
};

TEST_F(LiveEventModelTest, ExcerptsLeftBelongToTheRecordsEvent) {
    Record().Title = "Lantern Walk";
    Record().ExcerptsCollected = {0, 3};
    EXPECT_THAT(Model().ExcerptsToBeCollected(), ElementsAre(1, 2, 4));

    // Before the start has reset it, another event's record leaves everything to find.
    Record().Title = "Harvest Fair";
    EXPECT_THAT(Model().ExcerptsToBeCollected(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(Model().IsEventActive());
}

TEST_F(LiveEventModelTest, BothEndsOfTheEventCount) {
    const struct {
        std::string_view Clock;
        bool Active;
    } cases[] = {{"2026-12-01 08:59:59", false}, {START, true}, {FINISH, true}, {"2026-12-31 21:00:01", false}};
    // START and FINISH themselves are inside the event; the other two clocks fall just outside it.
    for (const auto& [clock, active] : cases) {
        ClockAt(clock);
        EXPECT_EQ(Model().IsEventActive(), active) << clock;
    }
}

TEST_F(LiveEventModelTest, TheLastExcerptCompletesTheEvent) {
    Model().Initialize();
    // Saved out of order with 3 held back: completion depends on having the five, not on which
    // comes last.
    for (const int excerpt : {4, 0, 2, 1}) {
        Model().Save(excerpt);
    }
    EXPECT_FALSE(Record().HasCompleted);
    Model().Save(3);
    EXPECT_TRUE(Record().HasCompleted);
    EXPECT_THAT(Model().ExcerptsToBeCollected(), IsEmpty());
    EXPECT_FALSE(Model().IsEventActive());
}

TEST_F(LiveEventModelTest, ANewEventStartsTheRecordOverButKeepsTheWhisperCount) {
    Model().Initialize();
    Model().Save(1);
    Record().TotalWhispersCollected = 7;
    Record().ShownEventPopUp = Record().HasShownIntroScreen = true;

    Announce("Harvest Fair", 3, "2027-01-10 00:00:00", "2027-01-20 00:00:00");
    Model().Initialize();
    EXPECT_EQ(Record().Title, "Harvest Fair");
    EXPECT_EQ(Record().EventStartDateTime, "2027-01-10 00:00:00");
    EXPECT_THAT(Record().ExcerptsCollected, IsEmpty());
    EXPECT_FALSE(Record().ShownEventPopUp || Record().HasShownIntroScreen);
    EXPECT_EQ(Record().TotalWhispersCollected, 7);
    // A separate total: the seven written into the event's record does not reach the player's own
    // count.
    EXPECT_EQ(PlayerSave::Instance()->TotalWhisperCollected(), 0);
}

TEST_F(LiveEventModelTest, AStartWithNoEventAnnouncedKeepsTheRecordForItsOwn) {
    Model().Initialize();
    Model().Save(1);
    LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
    config.LocalizedEventTitles.clear();
    config.LocalizedExcerpts.clear();
    // With no title configured the record is left alone instead of being reset, so announcing the
    // same event again finds excerpt 1 still collected.
    Model().Initialize();
    EXPECT_EQ(Record().Title, "Lantern Walk");
    EXPECT_THAT(Record().ExcerptsCollected, ElementsAre(1));

    Announce("Lantern Walk", 5);
    Model().Initialize();
    EXPECT_THAT(Model().ExcerptsToBeCollected(), ElementsAre(0, 2, 3, 4));
}

// A first event's record must carry its start date, or an older copy from the cloud replaces it whole.
TEST_F(LiveEventModelTest, TheFirstEventsExcerptsOutliveAnOlderCloudCopy) {
    ASSERT_TRUE(Record().Title.empty());
    Model().Initialize();
    Model().Save(2);
    EXPECT_EQ(Record().EventStartDateTime, START);

    LiveEventSaveData older;
    older.Title = "Harvest Fair";
    older.EventStartDateTime = "2026-10-01 00:00:00";
    older.ExcerptsCollected = {0, 1};
    // The other record's event began earlier, so the merge drops it whole; joining the lists would
    // have given 0, 1 and 2.
    Record().Merge(older);
    EXPECT_EQ(Record().Title, "Lantern Walk");
    EXPECT_THAT(Record().ExcerptsCollected, ElementsAre(2));
}

TEST_F(LiveEventModelTest, DebugCollectionsFillTheMessage) {
    Model().CollectRandomExcerpts();
    // Four of the five are collected by now; CollectAll adds the missing one, and the list comes
    // out in order.
    EXPECT_EQ(Model().ExcerptsToBeCollected().size(), 1U);
    EXPECT_FALSE(Record().HasCompleted);
    Model().CollectAll();
    EXPECT_TRUE(Record().HasCompleted);
    EXPECT_THAT(Record().ExcerptsCollected, ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
