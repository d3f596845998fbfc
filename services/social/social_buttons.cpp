/*
 * Passes a click to the base button, then requests a page from SocialService and logs it for
 * analytics, whether or not the page can open yet.
 */
#include "services/social/social_buttons.h"

#include "menus/settings/settings_view_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/social/social_service.h"

using PorthavenGames::Social::SocialService;

void AchievementsButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    AnalyticsController::Instance->LogOpenedAchievements();
    SocialService::Instance()->ShowAchievementsUI();
}

void LeaderboardsButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    SocialService::Instance()->ShowLeaderboardUI();
    // Clicks made while the settings are closed are logged as coming from infinite.
    if (*SettingsViewController::Open) {
        AnalyticsController::Instance->LogOpenedLeaderboard();
    } else {
        AnalyticsController::Instance->LogOpenedLeaderboardFromInfinite();
    }
}
