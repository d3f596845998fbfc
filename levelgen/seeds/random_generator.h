#pragma once
// The chance that levels are made from. A seed gives the same numbers on every machine and in every version: players'
// levels depend on it, so nothing here may change.

#include <array>
#include <cstdint>
#include <optional>

namespace Orvane::Utils {

/// A subtractive generator: each number is the difference of two earlier ones.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// From 0 to 2^31 - 2.
    std::int32_t Next();
    /// In [0, 1).
    double Sample();

private:
    static constexpr int SLOTS = 55;

    /// Slot 0 is never used.
    std::array<std::int32_t, SLOTS + 1> m_Table{};
    int m_First = 0;
    int m_Second;
};

/// The source that every decision of the generator draws from. Each thread has its own, and must seed it first.
class RandomGenerator {
public:
    static void Initialize(int seed) { FixedSeedRandom.emplace(seed); }

    /// In [0, 1]: the largest samples round up to 1.
    static float GetFloat() { return static_cast<float>(FixedSeedRandom.value().Sample()); }
    /// In [min, max). Takes a sample even when they are equal; throws std::out_of_range when min is the greater.
    static int GetInt(int min, int max);
    static int GetInt() { return FixedSeedRandom.value().Next(); }

private:
    static inline thread_local std::optional<SeededRandom> FixedSeedRandom;
};

} // namespace Orvane::Utils

using Orvane::Utils::RandomGenerator;
