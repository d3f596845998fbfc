/*
 * Checks when the notification badges on the menu's bar and on the polaroids come and go. An
 * unlock is caused through the models or the social services, tabs and pages are then tapped, and
 * the badges are read from their animators. Because the taps wait for the screen to come to rest,
 * a badge is judged after its tab or page has settled.
 */
#include "flow/game/game_manager.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "menus/badges/in_game_notification_view.h"
#include "services/social/social_services_container.h"
#include "story/collectibles/collectibles_model.h"
#include "tests/menus/menu_test.h"
#include "tests/player/board_player.h"

using namespace Orvane::Menu;
using Orvane::Save::PolaroidElementState;

namespace {

class MenuBadgesTest : public MenuTest {
protected:
    MenuBadgesTest() { OpenMenu(); }
    /// Whether the badge on that button of the bar is out, or on its way.
    static bool Badged(std::string_view button) {
        // A badge counts as out only when both its own flag and its animator's bool say so; either
        // one alone reads as false.
        const auto* badge = Named(button).GetInChildren<InGameNotificationView>();
        return badge->Shown && badge->Animator->GetBool(InGameNotificationView::SHOW_KEY);
    }
    static int BadgedPolaroids() {
        int shown = 0;
        for (const PolaroidNotification* badge : Scenes::FindAll<PolaroidNotification>()) {
            shown += badge->Animator->GetBool(InGameNotificationView::SHOW_KEY) ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(MenuBadgesTest, TheAchievementsBadgeFollowsOnlyTheFlagUntilTheAchievementsAreOpened) {
    EXPECT_FALSE(Badged("Achievements Page"));
    for (int level = 1; level <= 4; ++level) {
        LevelPacksModel::Instance()->SetLevelCompleted("t", level, 0, 0);
    }
    // The four completions are recorded before this call, so it has new achievements to find when
    // it looks.
    SocialServicesContainer::Instance()->CheckAchLb();
    EXPECT_TRUE(Badged("Achievements Page"));
    TapAndSettle("Scrapbook Tab");
    EXPECT_TRUE(Badged("Achievements Page"));

    TapAndSettle("Achievements Page");
    TapAndSettle("Close Page");
    EXPECT_FALSE(SocialServicesContainer::Instance()->HasJustUnlocked);
    EXPECT_FALSE(Badged("Achievements Page"));
}

TEST_F(MenuBadgesTest, TheScrapbookBadgeStaysAwayFromItsTabAndGoesOnceTheElementIsRevealed) {
    CollectiblesModel& model = *CollectiblesModel::Instance();
    // Adding exactly what element (0, 0) needs makes one polaroid ready to reveal, hence the
    // single badge counted below.
    ASSERT_TRUE(model.AddFireflies(model.NumberOfNeededFireflies(0, 0)));
    TapAndSettle("Infinite Tab");
    EXPECT_TRUE(Badged("Scrapbook Tab"));
    TapAndSettle("Scrapbook Tab");
    EXPECT_FALSE(Badged("Scrapbook Tab"));
    EXPECT_EQ(BadgedPolaroids(), 1);

    model.SetElemenstState(0, 0, PolaroidElementState::Revealed);
    TapAndSettle("Story Tab");
    EXPECT_FALSE(Badged("Scrapbook Tab"));
}

TEST_F(MenuBadgesTest, TheInfiniteBadgeComesWithTheUnlockAndGoesForGoodOnceTheTabIsSeen) {
    auto& infinite = *InfiniteLevelModel::Instance();
    // The flag is set before the event is raised, so a listener that reads it already finds the
    // unlock.
    infinite.SetHasJustUnlocked(true);
    infinite.OnInfiniteUnlocked.Raise();
    EXPECT_TRUE(Badged("Infinite Tab"));
    TapAndSettle("Infinite Tab");
    EXPECT_FALSE(Badged("Infinite Tab"));
    TapAndSettle("Story Tab");
    EXPECT_FALSE(Badged("Infinite Tab"));
}

} // namespace
