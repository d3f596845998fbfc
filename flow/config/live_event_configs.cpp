/*
 * Answers whether a live event runs, how long it has left, and what its titles and excerpts are in
 * a given language. Dates stay as text and are parsed at each question, so a remote update counts
 * from the next question on, with no cache to refresh. TimeLeft decides for both IsRunning and
 * RemainingDuration, and TextIn serves titles and excerpts alike.
 */
#include "flow/config/live_event_configs.h"

#include "flow/config/remote_config_controller.h"
#include "framework/localization/localization_manager.h"

using namespace std::chrono_literals;
using Orvane::Story::LocalizedText;

namespace {

struct TimeUnit {
    std::chrono::seconds Length;
    std::string_view TextCode;
};
/// The texts are plurals, so a unit is only used when there are two of it.
constexpr std::array LARGER_UNITS{TimeUnit{24h, "DAYS"}, TimeUnit{1h, "HOURS"}, TimeUnit{1min, "MINUTES"}};
constexpr TimeUnit SMALLEST_UNIT{1s, "SECONDS"};

TimeUnit UnitFor(std::chrono::seconds span) {
    // The first unit that fits is taken, so the list must run from the largest down. 48 hours give
    // days, 47 hours stay hours, and 119 minutes stay minutes because two hours need 120.
    const auto fitting = std::ranges::find_if(LARGER_UNITS, [span](TimeUnit unit) { return span >= 2 * unit.Length; });
    return fitting == LARGER_UNITS.end() ? SMALLEST_UNIT : *fitting;
}

} // namespace

void LiveEventConfigs::Fields(Archive& archive) {
    AbstractConfig::Fields(archive);
    archive("BackgroundImageDownloadURL", BackgroundImageDownloadURL);
    archive("TopIconDownloadURL", TopIconDownloadURL);
    archive("BottomIconDownloadURL", BottomIconDownloadURL);
    archive("EventStartDate", EventStartDate);
    archive("EventFinishDate", EventFinishDate);
    archive("PowerUpRewards", PowerUpRewards);
    archive("LocalizedEventTitles", LocalizedEventTitles);
    archive("LocalizedExcerpts", LocalizedExcerpts);
}

void LiveEventConfigs::HandleRemoteUpdate() {
    TakeRemoteUpdate(RemoteConfigController::Instance()->LiveEventConfig());
}

std::optional<LocalTime> LiveEventConfigs::ParseDate(const std::string& text) const {
    const std::optional<LocalTime> date = ParseLocalTime(text);
    // The set's insert reports success only for a text it does not hold yet, so one bad date is
    // logged once however often it is asked for. A different bad text, such as one from a remote
    // update, is logged again.
    if (!date && m_ReportedDates.insert(text).second) {
        // A date is a short text: a longer one, from outside, is told only by its size.
        constexpr std::size_t QUOTED_BYTES = 32;
        LogError(fmt::format("Not a date: {0}", text.size() <= QUOTED_BYTES ? fmt::format("\"{0}\"", text)
                                                                            : Log::Short(text, QUOTED_BYTES)));
    }
    return date;
}

std::optional<std::chrono::seconds> LiveEventConfigs::TimeLeft() const {
    // Both dates are parsed before either is tested, so mistakes in both are logged at the first
    // question.
    const std::optional<LocalTime> start = EventStartDateTime();
    const std::optional<LocalTime> finish = EventFinishDateTime();
    // The clock is read once: the range check and the subtraction below use the same moment, so
    // the result cannot be negative.
    const LocalTime now = LocalNow();
    if (!start || !finish || now < *start || now > *finish) {
        return std::nullopt;
    }
    return *finish - now;
}

bool LiveEventConfigs::IsRunning() const {
    // At the very moment of the finish the time left is zero, which still counts as running. That
    // is why the presence of a value is tested, not its size.
    return TimeLeft().has_value();
}

std::string LiveEventConfigs::RemainingDuration() const {
    const std::optional<std::chrono::seconds> left = TimeLeft();
    if (!left) {
        return {};
    }
    const TimeUnit unit = UnitFor(*left);
    // The division drops the remainder: 71 hours are shown as 2 days.
    return fmt::format("{0} {1}", *left / unit.Length, LocalizationManager::GetMessage(unit.TextCode));
}

std::string LiveEventConfigs::LanguageCode() {
    return LocalizationManager::Language();
}

std::string LiveEventConfigs::EventTitle() const {
    return TextIn(LanguageCode(), LocalizedEventTitles);
}

std::string LiveEventConfigs::EventTitleInEnglish() const {
    return TextIn("en", LocalizedEventTitles);
}

std::vector<Excerpt> LiveEventConfigs::Excerpts() const {
    std::vector<Excerpt> excerpts;
    for (int index = 0; index < std::ssize(LocalizedExcerpts); ++index) {
        // The index is that of the full list, not of the result. With three excerpts and no text
        // for the second, the result holds the indices 0 and 2.
        std::string text = TextIn(LanguageCode(), LocalizedExcerpts[index].Texts);
        if (!text.empty()) {
            excerpts.push_back({index, std::move(text)});
        }
    }
    return excerpts;
}

/// A list with no texts at all names no event, which is no missing translation.
std::string LiveEventConfigs::TextIn(const std::string& language, const std::vector<LocalizedText>& texts) const {
    if (texts.empty()) {
        return {};
    }
    const auto found = std::ranges::find(texts, language, &LocalizedText::LanguageCode);
    // An entry whose text is empty is treated like one that is not there, so Excerpts can take an
    // empty result as "leave out".
    if (found == texts.end() || found->Text.empty()) {
        LogError("No Translation: " + language);
        return {};
    }
    return found->Text;
}
