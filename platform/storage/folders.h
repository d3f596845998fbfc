#pragma once

#include "platform/service.h"

#include <filesystem>

namespace Platform {

/// Where this run keeps things. Reach them through Files: the stand-in's folders exist only in memory.
class Folders : public Service<Folders> {
public:
    /// The player's data on this device.
    std::filesystem::path Data = "/nonexistent/data";
    /// What all of the player's devices share.
    std::filesystem::path Cloud = "/nonexistent/cloud";
};

} // namespace Platform
