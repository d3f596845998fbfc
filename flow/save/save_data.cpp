/*
 * Merges a second copy of the save into the one in memory, for device settings and for shared
 * progress. Each root's Merge casts the incoming base record to its own type, then joins it field
 * by field; a wrong type throws std::bad_cast before anything is written. The cloud merge passes
 * its sub-records through MergeRecord, which relies on their Merge and operator==, and logs the
 * outcomes. Its result tells the caller whether story or infinite progress moved, not whether
 * anything at all did.
 */
#include "flow/save/save_data.h"

namespace Orvane::Save {
namespace {

/// Both return whether `own` changed. The records are plain values, so a copy is a deep one and equality compares the
/// whole tree, list order included; neither passes through JSON, which a large save could not afford.
template <class Record>
bool MergeRecord(Record& own, const Record& incoming) {
    // Merge writes in place and reports nothing, so the old state has to be copied before the
    // call.
    const Record before = own;
    own.Merge(incoming);
    return before != own;
}

template <class Value>
bool Assign(Value& own, Value merged) {
    // exchange stores the merged value and hands back the old one. With own 3 and merged 5, own
    // becomes 5 and 3 != 5 gives true; with both 5 it gives false. Taking merged by value keeps it
    // intact even when the caller built it from own.
    return std::exchange(own, merged) != merged;
}

} // namespace

bool LocalSaveData::Merge(const BaseSaveData& data) {
    const auto& incoming = dynamic_cast<const LocalSaveData&>(data);
    Sounds = incoming.Sounds;
    Haptics = incoming.Haptics;
    Sfx = incoming.Sfx;
    Music = incoming.Music;
    Ambience = incoming.Ambience;
    AutoAuthenticateSocial = incoming.AutoAuthenticateSocial;
    // Unlike the switches above, this flag and the list below only gain: a tutorial seen on either
    // side stays seen.
    HintsTutorialShown |= incoming.HintsTutorialShown;
    Lists::AddEachOnce(CrossPromoClicked, incoming.CrossPromoClicked);
    return false;
}

bool CloudSaveData::Merge(const BaseSaveData& data) {
    const auto& incoming = dynamic_cast<const CloudSaveData&>(data);
    bool anyChanged = false;
    // Logs the field's own result and hands it back, while anyChanged gathers the results so far.
    const auto logOwn = [&](bool changed, std::string_view label) {
        anyChanged |= changed;
        LogMerge(changed, label);
        return changed;
    };
    // Logs whether anything has changed up to and including this field. If Collectibles changed
    // and RateSaveData did not, RateSaveData is still logged as True, so the order of the calls
    // below shapes the log.
    const auto logSoFar = [&](bool changed, std::string_view label) { logOwn(anyChanged || changed, label); };

    // This flag and the whisper total are merged without a log line and leave anyChanged
    // untouched.
    IsPlayingExpedition |= incoming.IsPlayingExpedition;
    TotalWhisperCollected = std::max(TotalWhisperCollected, incoming.TotalWhisperCollected);
    const bool newerStory = logOwn(MergeRecord(LevelPackagesSave, incoming.LevelPackagesSave), "LevelPacks");
    logOwn(MergeRecord(CollectiblesSave, incoming.CollectiblesSave), "Collectibles");
    const int scheduled = std::max(HalfNotificationScheduledCount, incoming.HalfNotificationScheduledCount);
    logOwn(Assign(HalfNotificationScheduledCount, scheduled), "HalfNotificationScheduledCount");
    // An empty incoming source means there is nothing to take over, so the own one stays; a filled
    // one replaces it.
    logOwn(Assign(UaSource, incoming.UaSource.empty() ? UaSource : incoming.UaSource), "UaSource");
    // The label differs from the field's name, which matters when searching the log.
    logSoFar(MergeRecord(LiveEventSaveData, incoming.LiveEventSaveData), "WhisperEventSaveData");
    logSoFar(MergeRecord(RateSaveData, incoming.RateSaveData), "RateSaveData");
    logSoFar(MergeRecord(NotificationsSaveData, incoming.NotificationsSaveData), "NotificationSaveData");
    logSoFar(MergeRecord(DeviceInfoSaveData, incoming.DeviceInfoSaveData), "DeviceInfoSaveData");
    logSoFar(MergeRecord(PowerUpsSaveData, incoming.PowerUpsSaveData), "PowerUpsSaveData");
    logSoFar(MergeRecord(FTUESaveData, incoming.FTUESaveData), "FTUESaveData");
    const bool newerInfinite = logOwn(MergeRecord(InfiniteSaveData, incoming.InfiniteSaveData), "InfiniteSaveData");
    return newerStory || newerInfinite;
}

void CloudSaveData::LogMerge(bool merge, std::string_view log) {
    Log::Info("[PlayerSaveData] Merge is {0} at {1}", merge ? "True" : "False", log);
}

} // namespace Orvane::Save
