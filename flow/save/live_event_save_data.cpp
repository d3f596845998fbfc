/*
 * Settles which of two live event records to keep, and formats one as text. Merge compares the
 * parsed start times and has three outcomes: Join combines both records, the local one stays, or
 * the incoming one replaces it.
 */
#include "flow/save/live_event_save_data.h"

namespace Orvane::Save {

void LiveEventSaveData::Merge(const LiveEventSaveData& incoming) {
    const std::optional<LocalTime> start = GetDateTime(EventStartDateTime);
    const std::optional<LocalTime> incomingStart = GetDateTime(incoming.EventStartDateTime);
    if (start && incomingStart && *start == *incomingStart && IsSameEvent(incoming)) {
        Join(incoming);
        return;
    }
    // The local record stays when the incoming one has no start, an earlier one, or the same one
    // under another title. Without a local start the incoming record is taken, even if it has none
    // either.
    if (start && !(incomingStart && *start < *incomingStart)) {
        return;
    }
    // Read before the assignment overwrites it: 12 here and 9 incoming leaves 12.
    const int whispers = std::max(TotalWhispersCollected, incoming.TotalWhispersCollected);
    *this = incoming;
    TotalWhispersCollected = whispers;
}

bool LiveEventSaveData::IsSameEvent(const LiveEventSaveData& other) const {
    return Title.empty() || other.Title.empty() || Title == other.Title;
}

// LastDatePlayed, DayLevelCount and LastWhisperCollectedOnLevel stay as the local record has them.
void LiveEventSaveData::Join(const LiveEventSaveData& incoming) {
    if (Title.empty()) {
        Title = incoming.Title;
    }
    // Local excerpts keep their places: 3, 1 joined with 1, 4 gives 3, 1, 4.
    Lists::AddEachOnce(ExcerptsCollected, incoming.ExcerptsCollected);
    HasCompleted |= incoming.HasCompleted;
    ShownEventPopUp |= incoming.ShownEventPopUp;
    ShownCompleteMessage |= incoming.ShownCompleteMessage;
    HasShownIntroScreen |= incoming.HasShownIntroScreen;
    // Paid on either device is paid.
    RewardsGranted |= incoming.RewardsGranted;
    TotalWhispersCollected = std::max(TotalWhispersCollected, incoming.TotalWhispersCollected);
}

std::string LiveEventSaveData::ToString() const {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    std::string text = fmt::format("ShownEventPopup: {0},", word(ShownEventPopUp));
    text += fmt::format("LastWhisperCollectedLevel: {0},", LastWhisperCollectedOnLevel);
    text += fmt::format("HasCompleted: {0}", word(HasCompleted));
    text += fmt::format("ShownCompleteMessage: {0}", word(ShownCompleteMessage));
    text += fmt::format("ExcerptsCollection: {0}", ExcerptsCollected.size());
    text += "<< \n";
    for (const int excerpt : ExcerptsCollected) {
        text += fmt::format("{0},\n", excerpt);
    }
    return text + "\n>>";
}

} // namespace Orvane::Save
