/*
 * Converts between wall time, local time and text. Parsing checks the shape first, then reads the
 * fields by their place in PATTERN, then checks their ranges; FieldOf relies on that first check.
 */
#include "framework/core/local_time.h"

#include <charconv>
#include <ctime>

namespace chrono = std::chrono;

namespace {

constexpr std::string_view PATTERN = "yyyy-MM-dd HH:mm:ss";

bool FitsPattern(std::string_view text) {
    return std::ranges::equal(text, PATTERN, [](char given, char wanted) {
        return std::isalpha(wanted) ? given >= '0' && given <= '9' : given == wanted;
    });
}

// Case tells the fields apart: "MM" is found at 5, the month, and "mm" at 14, the minutes.
int FieldOf(std::string_view text, std::string_view field) {
    const std::string_view digits = text.substr(PATTERN.find(field), field.size());
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

LocalTime ToLocalTime(WallTime time) {
    const std::time_t seconds = chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset east of UTC in seconds, so 12:00 UTC at +3600 becomes 13:00.
    return LocalTime(chrono::seconds(seconds + local.tm_gmtoff));
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    if (!FitsPattern(text)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(FieldOf(text, "yyyy")) / FieldOf(text, "MM") / FieldOf(text, "dd");
    const chrono::hours hours(FieldOf(text, "HH"));
    const chrono::minutes minutes(FieldOf(text, "mm"));
    const chrono::seconds seconds(FieldOf(text, "ss"));
    // ok() refuses dates such as 2023-02-29, and a seconds field of 60 is refused too.
    if (!date.ok() || hours >= chrono::days(1) || minutes >= chrono::hours(1) || seconds >= chrono::minutes(1)) {
        return std::nullopt;
    }
    return chrono::local_days(date) + hours + minutes + seconds;
}

std::string FormatLocalTime(LocalTime time) {
    // floor rounds towards the past, so one second before 1970 gives the day before and 23:59:59,
    // not a negative time.
    const chrono::local_days day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(time - day);
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}
