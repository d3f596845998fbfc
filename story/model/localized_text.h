#pragma once

#include "engine/engine.h"

namespace Orvane::Story {

struct LocalizedText {
    std::string LanguageCode;
    std::string Text;

    RECORD_FIELDS(LanguageCode, Text)
};

} // namespace Orvane::Story
