#pragma once
// The base of the game's animated buttons. It sits beside a Button, an Animator and a CanvasGroup, all of which
// Kit::Dress provides. An override of a hook calls the base first.

#include "engine/engine.h"

namespace PorthavenGames::UI {

class PorthavenButton : public Component {
public:
    // The animator's bools.
    static constexpr std::string_view SHOW = "Show";
    static constexpr std::string_view INSTANT = "Instant";

    Event<> OnShown;
    Event<> OnHidden;
    Event<> OnClicked;

    /// Raises OnClicked, and plays the click and the haptic.
    virtual void OnButtonClick();
    /// A button that is not enabled is dimmed, and ignores presses.
    virtual void OnEnableButton(bool enabled);
    virtual void Show(bool instant = false);
    /// The object stays active until the animation ends.
    virtual void Hide(bool instant = false);

    // The ends of the two animations. Each does nothing if the other was asked for meanwhile.
    virtual void Shown();
    virtual void Hidden();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Looked up at first use, so a button can be shown or dimmed before it has ever woken.
    Ref<Engine::Animator> Animator();
    Engine::CanvasGroup& CanvasGroup();

private:
    Engine::Button& Button();
    bool IsShown();

    Ref<Engine::Animator> m_Animator;
    Ref<Engine::Button> m_Button;
    Subscription m_Click;
};

} // namespace PorthavenGames::UI

/// The offer to watch an ad for the fireflies that were missed.
class WatchAdFireflyButton final : public PorthavenGames::UI::PorthavenButton {
public:
    Ref<Object> AdIcon;

    void SetFree(bool free) { AdIcon->SetActive(!free); }
};
