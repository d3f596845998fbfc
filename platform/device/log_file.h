#pragma once

#include "engine/engine.h"

#include <filesystem>

namespace spdlog {
class logger;
}

namespace Platform {

/// Writes the log to a file for as long as it lives. A full file becomes the one older file and a new one is begun.
/// When the file cannot be written the game goes on without it.
class LogFile {
public:
    static constexpr std::string_view FILE_NAME = "orvane.log";
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    /// `echo` also prints every line on the terminal.
    LogFile(const std::filesystem::path& folder, bool echo);

private:
    void Write(LogLevel level, std::string_view line);

    std::shared_ptr<spdlog::logger> m_Logger;
    LogSink m_Sink;
};

} // namespace Platform
