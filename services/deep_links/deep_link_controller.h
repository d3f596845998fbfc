#pragma once
// Turns the address that opened the game, or one that arrives while it runs, into a screen to open. The screen's
// owner reads Target when it can open it, and clears it with ResetIf once it has. Each address replaces the target of
// the one before, and one that names no known screen leaves none.

#include "framework/core/scene_singleton.h"

namespace Orvane::DeepLink {

enum class DeepLinkTarget { None = 0, LiveEvents = 1 };

class DeepLinkController : public SceneSingleton<DeepLinkController> {
public:
    static constexpr std::string_view TARGET_KEY = "target";
    static constexpr std::string_view LIVE_EVENTS = "live_events";

    /// The screen to open; None when there is none.
    DeepLinkTarget Target = DeepLinkTarget::None;
    /// After each address is read, so that the screen's owner can open it at once when it is in sight.
    static inline Event<DeepLinkTarget> OnTargetUpdated;

    void onDeepLinkActivated(const std::string& url);
    /// The value of the key in the address, matched as plain text anywhere in it. Without the key the error is
    /// logged and the value is empty.
    static std::string GetQueryValue(std::string_view data, std::string_view variable);
    void UpdateTarget(std::string_view target);
    void ResetIf(DeepLinkTarget target);

private:
    void Awake() override;
    void OnDestroy() override;

    static void Log(std::string_view message);
};

} // namespace Orvane::DeepLink
