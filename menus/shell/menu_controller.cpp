#include "menus/shell/menu_controller.h"

#include "flow/screens/tabs.h"
#include "menus/shell/menu_bottom_bar.h"

using Orvane::Tab::TabContainer;

namespace {

MenuBottomBarButtonType ButtonOf(TabType tab) {
    switch (tab) {
    case TabType::Collectibles:
        return MenuBottomBarButtonType::Collectibles;
    case TabType::Infinite:
        return MenuBottomBarButtonType::Infinite;
    default:
        return MenuBottomBarButtonType::LevelSelector;
    }
}

} // namespace

void MenuController::ShowTab(TabType type, bool instant) {
    MenuBottomBar->SelectButton(ButtonOf(type));
    m_Awaited.Cancel();
    m_Awaited = TabContainer::OnTabShown.Add(this, &MenuController::TabShown);
    TabContainer& tabs = *TabContainer::Instance();
    // The tab is already on screen, and its button, which may have only now taken the selection back from a settings
    // or service page, would otherwise wait for ever for the end of a transition, with the bar locked.
    const bool shown = tabs.IsShown(type);
    tabs.ShowTab(type, instant);
    if (shown) {
        TabShown(type);
    }
}

void MenuController::TabShown(TabType type) {
    m_Awaited.Cancel();
    OnTabShown.Raise(type);
}

void MenuController::Activate() {
    if (ShowBottomBarAtActivation) {
        ShowBottomBar(false);
    }
}

void MenuController::Deactivate() {
    TabContainer::Instance()->HideAllTabs();
    HideBottomBar(false);
}

void MenuController::ShowBottomBar(bool instant) {
    MenuBottomBar->Show(instant);
    SettingsButton->Owner().SetActive(true);
    SettingsButton->Show();
}

void MenuController::HideBottomBar(bool instant) {
    MenuBottomBar->Hide(instant);
    SettingsButton->Hide();
}

void Orvane::Tab::MenuScreen::Activate() {
    ScreenView::Activate();
    MenuController::Instance()->Activate();
}

void Orvane::Tab::MenuScreen::Deactivate() {
    ScreenView::Deactivate();
    MenuController::Instance()->Deactivate();
}
