#pragma once
// The base of the popups; Kit::Popup builds one. While it is enabled it keeps the pointer from the board and answers
// the back key. From Close on it takes no more presses of either, so no button acts twice. An override of a lifecycle
// hook calls the base's.

#include "engine/engine.h"

class SystemBackHandler;

class PopUp : public Component {
public:
    // The states of the two animators.
    static constexpr std::string_view APPEAR = "PopupAppear";
    static constexpr std::string_view DISAPPEAR = "PopupDisappear";
    static constexpr std::string_view FADE_IN = "BGFadeIn";
    static constexpr std::string_view FADE_OUT = "BGFadeOut";

    Ref<Animator> m_PopupAnimator;
    Ref<Animator> m_BackgroundAnimator;
    /// From Close to the popup's destruction. Read when it wakes.
    float POPUP_CLOSE_DELAY = 0.5f;

    void Close();
    /// From Close on, while it goes.
    bool IsClosing() const { return m_Closing; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSystemBackHandler() { Close(); }

private:
    void SetClosing(bool closing);
    Routine Disappear();

    Ref<::SystemBackHandler> SystemBackHandler;
    Seconds closeWait;
    bool m_Closing = false;
};
