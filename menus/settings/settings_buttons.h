#pragma once
// The menu's ways into the settings screen.

#include "menus/shell/bottom_bar_buttons.h"

/// The gear in the menu's corner.
class LevelSelectorSettingsButton final : public PorthavenGames::UI::PorthavenButton {
public:
    void OnButtonClick() override;
};

/// For a place on the bottom bar, whose selection it holds while the screen is open.
class SettingsButton final : public MenuBottomBarButton {
public:
    void OnButtonClick() override;

private:
    Subscription m_Closing;
};
