/*
 * Passes lines through one gate, Write: the threshold first, then the thread's Holding if it has
 * one, then escaping and cutting, and last the sinks under one lock. Held lines are stored as they
 * came and go through the same gate when they are written later. LogCurrentException and Guarded
 * turn exceptions into such lines.
 */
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
    // Recursive, so that a sink that logs while it receives a line doesn't deadlock on its own
    // thread.
    std::recursive_mutex Lock;
    std::vector<const LogSink*> All;
};

Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks; // outlives every static that logs as it is destroyed
    return sinks;
}

std::atomic<LogLevel> s_Threshold = LogLevel::Info;
thread_local Log::Holding* t_Holding = nullptr;

/// A control character, or the two bytes of one of the second set, which a terminal takes as a command.
std::size_t ControlAt(std::string_view line, std::size_t at) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
        return 1;
    }
    // In UTF-8 the bytes C2 80 to C2 9F encode the second set; C2 A9, the sign ©, gives 0 and
    // passes.
    if (byte == 0xC2 && at + 1 < line.size()) {
        const auto next = static_cast<unsigned char>(line[at + 1]);
        return next >= 0x80 && next <= 0x9F ? 2 : 0;
    }
    return 0;
}

bool IsOneLine(std::string_view line) {
    if (line.size() > Log::MAX_LINE_BYTES) {
        return false;
    }
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (ControlAt(line, at) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Log::Short(std::string_view text, std::size_t most) {
    return text.size() <= most ? std::string(text) : fmt::format("a text of {0} bytes", text.size());
}

std::string Log::OneLine(std::string_view line) {
    std::string written;
    std::size_t at = 0;
    for (; at < line.size() && written.size() < Log::MAX_LINE_BYTES; ++at) {
        if (const std::size_t control = ControlAt(line, at); control != 0) {
            for (std::size_t i = 0; i < control; ++i) {
                written += fmt::format("\\x{0:02x}", static_cast<unsigned char>(line[at + i]));
            }
            // The loop's own step covers the last byte, so a pair moves on by two in all.
            at += control - 1;
        } else {
            written += line[at];
        }
    }
    if (at < line.size()) {
        // Not in the middle of a character.
        while (!written.empty() && (static_cast<unsigned char>(written.back()) & 0xC0) == 0x80) {
            written.pop_back();
        }
        // The loop above has taken the trailing bytes of the last character, so its lead byte has
        // to go too. A character that was whole at the cut is dropped as well.
        if (!written.empty() && static_cast<unsigned char>(written.back()) >= 0xC0) {
            written.pop_back();
        }
        written += fmt::format(" … ({0} bytes in all)", line.size());
    }
    return written;
}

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
    std::string bounded;
    std::string_view written = line;
    if (!IsOneLine(line)) {
        bounded = OneLine(line);
        written = bounded;
    }
    // Held through the whole loop: it serialises the calls, and a LogSink being destroyed on
    // another thread waits until its callback has returned.
    const std::scoped_lock lock(TheSinks().Lock);
    for (const LogSink* sink : TheSinks().All) {
        sink->Receive(level, written);
    }
}

void Log::Write(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        Write(line.Level, line.Text);
    }
}

// Holdings nest like a stack on one thread: the outer one takes over again when this one goes.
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
    // The arguments go first, since rfind would otherwise find a `::` inside them:
    // `Engine::Ref<Game::Popup>` becomes `Engine::Ref`, then `Ref`.
    name = name.substr(0, name.find('<'));
    const std::size_t scope = name.rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

void LogCurrentException(std::string_view during) {
    try {
        // Rethrows the exception in flight to learn its type; outside a catch block this would end
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("Exception in {0}: {1}", during, exception.what());
    } catch (...) {
        Log::Error("Exception in {0}", during);
    }
}

} // namespace Engine
