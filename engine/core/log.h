#pragma once
// The log. Any thread may write to it; where the lines go is up to the sinks that the program adds.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every line for as long as it lives. Calls are serialised.
class LogSink {
public:
    explicit LogSink(std::function<void(LogLevel, std::string_view)> receive);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    const std::function<void(LogLevel, std::string_view)> Receive;
};

namespace Log {

/// A line longer than this is cut: room for two of the longest paths that the system allows, and what is said of them.
inline constexpr std::size_t MAX_LINE_BYTES = 10 * 1024;

/// Every line is written as one line of bounded length, whatever it quotes: see OneLine.
void Write(LogLevel level, std::string_view line);
/// The line with each control character written as `\xNN`, and cut where it grows too long, so that text quoted
/// from outside can neither begin a line of its own nor steer a terminal.
std::string OneLine(std::string_view line);
/// A name or a short text from outside, as a line may quote it: one longer than `most` is told only by its size.
std::string Short(std::string_view text, std::size_t most = 64);
/// Lines below this level are dropped, until the run ends.
void SetThreshold(LogLevel level);

struct Line {
    LogLevel Level;
    std::string Text;
};

/// While it lives, what its thread logs is kept in it rather than written, for the thread that takes the work's
/// answer to write in its turn, so that the log reads in the same order in every run:
///
///     const Log::Holding holding;
///     merged.Merge(incoming);
///     return {std::move(merged), holding.Lines()};
class Holding {
public:
    Holding();
    ~Holding();
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    std::vector<Line> Lines() const { return m_Lines; }

private:
    friend void Write(LogLevel level, std::string_view line);

    std::vector<Line> m_Lines;
    Holding* m_Outer;
};

void Write(const std::vector<Line>& lines);

inline void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
inline void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
inline void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

} // namespace Log

/// A type's name without its namespaces or template arguments: `TypeName(typeid(*this))`.
std::string TypeName(const std::type_info& type);

/// Logs the exception that is being handled.
void LogCurrentException(std::string_view during);

/// Runs a callback so that an exception in it is logged and goes no further. Returns whether it ran to its end.
template <class Callback>
bool Guarded(std::string_view during, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        LogCurrentException(during);
        return false;
    }
}

} // namespace Engine
