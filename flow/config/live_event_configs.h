#pragma once
// One live event: when it runs, its hidden message, its artwork and its rewards. Dates are the device's local time.

#include "flow/config/abstract_config.h"
#include "framework/core/local_time.h"
#include "gameplay/powerups/power_up_type.h"
#include "story/model/localized_text.h"

#include <set>

struct PowerUpRewards {
    ::PowerUpType PowerUpType = ::PowerUpType::Overload;
    int Count = 0;

    void Fields(Archive& archive) {
        archive("PowerUpType", PowerUpType);
        PowerUpCountField(archive, "Count", Count);
    }
};

/// An excerpt in the player's language, with its place in the configuration's full list, which is its identity.
struct Excerpt {
    int Index = 0;
    std::string Text;
};

struct LocalizedExcerpt {
    std::vector<Orvane::Story::LocalizedText> Texts;

    RECORD_FIELDS(Texts)
};

class LiveEventConfigs : public AbstractConfig {
public:
    std::string BackgroundImageDownloadURL;
    std::string TopIconDownloadURL;
    std::string BottomIconDownloadURL;
    std::string EventStartDate;
    std::string EventFinishDate;
    std::vector<::PowerUpRewards> PowerUpRewards;
    std::vector<Orvane::Story::LocalizedText> LocalizedEventTitles;
    std::vector<LocalizedExcerpt> LocalizedExcerpts; ///< in the order they are revealed

    /// None when the date cannot be read, which is logged once and means that no event runs.
    std::optional<LocalTime> EventStartDateTime() const { return ParseDate(EventStartDate); }
    std::optional<LocalTime> EventFinishDateTime() const { return ParseDate(EventFinishDate); }
    /// From the start to the finish, both included.
    bool IsRunning() const;
    /// The time left in the largest unit that there are two of ("29 hours"); empty when the event is not running.
    std::string RemainingDuration() const;

    static std::string LanguageCode();
    /// A missing translation is logged; the title is then empty, and the excerpt left out. Without any title the
    /// configuration names no event, and the title is empty too.
    std::string EventTitle() const;
    std::string EventTitleInEnglish() const;
    /// In order; one without a text in the player's language is left out, and the others keep their places.
    std::vector<Excerpt> Excerpts() const;

    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override;
    std::optional<LocalTime> ParseDate(const std::string& text) const;
    std::optional<std::chrono::seconds> TimeLeft() const;
    std::string TextIn(const std::string& language, const std::vector<Orvane::Story::LocalizedText>& texts) const;

    mutable std::set<std::string> m_ReportedDates; ///< countdowns ask every second
};
