/*
 * Runs the local notification component through its start, its permission request and its
 * schedule, then reads back what the platform holds as pending. The first tests place the
 * component on a stage and let time pass in measured steps, since cancelling, asking and
 * scheduling happen at different moments. The last test starts the game instead, raises the
 * platform's opened event, and looks for the result in the journal files of three analytics
 * services. Configs, permissions and texts are shared state, so a test sets them before the wait
 * in which they are used.
 */
#include "flow/data/persistent_data.h"
#include "platform/analytics/analytics_services.h"
#include "platform/device/permissions.h"
#include "platform/device/system_info.h"
#include "platform/platform.h"
#include "services/notifications/local_notification.h"
#include "services/notifications/notification_data.h"
#include "tests/player/game_test.h"

#include <sstream>

using namespace Orvane::Services;
using namespace std::chrono_literals;
using Platform::LocalNotifications;
using Platform::PendingNotification;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A phone that asks its player, who answers yes, no, or not at all.
class AskingPermissions : public Platform::Permissions {
public:
    std::optional<bool> Answer;
    bool Granted = false;
    int Asked = 0;

    bool IsGranted(std::string_view) const override { return Granted; }
    // The answer is settled inside the call. No answer leaves Granted false, just as a refusal
    // does, so the two differ in the test table but not in what the component can read.
    void Request(std::string_view) override {
        ++Asked;
        Granted = Answer.value_or(false);
    }
};

class LocalNotificationTest : public StageTest {
protected:
    LocalNotification& Place() {
        return Build([](Object& root) -> LocalNotification& { return BuildLocalNotification(root); });
    }

    // Gives one line for each pending notification, such as "24h Title / Body". The hours are
    // rounded because a little time passes between scheduling and reading: 23h 59m 59s must read
    // as 24h, where truncation would give 23h.
    static std::vector<std::string> Pending() {
        std::vector<std::string> texts;
        for (const PendingNotification& pending : LocalNotifications::Current().Pending()) {
            const auto hours = std::chrono::round<std::chrono::hours>(pending.Due - Clock::Wall()).count();
            texts.push_back(fmt::format("{0}h {1} / {2}", hours, pending.Content.Title, pending.Content.Body));
        }
        return texts;
    }
};

TEST_F(LocalNotificationTest, EachStartCancelsWhatWasLeftAndSchedulesTheSetFromItselfFiveSecondsOn) {
    LocalNotifications::Current().Schedule({.Title = "Old", .Body = "From yesterday"}, 24h);
    // The middle entry names a title that has no text. It is logged and dropped, while the entries
    // on either side of it are still scheduled.
    PersistentData::LocalNotificationConfigs()->NotificationsData = {
        {.TitleID = "day_1_title", .BodyID = "day_1_body", .Time = 24},
        {.TitleID = "nowhere", .BodyID = "day_1_body", .Time = 48},
        {.TitleID = "day_3_title", .BodyID = "day_3_body", .Time = 72},
    };
    Place();
    Step();
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_TRUE(Logged.Has("<LocalNotification>: Canceling local notification From yesterday"));
    // One step and 4.8 seconds stay short of the five second delay; the 0.4 that follows passes
    // it. The two checks together pin the delay from both sides.
    Wait(4.8);
    EXPECT_THAT(Pending(), IsEmpty());
    Wait(0.4);
    EXPECT_THAT(Pending(), ElementsAre("24h The lamps are waiting / Mira has the matches, and Tace has opinions. Shall "
                                       "we light a house or two?",
                                       "72h A window has gone dark / Tace swears he isn't worried. He keeps glancing "
                                       "at the hill, though."));
    EXPECT_EQ(LocalNotifications::Current().Pending()[0].Content.SmallIcon, "ic_stat_orvane");
    EXPECT_TRUE(Logged.Has("No text for nowhere and day_1_body"));
    EXPECT_TRUE(Logged.Has("<LocalNotification>: Scheduling local notification: Title: A window has gone dark, "));
}

