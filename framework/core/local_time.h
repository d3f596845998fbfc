#pragma once
// Dates as the device's clock shows them, and their one text form, "yyyy-MM-dd HH:mm:ss".

#include "engine/engine.h"

using LocalTime = std::chrono::local_seconds;

LocalTime ToLocalTime(WallTime time);
inline LocalTime LocalNow() {
    return ToLocalTime(Clock::Wall());
}

/// None unless the text is exactly in the form, and names a moment that the calendar has.
std::optional<LocalTime> ParseLocalTime(std::string_view text);
std::string FormatLocalTime(LocalTime time);
