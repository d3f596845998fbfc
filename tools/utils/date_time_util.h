#pragma once

#include <chrono>
#include <cstdint>

namespace PorthavenFramework::Core::Utils {

class DateTimeUtil {
public:
    /// Monday 1 to Saturday 6; 0 for Sunday and for a day that is none of the seven.
    static std::int32_t GetDayIndexFromDayOfWeek(std::chrono::weekday day) {
        const unsigned index = day.c_encoding();
        return index >= 1 && index <= 6 ? static_cast<std::int32_t>(index) : 0;
    }
};

} // namespace PorthavenFramework::Core::Utils