// The rows cover a permission granted beforehand, a yes, a no and silence on levels 33 and 34,
// then levels 32 and 0, where nothing is asked and the set is scheduled even though Granted is
// false.
TEST_F(LocalNotificationTest, OnANewPhoneOnlyAYesWithinTwoSecondsSchedules) {
    struct Case {
        int ApiLevel;
        bool GrantedBefore;
        std::optional<bool> Answer;
        bool Asks;
        bool Schedules;
    };
    const Case cases[] = {
        {34, true, {}, false, true},  {33, false, true, true, true}, {34, false, false, true, false},
        {34, false, {}, true, false}, {32, false, {}, false, true},  {0, false, {}, false, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.ApiLevel);
        Platform::SystemInfo::Install().ApiLevel = given.ApiLevel;
        AskingPermissions& permissions = Platform::Permissions::Install<AskingPermissions>();
        permissions.Granted = given.GrantedBefore;
        permissions.Answer = given.Answer;
        // The checks below look for lines that an earlier round may also have written, so the log
        // has to start empty in each round.
        Logged.Clear();
        LocalNotification& placed = Place();
        // 1.9 seconds is just inside the time allowed for an answer. A yes is already logged by
        // then, but a refusal must not be. The wait of 6 seconds further down passes both the two
        // second limit and the five second delay.
        Wait(1.9);
        EXPECT_EQ(permissions.Asked, given.Asks ? 1 : 0);
        // A phone whose player has not said yes is given two seconds.
        EXPECT_EQ(Logged.Has("has permission: True"), given.ApiLevel >= 33 && given.Schedules);
        EXPECT_FALSE(Logged.Has("has permission: False"));
        Wait(6);
        // No configs are set in this test, so three is the size of the set that the loaded data
        // gives.
        EXPECT_EQ(LocalNotifications::Current().Pending().size(), given.Schedules ? 3 : 0);
        EXPECT_EQ(Logged.Has("[KV.NotificationsService] scheduling notifications"), given.Schedules);
        EXPECT_EQ(Logged.Has("[KV.NotificationsService] has permission: False"), given.Asks && !given.Schedules);
        EXPECT_TRUE(Logged.Has(fmt::format("[KV.NotificationsService] sdk {0}", given.ApiLevel)));
        // A granted round leaves three notifications pending, and the refused round after it
        // expects none. What was left must therefore be cleared even when the new component is not
        // allowed to schedule.
        placed.Owner().DestroyNow();
    }
}

// English stands second in both lists, after German. Taking title and body from different places
// would give a mixed pair such as "Lampen / Glow".
TEST_F(LocalNotificationTest, TitleAndBodyAreTakenFromTheSamePlaceOfTheirLists) {
    const auto text = [](std::string id, std::string german, std::string english) {
        return LocalizedNotificationData{{std::move(id), {{"de", std::move(german)}, {"en", std::move(english)}}}};
    };
    const LocalizedNotifications texts{{text("t", "Lampen", "Lamps"), text("b", "Leuchten", "Glow")}};
    PersistentData::LocalNotificationConfigs()->NotificationsData = {{.TitleID = "t", .BodyID = "b", .Time = 1}};
    // The texts are swapped in after the component is built but before the wait, so they are in
    // place when the set is scheduled.
    Place().LocalizedNotifications = &texts;
    Wait(6);
    EXPECT_THAT(Pending(), ElementsAre("1h Lamps / Glow"));
}

class OpenedNotificationTest : public GameTest {
protected:
    /// The lines of every analytics service that tell of an opened notification.
    static std::vector<std::string> Reported() {
        std::vector<std::string> lines;
        for (const Platform::Journal* journal :
             {&Platform::Attribution::Current().Received, &Platform::PlayMetrics::Current().Received,
              &Platform::AppEvents::Current().Received}) {
            std::istringstream file(Platform::Files::Current().Read(journal->File()).value_or(""));
            for (std::string line; std::getline(file, line);) {
                if (line.find("Push_Notification") != std::string::npos) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    // Raises the platform's event directly, so the notification need not have been scheduled. The
    // body is the same for every call, which leaves the title as the one thing that can lead to an
    // id.
    static void Open(std::string title) {
        LocalNotifications::Current().OnLocalNotificationOpened.Raise(
            {.ActionId = "default", .IsForeground = false, .Content = {.Title = std::move(title), .Body = "Body"}});
    }
};

TEST_F(OpenedNotificationTest, IsReportedWithTheIdOfItsTitle) {
    Start();
    std::vector<std::string> opened;
    LocalNotification::GameOpened.Add([&](const std::string& body) { opened.push_back(body); });
    Open("Odile's lines still glow");
    Open("A title of another version");
    EXPECT_THAT(opened, ElementsAre("Body", "Body"));
    EXPECT_TRUE(Logged.Has("<LocalNotification>: Action ID: default"));
    EXPECT_TRUE(Logged.Has("<LocalNotification>: Is app in foreground: False"));
    const std::vector<std::string> reported = Reported();
    // Every analytics service is up by the time the main scene opens.
    ASSERT_EQ(reported.size(), 6);
    for (const int service : {0, 1, 2}) {
        EXPECT_THAT(reported[2 * service], testing::HasSubstr(R"("id":"day_7_title")"));
        EXPECT_THAT(reported[2 * service + 1], testing::HasSubstr(R"("id":"","is_local":"true")"));
    }
    // The event is static and its handler refers to the local list, so the handler must not
    // outlive the test.
    LocalNotification::GameOpened.Clear();
}

} // namespace
