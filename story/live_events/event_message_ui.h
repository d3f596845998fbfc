#pragma once
// The live event's hidden message: a line for each excerpt, in order, those not yet found covered by a bar of their
// own length. Complete, it shows the event's title and pictures and may be saved or shared. It opens from the menu as
// the event's introduction, and from the infinite result screen after a whisper.

#include "framework/core/scene_singleton.h"

class EventMessageUIController : public SceneSingleton<EventMessageUIController> {
public:
    using Action = std::function<void()>;

    void Initialize();
    /// From the menu `onClose` replaces the action run when the screen hides; from the result screen it is kept.
    void Show(bool fromMenu, Action onClose);
    void Hide();
    /// Hides the screen, and after `delay` seconds of game time, unless `fromMenu`, goes on from the result screen.
    void ScheduleProceedToEndLevel(float delay, bool fromMenu);
    void SaveScreenshot();
    void SaveAndShareScreenshot();
    void OnPlayButtonClicked();
};
