#include "engine/core/log.h"

#include "engine/core/per_run.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Sinks {
    std::recursive_mutex Lock;
    std::vector<const LogSink*> All;
};

Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks; // outlives every static that logs as it is destroyed
    return sinks;
}

std::atomic<LogLevel> s_Threshold = LogLevel::Info;
thread_local Log::Holding* t_Holding = nullptr;

} // namespace

LogSink::LogSink(std::function<void(LogLevel, std::string_view)> receive) : Receive(std::move(receive)) {
    const std::scoped_lock lock(TheSinks().Lock);
    TheSinks().All.push_back(this);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(TheSinks().Lock);
    std::erase(TheSinks().All, this);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (level < s_Threshold) {
        return;
    }
    if (t_Holding) {
        t_Holding->m_Lines.push_back({level, std::string(line)});
        return;
    }
    const std::scoped_lock lock(TheSinks().Lock);
    for (const LogSink* sink : TheSinks().All) {
        sink->Receive(level, line);
    }
}

void Log::Write(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        Write(line.Level, line.Text);
    }
}

Log::Holding::Holding() : m_Outer(std::exchange(t_Holding, this)) {}

Log::Holding::~Holding() {
    t_Holding = m_Outer;
}

void Log::SetThreshold(LogLevel level) {
    s_Threshold = level;
    Run::AtEnd([] { s_Threshold = LogLevel::Info; });
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string_view name = full ? full.get() : type.name();
    name = name.substr(0, name.find('<'));
    const std::size_t scope = name.rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

void LogCurrentException(std::string_view during) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Error("Exception in {0}: {1}", during, exception.what());
    } catch (...) {
        Log::Error("Exception in {0}", during);
    }
}

} // namespace Engine
