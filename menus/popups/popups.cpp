/*
 * Carries out the answers given on the popups, by closing them, loading a scene, switching tabs or
 * raising an event, and fills in the info popup's words.
 */
#include "menus/popups/popups.h"

#include "framework/ui/controls.h"
#include "menus/shell/menu_controller.h"

void MenuPopUp::Dismiss() {
    m_ElementsAnimator->Play(Kit::CREST_RESET);
    Close();
}

void QuitPopup::OnConfirmExitPressed() {
    Scenes::Load("QuitScene");
}

void CloudLoadPopup::OnConfirmLoad() {
    // Closes before raising, so listeners run once the popup has been told to go.
    Close();
    OnLoadConfirm.Raise();
}

void CloudLoadPopup::OnCancelLoad() {
    Close();
    OnLoadCancel.Raise();
}

void InfiniteUnlockedPopUp::OnConfirmLoad() {
    MenuController::Instance()->ShowTab(TabType::Infinite, false);
    Close();
}

void InfoPopUp::Initialize(const std::string& title, const std::string& info, const std::string& button) {
    // Has to come first: the shorter overload switches the title and diamond off, and the lines
    // after it switch them on again.
    Initialize(info, button);
    Title->SetActive(true);
    TitleDiamond->SetActive(true);
    TitleText->SetText(title);
}

void InfoPopUp::Initialize(const std::string& info, const std::string& button) {
    Title->SetActive(false);
    TitleDiamond->SetActive(false);
    InfoText->SetText(info);
    ButtonText->SetText(button);
}
