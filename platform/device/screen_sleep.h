#pragma once

#include "platform/service.h"

namespace Platform {

/// Whether the screen may dim while the player does nothing. By itself it only notes what it is told.
class ScreenSleep : public Service<ScreenSleep> {
public:
    /// False returns to the system's own setting.
    void SetNeverSleep(bool never) {
        m_NeverSleep = never;
        Apply();
    }
    bool NeverSleep() const { return m_NeverSleep; }

private:
    virtual void Apply() {}

    bool m_NeverSleep = false;
};

/// Holds the screen saver back.
class DesktopScreenSleep : public ScreenSleep {
private:
    void Apply() override;
};

} // namespace Platform
