#pragma once
// Remote configuration: one JSON object of key to text (or to an object, which stands for its text), fetched from a
// web address or a file. With no source, which is the stand-in, a fetch succeeds with no values.

#include "platform/frame_queue.h"
#include "platform/service.h"
#include "platform/text_table.h"

namespace Platform {

struct HttpResponse;

/// How a request ended; FetchInfo tells what came of it.
enum class FetchTask { Completed, Faulted, Canceled };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Throttled, Error };

struct FetchInfo {
    FetchStatus Status = FetchStatus::Pending;
    FetchFailure Failure = FetchFailure::None;
    WallTime FetchTime; ///< of the last success
    WallTime ThrottledEndTime;
};

struct FetchSettings {
    /// Zero leaves the limit to the service.
    std::chrono::milliseconds Timeout{0};
    /// A fetch this soon after a successful one asks nobody, and succeeds with the same values.
    std::chrono::milliseconds MinimumInterval = std::chrono::hours(12);
};

class RemoteConfig : public Service<RemoteConfig> {
public:
    using Done = std::function<void(FetchTask)>;

    /// The most that is taken, from an address or from a file.
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    explicit RemoteConfig(std::string source = {}) : m_Source(std::move(source)) {}

    /// Never waits. `done` runs at the start of a later frame. A failure leaves the values as they were.
    virtual void FetchAndActivate(Done done);
    const FetchInfo& Info() const { return m_Info; }

    /// The fetched text, else the default, else empty text.
    std::string GetText(std::string_view key) const;
    /// 0 when the text is not a number.
    double GetDouble(std::string_view key) const;

    TextTable Defaults;
    FetchSettings Settings;

protected:
    FetchInfo m_Info;

private:
    FetchTask Receive(const HttpResponse& response);
    FetchTask ReadSourceFile();
    FetchTask Activate(std::string_view json);
    FetchTask Fail(FetchFailure failure, std::string_view reason);

    std::string m_Source;
    TextTable m_Values;
    FrameQueue m_Answers;
};

} // namespace Platform
