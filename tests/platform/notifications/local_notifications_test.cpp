/*
 * Checks notifications that the game schedules for itself: when they are shown, cancelled, opened
 * and kept between runs. LocalNotifications stores its list in a JSON file and passes what falls
 * due to the current NotificationBanner, here a fake that records titles and the actions that open
 * them. Time moves with Wait, so the delays need no real waiting. The last test covers the desktop
 * banner when it has no session bus to talk to.
 */
#include "platform/notifications/local_notifications.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/stage_test.h"

using namespace Platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

class FakeBanner : public NotificationBanner {
public:
    void Show(const NotificationContent& content, Action opened) override {
        Titles.push_back(content.Title);
        Openers.push_back(std::move(opened));
    }

    std::vector<std::string> Titles;
    std::vector<Action> Openers;
};

class LocalNotificationsTest : public StageTest {
protected:
    static std::vector<std::string> PendingTitles(const LocalNotifications& notifications) {
        std::vector<std::string> titles;
        for (const PendingNotification& pending : notifications.Pending()) {
            titles.push_back(pending.Content.Title);
        }
        return titles;
    }

    const Path File = "/data/notifications.json";
    FakeBanner& Banner = NotificationBanner::Install<FakeBanner>();
};

TEST_F(LocalNotificationsTest, OneThatFallsDueWhileTheGameRunsIsShownOnceAndCanBeOpened) {
    LocalNotifications notifications(File);
    std::vector<DeliveredNotification> opened;
    notifications.OnLocalNotificationOpened.Add([&](const DeliveredNotification& given) { opened.push_back(given); });
    notifications.Schedule({.Title = "Soon", .Body = "The quay"}, 2s);
    const int cancelled = notifications.Schedule({.Title = "Cancelled"}, 2s);
    notifications.Schedule({.Title = "Later"}, 1h);
    notifications.CancelLocalNotification(cancelled);
    // An id that was not given out is ignored.
    notifications.CancelLocalNotification(cancelled + 100);

    Wait(1.5);
    EXPECT_THAT(Banner.Titles, IsEmpty());
    Wait(1);
    EXPECT_THAT(Banner.Titles, ElementsAre("Soon"));
    EXPECT_THAT(PendingTitles(notifications), ElementsAre("Later"));
    // A further second would reveal a notification that is shown twice.
    Wait(1);
    ASSERT_EQ(Banner.Openers.size(), 1);

    // Stands in for the player's click on the banner, which raises the opened event with the full
    // content.
    Banner.Openers[0]();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].Content.Body, "The quay");
    EXPECT_TRUE(opened[0].IsForeground);
}

TEST_F(LocalNotificationsTest, TheListOutlivesTheRunButNotTheTimesThatPassedWhileTheGameWasShut) {
    int first = 0;
    {
        LocalNotifications notifications(File);
        first = notifications.Schedule({.Title = "Soon"}, 1s);
        notifications.Schedule({.Title = "Tomorrow", .Subtitle = "Mira", .Body = "Lamps", .SmallIcon = "icon"}, 24h);
    }
    // No LocalNotifications exists during this wait, so "Soon" falls due while the game is shut.
    // It is dropped on loading and not shown late.
    Wait(2);
    LocalNotifications next(File);
    ASSERT_THAT(next.Pending(), ElementsAre(Field(&PendingNotification::Id, first + 1)));
    const PendingNotification kept = next.Pending()[0];
    EXPECT_EQ(kept.Content.Subtitle, "Mira");
    EXPECT_EQ(kept.Content.SmallIcon, "icon");
    // The due time is kept as wall time: 24 hours less the 2 that passed in seconds still rounds
    // to 24h.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(kept.Due - Clock::Wall()), 24h);
    // Numbering goes on after a reload, so a new notification cannot take the id of a kept one.
    EXPECT_GT(next.Schedule({.Title = "New"}, 1h), first + 1);
    EXPECT_THAT(Banner.Titles, IsEmpty());

    // A list cut off in the middle gives an empty start, and its 8 bytes are set aside under
    // another name instead of being lost.
    Files::Current().Replace(File, "[{\"id\": ");
    EXPECT_THAT(LocalNotifications(File).Pending(), IsEmpty());
    EXPECT_EQ(Files::Current().Read(File.string() + ".damaged-1"), "[{\"id\": ");
    EXPECT_TRUE(Logged.Has("as notifications.json.damaged-1 (8 bytes)"));
}

TEST(DesktopBannerTest, WithoutASessionBusItWritesTheLog) {
    Stage stage;
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "");
    const TempFolder runtime;
    // A session bus is commonly also found as a socket in the runtime folder, so that is pointed
    // at an empty one.
    const ScopedVariable folder("XDG_RUNTIME_DIR", runtime.Path.string());
    DesktopBanner banner(runtime.Path);
    banner.Show({.Title = "The lamps are waiting", .Body = "Come back"}, [] {});
    EXPECT_TRUE(stage.Logged.Has("There is no session bus"));
    EXPECT_TRUE(stage.Logged.Has("<Notifications> The lamps are waiting: Come back"));
    // A desktop without a bus is an ordinary case and must not be logged as an error.
    EXPECT_THAT(stage.Logged.Errors(), IsEmpty());
}

} // namespace
