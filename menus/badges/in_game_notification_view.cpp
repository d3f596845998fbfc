/*
 * Decides when a badge is seen and passes that on to its animator. A bottom bar badge asks its
 * question again in CheckNotification, on enabling, on a tab change and, for two of them, on an
 * event of their own; the answer goes through ShowWhen to Show or Hide. These set Shown
 * themselves, and OnShown and OnHidden act only where Shown does not yet agree with the animation
 * that has ended.
 */
#include "menus/badges/in_game_notification_view.h"

#include "flow/progress/infinite_level_model.h"
#include "flow/screens/tabs.h"
#include "services/social/social_services_container.h"
#include "story/collectibles/collectibles_model.h"

namespace Orvane::Menu {
namespace {

bool HasElementToReveal() {
    const CollectiblesModel& model = *CollectiblesModel::Instance();
    const int polaroids = static_cast<int>(CollectiblesModel::Config().PolaroidConfigs.size());
    for (int p = 0; p < polaroids; ++p) {
        if (model.HasUnlockedElements(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

void InGameNotificationView::Show() {
    Activate();
    Animator->SetBool(SHOW_KEY, true);
}

void InGameNotificationView::Hide() {
    Animator->SetBool(SHOW_KEY, false);
    // With Shown cleared here, OnHidden finds nothing to do at the end of the animation, so the
    // object stays active.
    Deactivate();
}

void InGameNotificationView::ShowWhen(bool shown) {
    if (shown) {
        Show();
    } else {
        Hide();
    }
}

void InGameNotificationView::OnShown() {
    if (!Shown) {
        OnNotificationShown.Raise(true);
        Activate();
    }
}

void InGameNotificationView::OnHidden() {
    if (Shown) {
        OnNotificationShown.Raise(false);
        Deactivate();
        Owner().SetActive(false);
    }
}

void BottomBarNotification::OnEnable() {
    const Tab::TabContainer* tabs = Tab::TabContainer::Existing();
    // Without a tab container the check gets None, which is no badge's own tab, so the
    // collectibles badge then depends on HasElementToReveal alone.
    CheckNotification(tabs ? tabs->CurrentTabType() : TabType::None);
    Listen(Tab::TabContainer::OnTabChanged, &BottomBarNotification::CheckNotification);
}

void CollectiblesNotification::CheckNotification(TabType tabType) {
    ShowWhen(tabType != TabType::Collectibles && HasElementToReveal());
}

void InfiniteScreenNotification::OnEnable() {
    BottomBarNotification::OnEnable();
    // None cannot match Infinite, so the unlock shows the badge whatever tab is open, as long as
    // HasJustUnlocked holds.
    Listen(InfiniteLevelModel::Instance()->OnInfiniteUnlocked, [this] { CheckNotification(TabType::None); });
}

void InfiniteScreenNotification::CheckNotification(TabType tabType) {
    ShowWhen(tabType != TabType::Infinite && InfiniteLevelModel::Instance()->HasJustUnlocked());
}

void AchievementsNotification::OnEnable() {
    BottomBarNotification::OnEnable();
    Listen(SocialServicesContainer::OnAchievementUnlocked, [this] { CheckNotification(TabType::None); });
}

void AchievementsNotification::CheckNotification(TabType) {
    const SocialServicesContainer* achievements = SocialServicesContainer::Existing();
    ShowWhen(achievements && achievements->HasJustUnlocked);
}

} // namespace Orvane::Menu
