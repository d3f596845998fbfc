#pragma once
// The run's shared source of chance. The host seeds it, so one seed replays one run on any machine.
// Whatever only affects the picture (particles) keeps a RandomStream of its own instead.

#include <cstdint>

namespace Engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint32_t Next();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);

private:
    std::uint64_t m_State;
};

namespace Random {

void Seed(std::uint64_t seed);
/// In [min, max); `min` when the range is empty.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);

} // namespace Random
} // namespace Engine
