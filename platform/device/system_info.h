#pragma once

#include "platform/service.h"

namespace Platform {

/// What the game asks of a phone's system. A desktop answers as a recent phone would.
class SystemInfo : public Service<SystemInfo> {
public:
    int ApiLevel = 34;
};

} // namespace Platform
