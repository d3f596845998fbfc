#pragma once

#include "platform/service.h"

namespace Platform {

enum class Impact { Light, Medium, Heavy };

/// Short vibrations. By itself it only notes what it was asked to play.
class Haptics : public Service<Haptics> {
public:
    virtual void Play(Impact impact) { Played.push_back(impact); }

    std::vector<Impact> Played;
};

/// Rumbles every game controller that is plugged in. The window's event loop keeps the list of them up to date and
/// ends each rumble on time.
class ControllerHaptics final : public Haptics {
public:
    ControllerHaptics();
    ~ControllerHaptics() override;

    void Play(Impact impact) override;

private:
    bool m_Available;
    Impact m_Last = Impact::Light;
    double m_LastEnds = 0;
};

} // namespace Platform
