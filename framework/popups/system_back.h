#pragma once
// The back key. Whatever wants it carries a SystemBackHandler; each press goes to exactly one enabled handler, the one
// of highest priority, and among equals to the one enabled last. A handler with no listener swallows the press.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

/// Every screen's priority, lowest first: what lies over another gets the key before it.
namespace BackPriority {

enum Value {
    MENU_BAR,
    ROAD_MAP,
    HUD,
    DIALOGUE,
    RESULT,
    STORY_LOG,
    POLAROIDS,
    EVENT_MESSAGE,
    SETTINGS,
    RATING,
    POPUP,
    /// Whatever stands in for the device or an outside service, such as an ad.
    SYSTEM,
};

} // namespace BackPriority

class SystemBackHandler : public Component {
public:
    explicit SystemBackHandler(int priority = 0) : Priority(priority) {}

    int Priority;
    Event<> OnSystemBack;

    virtual void Back() { OnSystemBack.Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SystemBackManager final : public SceneSingleton<SystemBackManager> {
public:
    /// While false no handler gets the key. Nothing resets it when the screen changes.
    static inline PerRun<bool> SystemBackEnabled{true};

    static void RegisterHandler(SystemBackHandler& handler);
    static void RemoveHandler(SystemBackHandler& handler);
    static void SetSystemBackEnabled(bool enabled) { SystemBackEnabled = enabled; }

    /// Sorts the handlers by priority, keeping the order of equals.
    void UpdateHandlers();

private:
    void Update() override;

    std::vector<Ref<SystemBackHandler>> Handlers;
};

namespace PorthavenFramework::Core::Utils {

/// Clicks a button on the back key, whatever the handlers and the manager's switch say.
class BackButtonTrigger final : public Component {
public:
    explicit BackButtonTrigger(Button& button) : btn(button) {}

private:
    void Update() override;

    Ref<Button> btn;
};

} // namespace PorthavenFramework::Core::Utils
