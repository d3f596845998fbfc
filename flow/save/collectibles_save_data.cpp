/*
 * Reads, writes, advances and merges what has been paid towards the polaroids. Fields serves both
 * directions and, after a read, brings counts, states and indices into range before a merge or a
 * lookup uses them. Paying moves forward element by element within the current polaroid, then to
 * the next polaroid, and the element reached is set to Locked. Merge keeps the higher value field
 * by field.
 */
#include "flow/save/collectibles_save_data.h"

#include <limits>

namespace Orvane::Save {
namespace {

/// False when there is no next one, which leaves the index on the last.
bool Advance(int& index, int count) {
    const int last = count - 1;
    const bool hasNext = index < last;
    // An index past the end is pulled back to the last: 5 with a count of 3 becomes 2. With a
    // count of 0 it becomes -1, for which Lists::At gives null.
    index = hasNext ? index + 1 : last;
    return hasNext;
}

/// A list as read, and the index into it of the one being paid for, within `most` records.
template <class T>
void Bound(std::string_view what, std::vector<T>& list, int& current, int most) {
    if (std::ssize(list) > most) {
        Log::Warning("A save holds {0} {1}, of which the first {2} are kept", list.size(), what, most);
        list.resize(most);
    }
    // The limit is the most allowed, not the list's length: with 3 records and a most of 64, an
    // index of 10 stays, and Lists::At gives null for it, while 900 becomes 63.
    if (const int bounded = std::clamp(current, 0, most - 1); bounded != current) {
        Log::Warning("A save's index into its {0} is {1}, outside 0 to {2}; {3} is used", what, current, most - 1,
                     bounded);
        current = bounded;
    }
}

template <class Value>
void BoundValue(std::string_view what, Value& value, Value first, Value last) {
    // Falls back to the first value, not the nearest: a polaroid state of 7 becomes Locked, not
    // Completed.
    if (value < first || value > last) {
        Log::Warning("A save holds {0} {1}, which is none; {2} is used", what, static_cast<int>(value),
                     static_cast<int>(first));
        value = first;
    }
}

} // namespace

void PolaroidElementData::Fields(Archive& archive) {
    archive.Named("CurrentState, CollectedFireflies", CurrentState, CollectedFireflies);
    if (archive.IsReading()) {
        BoundValue("the element state", CurrentState, PolaroidElementState::Hidden, PolaroidElementState::Revealed);
        BoundValue("the firefly count", CollectedFireflies, 0, std::numeric_limits<int>::max());
    }
}

void PolaroidData::Fields(Archive& archive) {
    archive.Named("CurrentElement, State, ElementsData", CurrentElement, State, ElementsData);
    if (archive.IsReading()) {
        BoundValue("the polaroid state", State, PolaroidState::Locked, PolaroidState::Completed);
        Bound("polaroid elements", ElementsData, CurrentElement, MAX_POLAROID_ELEMENTS);
    }
}

void PolaroidData::Merge(const PolaroidData& incoming) {
    CurrentElement = std::max(CurrentElement, incoming.CurrentElement);
    // Comparing states works because the enumerators are numbered in order of progress; a new one
    // has to fit that order.
    State = std::max(State, incoming.State);
    for (int i = 0; i < incoming.NumberOfElements(); ++i) {
        // Adds default elements where the incoming list is longer: 2 local against 3 incoming
        // gives a third that starts Hidden with 0 and is raised below. Local elements past the
        // incoming length stay as they are.
        PolaroidElementData& element = GetPolaroidElement(i);
        element.CurrentState = std::max(element.CurrentState, incoming.ElementsData[i].CurrentState);
        element.CollectedFireflies = std::max(element.CollectedFireflies, incoming.ElementsData[i].CollectedFireflies);
    }
}

void CollectiblesSaveData::Fields(Archive& archive) {
    archive.Named("CurrentPolaroid, PolaroidsData", CurrentPolaroid, PolaroidsData);
    if (archive.IsReading()) {
        Bound("polaroids", PolaroidsData, CurrentPolaroid, MAX_POLAROIDS);
    }
}

PolaroidElementData& CollectiblesSaveData::GetPolaroidElement(int polaroidIndex, int elementIndex) {
    return GetPolaroid(polaroidIndex).GetPolaroidElement(elementIndex);
}

PolaroidElementData* CollectiblesSaveData::CurrentElement() {
    PolaroidData* polaroid = GetCurrentPolaroid();
    return polaroid ? polaroid->GetCurrenElement() : nullptr;
}

void CollectiblesSaveData::SetNextElement() {
    // Throws std::out_of_range when CurrentPolaroid has no record, unlike CurrentElement, which
    // gives null.
    PolaroidData& polaroid = PolaroidsData.at(CurrentPolaroid);
    if (Advance(polaroid.CurrentElement, polaroid.NumberOfElements())) {
        BeginPaying();
    } else {
        Log::Info("No Next Element");
        SetNextPolaroid();
    }
}

void CollectiblesSaveData::SetNextPolaroid() {
    if (Advance(CurrentPolaroid, NumberOfPolaroids())) {
        BeginPaying();
    } else {
        Log::Info("No Next Polaroid");
    }
}

void CollectiblesSaveData::BeginPaying() {
    if (PolaroidElementData* element = CurrentElement()) {
        element->CurrentState = PolaroidElementState::Locked;
    }
}

void CollectiblesSaveData::Merge(const CollectiblesSaveData& incoming) {
    Log::Info("[Polaroid] Local Current {0}", CurrentPolaroid);
    Log::Info("[Polaroid] Cloud Current {0}", incoming.CurrentPolaroid);
    CurrentPolaroid = std::max(CurrentPolaroid, incoming.CurrentPolaroid);
    Log::Info("[Polaroid] Local Number {0}", NumberOfPolaroids());
    Log::Info("[Polaroid] Cloud Number {0}", incoming.NumberOfPolaroids());
    for (int i = 0; i < incoming.NumberOfPolaroids(); ++i) {
        GetPolaroid(i).Merge(incoming.PolaroidsData[i]);
    }
}

} // namespace Orvane::Save
