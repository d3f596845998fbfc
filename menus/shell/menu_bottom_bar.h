#pragma once
// The menu's bar of buttons. One is selected at a time. From a new selection until a moment after that button's
// action is over, the bar takes neither taps nor the back key.

#include "framework/core/scene_singleton.h"
#include "menus/shell/bottom_bar_buttons.h"

#include <map>

struct ColorGradient;
class SystemBackHandler;

class MenuBottomBar : public SceneSingleton<MenuBottomBar> {
public:
    /// All that is seen of the bar. It is switched off while the bar is hidden, and the bar itself never is.
    Ref<Object> Body;
    Ref<Engine::Animator> Animator;
    /// Stops the buttons while the bar is locked.
    Ref<CanvasGroup> GraphicRaycaster;
    Ref<::SystemBackHandler> SystemBackHandler;
    const MaterialPtr Material = Engine::Material::Make(Shader::Gradient);
    const MaterialPtr MaskedMaterial = Engine::Material::Make(Shader::Gradient);
    float ColorTweenTime = 2;

    bool InputEnabled = false;
    bool IsShown = false;
    Ref<MenuBottomBarButton> CurrentButton;
    Ref<MenuBottomBarButton> PreviousButton;
    Event<> OnShown;
    Event<> OnHidden;

    /// A type without a button is logged, and leaves the selection as it was.
    void SelectButton(MenuBottomBarButtonType type);
    /// Does not lock the bar.
    void SelectPreviousButton();
    void DisableInput();
    void EnableInput();
    void Show(bool instant);
    void Hide(bool instant);
    void SetColor(const ColorGradient& gradient, bool instant);
    void OnSystemBack();

    // The ends of the two animations.
    void Shown();
    void Hidden();

private:
    void Awake() override;
    void OnEnable() override;

    std::map<MenuBottomBarButtonType, Ref<MenuBottomBarButton>> ButtonsMap;
    Subscription m_Awaited;
    Tween m_Unlocking;
};
