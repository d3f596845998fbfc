/*
 * Answers lookups on the polaroid configuration and colours, with a fallback for bad input: an
 * index out of range is logged and gives an empty id or 0, and an unknown polaroid gives a null
 * colour. AddGradient fills the colour slots that PolaroidColor hands out by state.
 */
#include "story/collectibles/collectibles_assets.h"

namespace Orvane::Collectibles {
namespace {

bool CheckIndex(bool inRange, int polaroidIndex) {
    if (!inRange) {
        Log::Error("NO POLAROID AT INDEX: {0}", polaroidIndex);
    }
    return inRange;
}

bool IsBelow(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

std::string CollectiblesConfig::PolaroidID(int polaroidIndex) const {
    return CheckIndex(IsBelow(polaroidIndex, NumberOfPolaroids()), polaroidIndex) ? PolaroidConfigs[polaroidIndex].ID
                                                                                  : "";
}

int CollectiblesConfig::NeededFireflies(int polaroidIndex, int elementIndex) const {
    // The order matters: the element test reads PolaroidConfigs[polaroidIndex], which && reaches
    // only once that index has passed.
    const bool exists = IsBelow(polaroidIndex, NumberOfPolaroids()) &&
                        IsBelow(elementIndex, PolaroidConfigs[polaroidIndex].NumberOfElements());
    return CheckIndex(exists, polaroidIndex) ? PolaroidConfigs[polaroidIndex].PolaroidElements[elementIndex] : 0;
}

void CollectiblesConfig::Fields(Archive& archive) {
    AbstractConfig::Fields(archive);
    archive("PolaroidConfigs", PolaroidConfigs);
}

ColorGradient* PolaroidData::AddGradient(const std::string& id, Color top, Color bottom) {
    // The slots point at this object's own members, so an unmatched id changes nothing, and the
    // returned pointer lasts no longer than the object.
    const std::pair<std::string_view, ColorGradient*> slots[] = {
        {"Locked", &LockedColor}, {"Unlocked", &UnlockedColor}, {"Completed", &CompletedColor}};
    for (const auto& [name, gradient] : slots) {
        if (id == name) {
            *gradient = {id, top, bottom};
            return gradient;
        }
    }
    return nullptr;
}

const ColorGradient* CollectiblesData::PolaroidColor(std::string_view polaroidID, PolaroidState state) const {
    // The result points into PolaroidDatas, so changing that list can invalidate it.
    const auto found = std::ranges::find(PolaroidDatas, polaroidID, &PolaroidData::ID);
    if (found == PolaroidDatas.end()) {
        return nullptr;
    }
    switch (state) {
    case PolaroidState::Locked:
        return &found->LockedColor;
    case PolaroidState::Unlocked:
        return &found->UnlockedColor;
    case PolaroidState::Completed:
        return &found->CompletedColor;
    }
    return nullptr;
}

} // namespace Orvane::Collectibles
