#pragma once

#include <unistd.h>

namespace Platform {

/// Owns the result of open(), which may be a failure.
class Descriptor {
public:
    explicit Descriptor(int number) : Number(number) {}
    ~Descriptor() {
        if (IsOpen()) {
            close(Number);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return Number >= 0; }

    const int Number;
};

} // namespace Platform
