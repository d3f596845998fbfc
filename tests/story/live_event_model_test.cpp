#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/core/local_time.h"
#include "story/live_events/live_event_controller.h"
#include "tests/player/game_test.h"

using namespace std::chrono_literals;
using Orvane::LiveEvents::LiveEventModel;
using Orvane::Save::LiveEventSaveData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view START = "2026-12-01 09:00:00";
constexpr std::string_view FINISH = "2026-12-31 21:00:00";

class LiveEventModelTest : public GameTest {
protected:
    LiveEventModelTest() {
        Start();
        Announce("Lantern Walk", 5, START, FINISH);
        ClockAt(START);
    }

    static void Announce(const std::string& title, int excerpts, std::string_view start, std::string_view finish) {
        LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
        config.LocalizedEventTitles = {{"en", title}};
        config.LocalizedExcerpts.clear();
        for (int i = 0; i < excerpts; ++i) {
            config.LocalizedExcerpts.push_back({{{"en", fmt::format("{0} line {1}", title, i)}}});
        }
        config.EventStartDate = start;
        config.EventFinishDate = finish;
    }

    static void ClockAt(std::string_view local) {
        const LocalTime when = *ParseLocalTime(local);
        const auto offset = ToLocalTime(Clock::Wall()).time_since_epoch() - Clock::Wall().time_since_epoch();
        Clock::SimulateWall(WallTime(std::chrono::duration_cast<WallTime::duration>(when.time_since_epoch() - offset)));
    }

    static LiveEventModel& Model() { return *LiveEventController::Instance()->Model; }
    static LiveEventSaveData& Record() { return PlayerSave::Instance()->LiveEventSaveData(); }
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
    for (const auto& [clock, active] : cases) {
        ClockAt(clock);
        EXPECT_EQ(Model().IsEventActive(), active) << clock;
    }
}

TEST_F(LiveEventModelTest, TheLastExcerptCompletesTheEvent) {
    Model().Initialize();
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
    EXPECT_EQ(PlayerSave::Instance()->TotalWhisperCollected(), 0);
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
    Record().Merge(older);
    EXPECT_EQ(Record().Title, "Lantern Walk");
    EXPECT_THAT(Record().ExcerptsCollected, ElementsAre(2));
}

TEST_F(LiveEventModelTest, DebugCollectionsFillTheMessage) {
    Model().CollectRandomExcerpts();
    EXPECT_EQ(Model().ExcerptsToBeCollected().size(), 1U);
    EXPECT_FALSE(Record().HasCompleted);
    Model().CollectAll();
    EXPECT_TRUE(Record().HasCompleted);
    EXPECT_THAT(Record().ExcerptsCollected, ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
