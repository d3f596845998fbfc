/*
 * Turns a seed into a fixed sequence of numbers. The constructor fills and mixes a table of 55
 * slots; each Next then overwrites one slot with the difference of two, so the order of draws is
 * part of the result. Sample scales a draw to a fraction, and GetInt scales that to a range, using
 * the calling thread's generator.
 */
#include "levelgen/seeds/random_generator.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Orvane::Utils {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SEEDING_CONSTANT = 161803398;
/// How far the second index runs ahead of the first, and the stride by which the table is first filled.
constexpr int LAG = 21;
constexpr int MIXING_LAG = 30;
constexpr int MIXING_PASSES = 4;

/// Large seeds overflow here, and their sequences are defined by the wrap at 32 bits.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + MBIG : value;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed) : m_Second(LAG) {
    // The lowest int has no positive counterpart, so abs would overflow on it. Seeds 5 and -5 give
    // the same sequence.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t previous = SEEDING_CONSTANT - magnitude;
    std::int32_t next = 1;
    m_Table[SLOTS] = previous;
    for (int i = 1; i < SLOTS; ++i) {
        // 21 and 55 have no common factor, so the stride meets slots 1 to 54 once each, in the
        // order 21, 42, 8, 29, and never slot 0.
        m_Table[LAG * i % SLOTS] = next;
        previous = std::exchange(next, Lifted(Minus(previous, next)));
    }
    for (int pass = 0; pass < MIXING_PASSES; ++pass) {
        for (int i = 1; i <= SLOTS; ++i) {
            // The partner of slot 1 is slot 32, and that of slot 25 is slot 1. The table changes
            // in place, so later slots use values already mixed in this pass.
            m_Table[i] = Lifted(Minus(m_Table[i], m_Table[1 + (i + MIXING_LAG) % SLOTS]));
        }
    }
}

std::int32_t SeededRandom::Next() {
    m_First = m_First == SLOTS ? 1 : m_First + 1;
    m_Second = m_Second == SLOTS ? 1 : m_Second + 1;
    const std::int32_t difference = Minus(m_Table[m_First], m_Table[m_Second]);
    // MBIG itself would make Sample return 1, so it is lowered by one.
    m_Table[m_First] = difference == MBIG ? MBIG - 1 : Lifted(difference);
    return m_Table[m_First];
}

double SeededRandom::Sample() {
    return Next() * (1.0 / MBIG);
}

int RandomGenerator::GetInt(int min, int max) {
    if (min > max) {
        throw std::out_of_range("the least number to draw is above the greatest");
    }
    // Widened first, as max - min can overflow an int. With min -3, max 4 and a sample of 0.5, 3.5
    // is cut to 3 and the result is 0.
    const auto range = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(FixedSeedRandom.value().Sample() * range));
}

} // namespace Orvane::Utils
