#pragma once
// Ad mediation on a desktop. Its only ad is the game's own interlude, which earns nothing, and nothing leaves the
// machine. The game's clock decides when things fall due; the callbacks are then made from a thread of its own.

#include "platform/ads/ad_mediation.h"
#include "platform/callback_thread.h"

#include <set>

class Interlude;

class DesktopAds final : public Platform::AdMediation {
public:
    enum class Pace {
        Free,
        /// Each frame begins by waiting for the callbacks that are due, so a run on a simulated clock repeats exactly.
        InStep,
    };

    static constexpr float LOAD_TIME = 0.5f;

    explicit DesktopAds(Pace pace);

    void Initialize(const std::vector<std::string>& units) override;
    void Load(Platform::AdFormat format, const std::string& unit) override;
    bool IsReady(Platform::AdFormat format, const std::string& unit) const override;
    void Show(Platform::AdFormat format, const std::string& unit, const std::string& placement) override;

private:
    Routine Fetch(Platform::AdFormat format);
    void CallBack(Platform::AdFormat format, Action Platform::AdCallbacks::*callback);

    std::set<Platform::AdFormat> m_Loading;
    std::set<Platform::AdFormat> m_Ready;
    Ref<Interlude> m_OnScreen;
    int m_Shown = 0;
    Platform::CallbackThread m_Thread;
};
