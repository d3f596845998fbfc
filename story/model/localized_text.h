#pragma once

#include "engine/engine.h"

namespace Orvane::Story {

struct LocalizedText {
    std::string LanguageCode;
    std::string Text;

    RECORD_FIELDS(LanguageCode, Text)
};

/// The text in the player's language. Without one, which is logged, the English text.
std::string InPlayersLanguage(const std::vector<LocalizedText>& texts);

} // namespace Orvane::Story
