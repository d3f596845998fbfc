#pragma once

#include "platform/service.h"

namespace Platform {

/// The system's run-time permissions. A desktop answers as a phone whose player has said yes to all of them.
class Permissions : public Service<Permissions> {
public:
    virtual bool IsGranted(std::string_view permission) const;
    /// The answer is read later with IsGranted; it may never come.
    virtual void Request(std::string_view permission);
};

} // namespace Platform
