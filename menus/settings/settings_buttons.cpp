/*
 * Opens the settings screen from two menu buttons; the one on the bottom bar then waits for the
 * screen to close before it gives its selection back.
 */
#include "menus/settings/settings_buttons.h"

#include "menus/settings/settings_view_controller.h"

namespace {

void OpenSettings() {
    // Search::All is needed because the screen is switched off until it opens.
    Ref(Scenes::Find<SettingsViewController>(Search::All))->Owner().SetActive(true);
}

} // namespace

void LevelSelectorSettingsButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    OpenSettings();
}

void SettingsButton::OnButtonClick() {
    MenuBottomBarButton::OnButtonClick();
    OpenSettings();
    // Drops an earlier wait, so that one closing hands back once.
    m_Closing.Cancel();
    m_Closing = SettingsViewController::OnScreenOpened.Add(this, [this](bool open) {
        if (!open) {
            m_Closing.Cancel();
            HandSelectionBack();
        }
    });
}
