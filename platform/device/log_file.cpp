#include "platform/device/log_file.h"

#include "platform/storage/files.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>

namespace Platform {
namespace {

constexpr std::size_t OLDER_FILES = 1;

/// Anything but an ordinary file in the log's place, such as a pipe that would hold up the start, is set aside first.
/// False when it stays in the way. `told` is for the log.
bool ClearTheWay(const std::filesystem::path& file, std::string& told) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return true;
    }
    try {
        const Path aside = DiskFiles().SetAside(file);
        told = fmt::format("<LogFile> Set aside {0} as {1} ({2} bytes): not an ordinary file", file.string(),
                           aside.filename().string(), status.st_size);
        return true;
    } catch (const FileError& error) {
        told = fmt::format("No log file: {0}", error.what());
        return false;
    }
}

std::shared_ptr<spdlog::logger> MakeLogger(const std::filesystem::path& file, bool echo) {
    std::string cleared;
    const bool clear = ClearTheWay(file, cleared);
    auto logger = std::make_shared<spdlog::logger>("orvane");
    if (echo) {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    }
    try {
        if (clear) {
            logger->sinks().push_back(
                std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), LogFile::MAX_BYTES, OLDER_FILES));
        }
    } catch (const spdlog::spdlog_ex& error) {
        logger->warn("No log file: {0}", error.what());
    }
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    // The last lines before a crash are the ones that are wanted.
    logger->flush_on(spdlog::level::info);
    // A full disk would otherwise be reported on the terminal, once a second.
    logger->set_error_handler([](const std::string&) {});
    if (!cleared.empty()) {
        logger->warn("{0}", cleared);
    }
    return logger;
}

spdlog::level::level_enum LevelOf(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return spdlog::level::err;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Info:
        break;
    }
    return spdlog::level::info;
}

} // namespace

LogFile::LogFile(const std::filesystem::path& folder, bool echo)
    : m_Logger(MakeLogger(folder / FILE_NAME, echo)), m_Sink(std::bind_front(&LogFile::Write, this)) {}

void LogFile::Write(LogLevel level, std::string_view line) {
    if (line.size() <= MAX_LINE) {
        m_Logger->log(LevelOf(level), "{0}", line);
    } else {
        m_Logger->log(LevelOf(level), "{0}... ({1} bytes)", line.substr(0, MAX_LINE), line.size());
    }
}

} // namespace Platform
