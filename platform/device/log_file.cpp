#include "platform/device/log_file.h"

#include "platform/storage/files.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Platform {
namespace {

constexpr std::string_view OLDER_EXTENSION = ".1.log";

/// Each line goes to the kernel at once, so the last lines before a crash are there. A full file becomes the one older
/// file. The file is never reached through a link: whatever stands at its name is set aside, and the log goes on.
class AppendedSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit AppendedSink(std::filesystem::path file) : m_File(std::move(file)) {}

    /// Where something in the way of the file was put.
    std::optional<Path> SetAside;

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        const Appended appended = m_Disk.Append(m_File, std::string_view(line.data(), line.size()));
        SetAside = SetAside ? SetAside : appended.SetAside;
        if (appended.Size >= LogFile::MAX_BYTES) {
            m_Disk.Rename(m_File, Path(m_File).replace_extension(OLDER_EXTENSION));
        }
    }

    void flush_() override {}

    const std::filesystem::path m_File;
    DiskFiles m_Disk;
};

std::shared_ptr<spdlog::logger> MakeLogger(const std::filesystem::path& file, bool echo) {
    auto logger = std::make_shared<spdlog::logger>("orvane");
    if (echo) {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    }
    logger->sinks().push_back(std::make_shared<AppendedSink>(file));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    // A full disk would otherwise be reported on the terminal, once a second.
    logger->set_error_handler([](const std::string&) {});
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
    // The log has bounded the line already.
    m_Logger->log(LevelOf(level), "{0}", line);
    auto& sink = static_cast<AppendedSink&>(*m_Logger->sinks().back());
    if (const std::optional<Path> aside = std::exchange(sink.SetAside, std::nullopt)) {
        m_Logger->warn("<LogFile> Set aside what stood at the log's name as {0}", aside->string());
    }
}

} // namespace Platform
