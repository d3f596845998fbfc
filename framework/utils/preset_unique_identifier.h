#pragma once

#include "engine/engine.h"

/// Marks the root of a decoration preset with the id by which levels name it.
class PresetUniqueIdentifier final : public Component {
public:
    PresetUniqueIdentifier() = default;
    explicit PresetUniqueIdentifier(std::string guid) : PresetGUID(std::move(guid)) {}

    std::string PresetGUID;
    std::int64_t PresetLocalID = 0;
};
