#pragma once

#include "platform/service.h"

namespace Platform {

/// Whether the device is on a network at all. Asking sends nothing. By itself it is a device with none.
class Reachability : public Service<Reachability> {
public:
    virtual bool IsOnline() const { return false; }
};

/// Online while any interface but the loopback is up and has an address.
class DesktopReachability : public Reachability {
public:
    bool IsOnline() const override;
};

} // namespace Platform
