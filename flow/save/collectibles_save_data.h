#pragma once
// How far the polaroids are paid for. Everything here only ever rises, so merging keeps the higher of each value.
// A polaroid or an element that is handed out is good until another is added beside it.

#include "engine/engine.h"
#include "flow/save/record_lists.h"

namespace Orvane::Save {

/// The most polaroids that a save holds, and the most elements of one: far more than the story has. A save read from
/// outside that holds more, or points past them, is bounded as it is read, so that no stored index grows a list to it.
inline constexpr int MAX_POLAROIDS = 64;
inline constexpr int MAX_POLAROID_ELEMENTS = 64;

enum class PolaroidState { Locked = 0, Unlocked = 1, Completed = 2 };
enum class PolaroidElementState { Hidden = 0, Locked = 1, Unlcoked = 2, Revealed = 3 };

struct PolaroidElementData {
    PolaroidElementState CurrentState = PolaroidElementState::Hidden;
    int CollectedFireflies = 0;

    /// A state that is none of the named ones, or a negative count, as only a save from outside holds, is read as
    /// the first state or none: merging only ever raises them, so nothing could bring them back.
    void Fields(Archive& archive);
    bool operator==(const PolaroidElementData&) const = default;
};

struct PolaroidData {
    int CurrentElement = 0; ///< the one being paid for
    PolaroidState State = PolaroidState::Locked;
    std::vector<PolaroidElementData> ElementsData;

    void Fields(Archive& archive);
    bool operator==(const PolaroidData&) const = default;

    int NumberOfElements() const { return static_cast<int>(ElementsData.size()); }
    /// Grows the list as far as the index.
    PolaroidElementData& GetPolaroidElement(int index) { return Lists::GrowTo(ElementsData, index); }
    PolaroidElementData* GetCurrenElement() { return Lists::At(ElementsData, CurrentElement); }

    void Merge(const PolaroidData& incoming);
};

struct CollectiblesSaveData {
    int CurrentPolaroid = 0; ///< the one being paid for
    std::vector<PolaroidData> PolaroidsData;

    void Fields(Archive& archive);
    bool operator==(const CollectiblesSaveData&) const = default;

    int NumberOfPolaroids() const { return static_cast<int>(PolaroidsData.size()); }
    /// These two grow the lists as far as the indices.
    PolaroidData& GetPolaroid(int index) { return Lists::GrowTo(PolaroidsData, index); }
    PolaroidElementData& GetPolaroidElement(int polaroidIndex, int elementIndex);
    /// These two give none when the lists are not that long.
    PolaroidData* GetCurrentPolaroid() { return Lists::At(PolaroidsData, CurrentPolaroid); }
    PolaroidElementData* CurrentElement();

    /// Moves on to the element that takes the next fireflies; after the very last, stays there.
    void SetNextElement();
    void SetNextPolaroid();

    void Merge(const CollectiblesSaveData& incoming);

private:
    void BeginPaying();
};

} // namespace Orvane::Save
