#pragma once
// What the buttons of each popup do. The back key does what the quieter button does.

#include "framework/popups/popup.h"
#include "framework/text/ph_text_mesh.h"

class MenuPopUp : public PopUp {
public:
    Ref<Animator> m_ElementsAnimator;

protected:
    /// Takes the crest away as it closes.
    void Dismiss();
};

class QuitPopup final : public MenuPopUp {
public:
    void OnConfirmExitPressed();
    void OnCancelExitPressed() { Dismiss(); }

private:
    void OnSystemBackHandler() override { OnCancelExitPressed(); }
};

class CloudLoadPopup final : public MenuPopUp {
public:
    void OnConfirmLoad();
    void OnCancelLoad();

    Event<> OnLoadConfirm;
    Event<> OnLoadCancel;

private:
    void OnSystemBackHandler() override { OnCancelLoad(); }
};

class InfiniteUnlockedPopUp final : public MenuPopUp {
public:
    void OnConfirmLoad();
    void OnCancelLoad() { Close(); }
};

class InfoPopUp final : public MenuPopUp {
public:
    Ref<Object> Title;
    Ref<Object> TitleDiamond;
    Ref<PHTextMesh> TitleText;
    Ref<PHTextMesh> InfoText;
    Ref<PHTextMesh> ButtonText;

    void Initialize(const std::string& title, const std::string& info, const std::string& button);
    void Initialize(const std::string& info, const std::string& button);
    void OnButtonPressed() { Dismiss(); }

private:
    void OnSystemBackHandler() override { OnButtonPressed(); }
};

/// For a scene to place; the manager does not open it.
class InternetConnectionPopup final : public MenuPopUp {
public:
    void OnExitPressed() { Dismiss(); }

private:
    void OnSystemBackHandler() override { OnExitPressed(); }
};
