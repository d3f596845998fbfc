/*
 * Switches the menu's tabs and reports when each has appeared or gone. ShowTab hides the current
 * tab, activates the next and starts its animation, raising OnTabChanged at once. When the clip
 * ends, the tab's OnShown raises its own event, which TabShown passes on as the container's
 * OnTabShown.
 */
#include "flow/screens/tabs.h"

#include "framework/sound/audio_manager.h"

namespace Orvane::Tab {

Engine::Animator& TabView::OwnAnimator() {
    if (!Animator) {
        Animator = Owner().Get<Engine::Animator>();
    }
    return *Animator;
}

void TabView::Show(bool instant) {
    Activate();
    OwnAnimator().SetBool("Instant", instant);
    OwnAnimator().SetBool(ShowKey, true);
}

void TabView::Hide(bool instant) {
    OwnAnimator().SetBool(ShowKey, false);
    if (instant) {
        // Cleared first, so a later OnHidden raises no event: an instant hide is silent.
        Shown = false;
        Retire();
    } else {
        OwnAnimator().SetBool("Instant", false);
    }
}

void TabView::OnShown() {
    if (!Shown) {
        OnTabShown.Raise(tabType);
        Shown = true;
    }
}

void TabView::OnHidden() {
    if (std::exchange(Shown, false)) {
        OnTabHidden.Raise(tabType);
    }
    // Also a tab that was left before it had fully appeared, which would otherwise go on taking input unseen.
    if (!OwnAnimator().GetBool(ShowKey)) {
        // ShowKey is true again if the tab was reshown while its hide clip ran, and then it must
        // stay active.
        Retire();
    }
}

void TabView::Retire() {
    Deactivate();
    Owner().SetActive(false);
}

void TabContainer::Awake() {
    SceneSingletonBase::Awake();
    for (TabView* tab : Owner().GetAllInChildren<TabView>()) {
        TabMap[tab->tabType] = tab;
    }
    HideAllTabs();
}

void TabContainer::ShowTab(TabType tabType, bool instant) {
    // A type without a tab throws std::out_of_range here, before anything has changed.
    TabView* next = TabMap.at(tabType);
    if (next == CurrentTab) {
        return;
    }
    if (CurrentTab) {
        CurrentTab->Hide(instant);
    }
    AudioManager::Instance()->Play(AudioConsts::SWIPE_MENU, SoundType::SFX);
    CurrentTab = next;
    next->Owner().SetActive(true);
    // Stops waiting for a tab that was left before it appeared, so that it cannot be reported as
    // shown. The new subscription is in place before Show, so no showing is missed.
    m_AwaitedShowing.Cancel();
    m_AwaitedShowing = next->OnTabShown.Add(this, &TabContainer::TabShown);
    next->Show(instant);
    OnTabChanged.Raise(tabType);
}

void TabContainer::TabShown(TabType type) {
    m_AwaitedShowing.Cancel();
    OnTabShown.Raise(type);
}

void TabContainer::HideAllTabs() {
    for (const auto& [type, tab] : TabMap) {
        // Instant, because a tab hidden here may never have been shown and has no clip to wait
        // for.
        tab->Hide(true);
    }
    CurrentTab = nullptr;
}

} // namespace Orvane::Tab
