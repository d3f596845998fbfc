#include "engine/math/random.h"

#include "engine/core/per_run.h"

namespace Engine {
namespace {

PerRun<RandomStream> s_Shared;

} // namespace

// SplitMix64: neighbouring seeds give unrelated streams, which matters because ids are used as seeds.
std::uint32_t RandomStream::Next() {
    std::uint64_t mixed = m_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float min, float max) {
    constexpr float STEPS = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 8) / STEPS);
}

void Random::Seed(std::uint64_t seed) {
    s_Shared = RandomStream(seed);
}

int Random::Range(int min, int max) {
    return s_Shared->Range(min, max);
}

float Random::Range(float min, float max) {
    return s_Shared->Range(min, max);
}

} // namespace Engine
