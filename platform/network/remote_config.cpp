/*
 * Fetches a table of texts as JSON from a web address or a file, and looks up values in it. Either
 * way ends in Activate, which replaces the table, or in Fail, which leaves the earlier values in
 * use. m_Info keeps the outcome, by which the next FetchAndActivate decides whether to fetch
 * again.
 */
#include "platform/network/remote_config.h"

#include "platform/network/http.h"
#include "platform/storage/files.h"

#include <charconv>

namespace Platform {
namespace {

constexpr int TOO_MANY_REQUESTS = 429;
constexpr std::chrono::minutes THROTTLE_TIME{30};

} // namespace

void RemoteConfig::FetchAndActivate(Done done) {
    // With an interval of an hour, a success 20 minutes old is answered at once from the values in
    // hand. After a failure the next call always fetches.
    if (m_Info.Status == FetchStatus::Success && Clock::Wall() - m_Info.FetchTime < Settings.MinimumInterval) {
        m_Answers.Post([done = std::move(done)] { done(FetchTask::Completed); });
        return;
    }
    m_Info.Status = FetchStatus::Pending;
    if (!IsWebAddress(m_Source)) {
        // Having no source is a success with an empty table, so that look-ups fall through to
        // Defaults.
        m_Answers.Post([this, done = std::move(done)] { done(m_Source.empty() ? Activate("{}") : ReadSourceFile()); });
        return;
    }
    HttpRequest request{.Url = m_Source, .MaxBytes = MAX_BYTES};
    if (Settings.Timeout.count() > 0) {
        request.Timeout = std::chrono::duration<double>(Settings.Timeout).count();
    }
    Http::Current().Get(
        request, Bind(this, [this, done = std::move(done)](const HttpResponse& response) { done(Receive(response)); }));
}

FetchTask RemoteConfig::Receive(const HttpResponse& response) {
    if (response.Status == TOO_MANY_REQUESTS) {
        m_Info.ThrottledEndTime = Clock::Wall() + THROTTLE_TIME;
        return Fail(FetchFailure::Throttled, response.Error);
    }
    return response.Ok() ? Activate(response.Body) : Fail(FetchFailure::Error, response.Error);
}

FetchTask RemoteConfig::ReadSourceFile() {
    try {
        // The file is the player's choice, and may be a link.
        const std::optional<std::string> json = Files::Current().ReadAtMost(FollowLink(m_Source), MAX_BYTES);
        return json ? Activate(*json) : Fail(FetchFailure::Error, "there is no such file");
    } catch (const FileError& error) {
        return Fail(FetchFailure::Error, error.what());
    }
}

FetchTask RemoteConfig::Activate(std::string_view json) {
    try {
        // If parsing throws, the assignment does not happen and the earlier values stay.
        m_Values = ParseTextTable(json);
    } catch (const JsonError& error) {
        return Fail(FetchFailure::Error, error.what());
    }
    m_Info = {.Status = FetchStatus::Success, .FetchTime = Clock::Wall()};
    return FetchTask::Completed;
}

FetchTask RemoteConfig::Fail(FetchFailure failure, std::string_view reason) {
    Log::Error("<RemoteConfig> Not fetched: {0}", reason);
    m_Info.Status = FetchStatus::Failure;
    m_Info.Failure = failure;
    return FetchTask::Faulted;
}

std::string RemoteConfig::GetText(std::string_view key) const {
    for (const TextTable* table : {&m_Values, &Defaults}) {
        if (const auto found = table->find(key); found != table->end()) {
            return found->second;
        }
    }
    return {};
}

double RemoteConfig::GetDouble(std::string_view key) const {
    const std::string text = GetText(key);
    const char* end = text.data() + text.size();
    double number = 0;
    // The whole text must be a number: "1.5" gives 1.5, while "1.5x" or a missing key gives 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

} // namespace Platform
