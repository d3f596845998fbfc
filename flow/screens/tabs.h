#pragma once
// The menu's tabs. Each shows and hides by an animator whose clips end by calling OnShown and OnHidden.

#include "flow/screens/screen_types.h"
#include "framework/core/scene_singleton.h"

#include <map>

namespace Orvane::Tab {

class TabView : public Component {
public:
    /// Each is raised once for a showing, when the animation has ended.
    Event<TabType> OnTabShown;
    Event<TabType> OnTabHidden;

    /// The one on the same object, unless another is given.
    Ref<Engine::Animator> Animator;
    std::string ShowKey = "Show";
    TabType tabType = TabType::None;
    bool Shown = false;

    int Index() const { return Owner().SiblingIndex(); }

    virtual void Activate() {}
    virtual void Deactivate() { Shown = false; }
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    virtual void OnShown();
    virtual void OnHidden();

private:
    // The container hides its tabs as it wakes, which may be before they have woken.
    Engine::Animator& OwnAnimator();
    void Retire();
};

/// Finds its tabs among its active descendants when it wakes, and starts with none of them shown.
class TabContainer : public SceneSingleton<TabContainer> {
public:
    /// At the request, and when the tab's animation has ended.
    static inline Event<TabType> OnTabChanged;
    static inline Event<TabType> OnTabShown;

    void ShowTab(TabType tabType, bool instant);
    void HideAllTabs();
    TabType CurrentTabType() const { return CurrentTab ? CurrentTab->tabType : TabType::None; }
    /// Whether that tab is current and its animation has ended, so that showing it again raises nothing.
    bool IsShown(TabType tabType) const { return CurrentTab && CurrentTab->tabType == tabType && CurrentTab->Shown; }
    int GetIndex(TabType tabType) const { return TabMap.at(tabType)->Index(); }

private:
    void Awake() override;
    void TabShown(TabType type);

    std::map<TabType, Ref<TabView>> TabMap;
    Ref<TabView> CurrentTab;
    Subscription m_AwaitedShowing;
};

} // namespace Orvane::Tab
