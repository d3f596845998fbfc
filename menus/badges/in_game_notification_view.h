#pragma once
// The badges that mark a place in the menu where something new waits. A badge only decides whether it is shown; it
// never changes the state that it reports.

#include "engine/engine.h"
#include "flow/screens/screen_types.h"

namespace Orvane::Menu {

/// Shown and hidden by its own animator's bool SHOW_KEY, whose animations end in OnShown and OnHidden.
class InGameNotificationView : public Component {
public:
    static constexpr std::string_view SHOW_KEY = "Show";

    Ref<Engine::Animator> Animator;
    bool Shown = false;
    Event<bool> OnNotificationShown;

    virtual void Activate() { Shown = true; }
    virtual void Deactivate() { Shown = false; }
    virtual void Show();
    virtual void Hide();
    virtual void OnShown();
    /// Puts the badge's object away only when the animation was not started by Hide.
    virtual void OnHidden();

protected:
    void Awake() override { Animator = Owner().Get<Engine::Animator>(); }
    void ShowWhen(bool shown);
};

/// A badge on a button of the bottom bar. It looks again whenever it is enabled and whenever the tab changes.
class BottomBarNotification : public InGameNotificationView {
protected:
    void OnEnable() override;
    virtual void CheckNotification(TabType) {}
};

/// A polaroid element is paid for and waits to be revealed.
class CollectiblesNotification final : public BottomBarNotification {
private:
    void CheckNotification(TabType tabType) override;
};

/// Infinite mode has opened, and the player has not yet been to see it.
class InfiniteScreenNotification final : public BottomBarNotification {
private:
    void OnEnable() override;
    void CheckNotification(TabType tabType) override;
};

/// An achievement has been completed since the achievements were last opened. Tabs have no say in it.
class AchievementsNotification final : public BottomBarNotification {
public:
    void CheckNotification(TabType tabType) override;

private:
    void OnEnable() override;
};

/// On a polaroid of the scrapbook that has an element to reveal; the polaroid shows and hides it.
class PolaroidNotification final : public InGameNotificationView {};

} // namespace Orvane::Menu
