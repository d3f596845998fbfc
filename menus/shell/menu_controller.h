#pragma once
// Keeps the bottom bar in step with the menu's tabs, and shows and hides it with the menu.

#include "flow/screens/screens_manager.h"
#include "framework/buttons/porthaven_button.h"

class MenuBottomBar;

class MenuController : public SceneSingleton<MenuController> {
public:
    /// Once for each ShowTab that changed the tab, when it has appeared.
    static inline Event<TabType> OnTabShown;

    Ref<::MenuBottomBar> MenuBottomBar;
    /// The gear in the corner, which comes and goes with the bar.
    Ref<PorthavenGames::UI::PorthavenButton> SettingsButton;
    bool ShowBottomBarAtActivation = true;

    void ShowTab(TabType type, bool instant);
    void Activate();
    void Deactivate();
    void ShowBottomBar(bool instant);
    void HideBottomBar(bool instant);

private:
    void TabShown(TabType type);

    Subscription m_Awaited;
};

namespace Orvane::Tab {

class MenuScreen final : public ScreenView {
public:
    void Activate() override;
    void Deactivate() override;
};

} // namespace Orvane::Tab
