#pragma once
// What the attribution service needs to know about the game. All of it comes from the settings and is never logged.

#include "engine/engine.h"

namespace PorthavenFramework::Numbers::Settings {

struct AdjustNumbersEventsData {
    std::string EventName;
    std::string AdjustToken;
};

struct NumbersSettings {
    /// An event whose token is not set goes by its name.
    static NumbersSettings Read();

    std::string AppToken;
    std::int64_t SecretId = 0;
    std::int64_t Info1 = 0;
    std::int64_t Info2 = 0;
    std::int64_t Info3 = 0;
    std::int64_t Info4 = 0;
    std::vector<Settings::AdjustNumbersEventsData> AdjustNumbersEventsData;
};

} // namespace PorthavenFramework::Numbers::Settings
