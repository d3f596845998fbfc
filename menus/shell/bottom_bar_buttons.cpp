/*
 * Keeps the selection of the bottom bar's buttons and reports when the action that one started is
 * over. A tab button reports once a tab has been shown. A service button arms its wait in
 * ExpectPage before asking for the page, and hands the selection back when the application regains
 * focus or the sign-in fails.
 */
#include "menus/shell/bottom_bar_buttons.h"

#include "menus/badges/in_game_notification_view.h"
#include "menus/shell/menu_bottom_bar.h"
#include "menus/shell/menu_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"

using PorthavenGames::Social::SocialService;

void MenuBottomBarButton::OnEnable() {
    PorthavenButton::OnEnable();
    Animator()->SetBool(SELECTED, m_Selected);
}

void MenuBottomBarButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    OnBottomBarButtonClicked.Raise(ButtonType);
}

void MenuBottomBarButton::OnEnableButton(bool enabled) {
    Owner().Get<Engine::Button>()->Interactable = enabled;
}

void MenuBottomBarButton::Select() {
    // Selecting a selected button does nothing, so Selected runs once per change.
    if (!std::exchange(m_Selected, true)) {
        Animator()->SetBool(SELECTED, true);
        Selected();
    }
}

void MenuBottomBarButton::Deselect() {
    if (std::exchange(m_Selected, false)) {
        Animator()->SetBool(SELECTED, false);
        Deselected();
    }
}

void MenuBottomBarButton::HandSelectionBack() const {
    // The bar unlocks on this report, so it goes out before the bar is asked to change its button.
    ActionTransitionFinished();
    if (MenuBottomBar& bar = *MenuBottomBar::Instance(); bar.CurrentButton == this) {
        bar.SelectPreviousButton();
    }
}

void TabButton::OnButtonClick() {
    MenuBottomBarButton::OnButtonClick();
    MenuController::Instance()->ShowTab(TabType, false);
}

void TabButton::Selected() {
    m_Awaited.Cancel();
    m_Awaited = MenuController::OnTabShown.Add(this, &TabButton::OnTabTransitionFinished);
}

void TabButton::OnTabTransitionFinished() {
    m_Awaited.Cancel();
    ActionTransitionFinished();
}

void ServicePageButton::OnEnable() {
    MenuBottomBarButton::OnEnable();
    Listen(Application::OnFocus, [this](bool focused) {
        // The exchange clears the flag, so one page hands back once and other returns of focus are
        // ignored.
        if (focused && std::exchange(isUIOpened, false)) {
            HandSelectionBack();
        }
    });
}

void ServicePageButton::ExpectPage() {
    StopAwaitingSignIn();
    if (SocialService::Initialized()) {
        isUIOpened = true;
        return;
    }
    // Without a sign-in the page cannot be counted as open yet, so the flag waits for success,
    // while a failure hands the selection back. Either result ends both waits.
    m_SignedIn = SocialService::OnAuthenticateSuccess.Add(this, [this] {
        StopAwaitingSignIn();
        isUIOpened = true;
    });
    m_SignInFailed = SocialService::OnAuthenticateError.Add(this, [this] {
        HandSelectionBack();
        StopAwaitingSignIn();
    });
}

void ServicePageButton::StopAwaitingSignIn() {
    m_SignedIn.Cancel();
    m_SignInFailed.Cancel();
}

void AchievementsBottomBarButton::OnButtonClick() {
    ServicePageButton::OnButtonClick();
    AnalyticsController::Instance->LogOpenedAchievements();
    // Read before the page is asked for, so that a sign-in on the way does not change the answer.
    // Signed out, the bar is freed at once; if the page still opens later, the return of focus
    // calls HandSelectionBack again, which leaves a newly chosen tab alone.
    const bool signedIn = SocialService::Initialized();
    ExpectPage();
    SocialService::Instance()->ShowAchievementsUI();
    if (!signedIn) {
        HandSelectionBack();
    }
    SocialServicesContainer::Instance()->MarkSeen();
    AchievementsNotification->CheckNotification(TabType::None);
}

void LeaderboardsBottomBarButton::OnButtonClick() {
    ServicePageButton::OnButtonClick();
    ExpectPage();
    SocialService::Instance()->ShowLeaderboardUI();
}
