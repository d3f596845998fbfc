/*
 * Turns what the game reports into lines in each service's journal, where the "kind" field tells
 * the lines apart. Requests that want an answer get it through a FrameQueue, not inside the call.
 * DeviceUniqueIdentifier is separate and keeps its id in a file of its own. Journals and id both
 * look up the data folder when used, so Folders must be installed first.
 */
#include "platform/analytics/analytics_services.h"

#include "platform/storage/folders.h"

#include <random>

namespace Platform {
namespace {

// The value is used as an index, so the names must follow the enum's order and cover all of it:
// Progression::Fail is 2 and takes the third name. Nothing checks the length.
template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names) {
    return std::data(names)[static_cast<int>(value)];
}

// Four random words of eight hexadecimal digits each, as DeviceUniqueIdentifier prints them.
constexpr std::size_t DEVICE_ID_LENGTH = 32;

bool IsDeviceId(std::string_view text) {
    return text.size() == DEVICE_ID_LENGTH && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Gives the id that the file holds. One that holds something else, or cannot be read, is set aside; false when it
/// stays in the way.
bool ReadDeviceId(const Path& file, std::optional<std::string>& id) {
    std::string reason = "not a device's id";
    try {
        id = Files::Current().Read(file);
        // No file at all also counts as success, with `id` left empty, which tells the caller to
        // make one.
        if (!id || IsDeviceId(*id)) {
            return true;
        }
        // Once the file is set aside the result is true, so the wrong text must not remain to be
        // taken for an id.
        id.reset();
    } catch (const FileError& error) {
        reason = error.what();
    }
    return SetAsideUnreadable("<Analytics>", file, reason);
}

} // namespace

void Attribution::Start(const Configuration& configuration) {
    m_DeviceId = configuration.ExternalDeviceId;
    Received.Write({{"kind", "start"}, {"environment", configuration.Environment}});
}

void Attribution::Track(const TrackedEvent& event) {
    Parameters fields{{"kind", "event"}, {"name", event.Name}};
    if (event.Earned) {
        fields.emplace_back("revenue", event.Earned->Amount);
        fields.emplace_back("currency", event.Earned->Currency);
    }
    Received.Write(fields, event.CallbackParameters);
}

void Attribution::SetPaused(bool paused) {
    Received.Write({{"kind", paused ? "pause" : "resume"}});
}

void Attribution::RequestAdvertisingId(std::function<void(const std::string&)> answer) {
    m_Answers.Post([answer = std::move(answer)] { answer({}); });
}

void PlayMetrics::Initialize() {
    Received.Write({{"kind", "start"}});
}

void PlayMetrics::SubscribeToImpressions() {
    // The event is static, so the subscription does not depend on which ad service is installed.
    AdMediation::OnImpression.Add(this, [this](const AdInfo& ad) {
        Received.Write({{"kind", "impression"},
                        {"network", ad.NetworkName},
                        {"placement", ad.Placement},
                        {"format", ad.AdFormat},
                        {"revenue", ad.Revenue}});
    });
}

void PlayMetrics::DesignEvent(const std::string& id, const Parameters& fields) {
    Received.Write({{"kind", "design"}, {"name", id}}, fields);
}

void PlayMetrics::ProgressionEvent(Progression status, const std::string& first, const std::string& second,
                                   std::optional<int> score, const Parameters& fields) {
    // The service's own fields stay at the top level, while the caller's are nested under
    // "parameters", so equal names cannot overwrite each other.
    Parameters line{{"kind", "progression"},
                    {"name", NameOf(status, {"Start", "Complete", "Fail"})},
                    {"first", first},
                    {"second", second}};
    // Without a score the field is left out, which keeps "no score" distinct from a score of 0.
    if (score) {
        line.emplace_back("score", *score);
    }
    Received.Write(line, fields);
}

void PlayMetrics::AdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                          std::optional<int> seconds, const Parameters& fields) {
    Parameters line{{"kind", "ad"},
                    {"name", NameOf(action, {"Clicked", "Show", "FailedShow"})},
                    {"type", NameOf(type, {"RewardedVideo", "Interstitial", "Banner"})},
                    {"sdk", sdkName},
                    {"placement", placement}};
    if (seconds) {
        line.emplace_back("duration", *seconds);
    }
    Received.Write(line, fields);
}

void AppEvents::CheckDependencies(std::function<void(bool)> answer) {
    m_Answers.Post([answer = std::move(answer)] { answer(true); });
}

void AppEvents::LogEvent(const std::string& name, const Parameters& parameters) {
    Received.Write({{"kind", "event"}, {"name", name}}, parameters);
}

void AppEvents::RequestMessagingToken(std::function<void(const std::optional<std::string>&)> answer) {
    m_Answers.Post([answer = std::move(answer)] { answer(std::nullopt); });
}

std::string DeviceUniqueIdentifier() {
    const Path file = Folders::Current().Data / "device-id";
    std::random_device random;
    // The padding matters: a word of 0xff becomes 000000ff. Unpadded, the id could be shorter than
    // 32 and IsDeviceId would reject it when it is next read.
    std::string fresh = fmt::format("{0:08x}{1:08x}{2:08x}{3:08x}", random(), random(), random(), random());
    std::optional<std::string> kept;
    // Something that cannot be moved blocks the file, so this id is not stored and the next call
    // makes a different one.
    if (!ReadDeviceId(file, kept)) {
        return fresh;
    }
    if (kept) {
        return *kept;
    }
    // The id is returned even if the write fails; the failure is only logged.
    Files::Current().Put({.File = file, .Bytes = fresh}, [](const std::string& error) {
        if (!error.empty()) {
            Log::Warning("<Analytics> {0}", error);
        }
    });
    return fresh;
}

} // namespace Platform
