#pragma once
// What the polaroids cost, and their colours. Both assets know a polaroid by the same id.

#include "flow/config/abstract_config.h"
#include "flow/save/collectibles_save_data.h"
#include "story/collectibles/color_gradient.h"

namespace Orvane::Collectibles {

using Save::PolaroidElementState;
using Save::PolaroidState;

struct PolaroidConfig {
    std::string ID;
    /// The price of each element in fireflies, in the order of payment; at least 1.
    std::vector<int> PolaroidElements;

    int NumberOfElements() const { return static_cast<int>(PolaroidElements.size()); }

    RECORD_FIELDS(ID, PolaroidElements)
};

class CollectiblesConfig : public AbstractConfig {
public:
    /// In the order of payment.
    std::vector<PolaroidConfig> PolaroidConfigs;

    int NumberOfPolaroids() const { return static_cast<int>(PolaroidConfigs.size()); }
    /// Out of range, these log an error and give empty text and 0.
    std::string PolaroidID(int polaroidIndex) const;
    int NeededFireflies(int polaroidIndex, int elementIndex) const;

    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override { DeclineRemoteUpdate(); }
};

struct PolaroidData {
    std::string ID;
    ColorGradient LockedColor;
    ColorGradient UnlockedColor;
    ColorGradient CompletedColor;

    /// `id` is "Locked", "Unlocked" or "Completed"; any other changes nothing and gives none.
    ColorGradient* AddGradient(const std::string& id, Color top, Color bottom);

    RECORD_FIELDS(ID, LockedColor, UnlockedColor, CompletedColor)
};

struct CollectiblesData {
    std::vector<PolaroidData> PolaroidDatas;
    /// Behind the scrapbook, and behind the polaroids while they move.
    ColorGradient CollectiblesColor;

    int NumberOfPolaroids() const { return static_cast<int>(PolaroidDatas.size()); }
    const ColorGradient* PolaroidColor(std::string_view polaroidID, PolaroidState state) const;
    PolaroidData& AddPolaroidData(std::string id) { return PolaroidDatas.emplace_back(PolaroidData{std::move(id)}); }

    RECORD_FIELDS(PolaroidDatas, CollectiblesColor)
};

} // namespace Orvane::Collectibles
