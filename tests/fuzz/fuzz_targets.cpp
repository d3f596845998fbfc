/*
 * Feeds arbitrary bytes to the readers of preferences, saves and remote configs and checks what
 * comes out. The main test is a round trip: what was read is written, read again and compared.
 * Input that a reader turns down is no failure; a broken promise is, and Require throws for it, as
 * is any exception that nothing here catches.
 */
#include "tests/fuzz/fuzz_targets.h"

#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "flow/save/player_save.h"
#include "platform/storage/preference_format.h"
#include "platform/text_table.h"

using namespace Orvane::Save;
namespace PreferenceFormat = Platform::PreferenceFormat;

void Require(bool kept, const char* promise) {
    if (!kept) {
        throw std::logic_error(promise);
    }
}

namespace {

void ReadPreferences(std::string_view bytes) {
    if (const auto table = PreferenceFormat::Decode(bytes)) {
        const std::string written = PreferenceFormat::Encode(*table);
        const auto reread = PreferenceFormat::Decode(written);
        // The two written forms are compared, not the input, which may spell the same table in
        // another way.
        Require(reread && PreferenceFormat::Encode(*reread) == written, "what was read can be written and read again");
    }
}

template <class Record>
void MergeSave(std::string_view text) {
    const auto incoming = PlayerSave::GetDecryptedObject<Record>(text);
    Record own;
    own.Merge(incoming);
    const std::string stored = PlayerSave::GetEncryptedString(&own);
    // Merge tells whether it took anything over, so a second merge of the same save must return
    // false. The stored text was taken before it and is what the restart below has to reproduce.
    Require(!own.Merge(incoming), "the same save is not newer twice");

    Record restarted;
    restarted.Merge(PlayerSave::GetDecryptedObject<Record>(stored));
    Require(PlayerSave::GetEncryptedString(&restarted) == stored, "a restart loses nothing");
}

template <class Config>
Config Apply(const std::string& text) {
    Config config;
    const std::string before = Json::Write(config);
    if (!config.ApplyJson(text)) {
        // Comparing the whole config catches a text that was applied in part before its fault was
        // found.
        Require(Json::Write(config) == before, "a rejected text changes nothing");
    }
    return config;
}

void ApplyToEveryConfig(const std::string& text) {
    Apply<AdsConfig>(text);
    Apply<RatingConfigs>(text);
    // The value is dropped: the call is made only to see that it does not throw, as are the last
    // three below.
    Apply<WhisperControllerConfigs>(text).waitTime.Value();
    const auto event = Apply<LiveEventConfigs>(text);
    if (const std::optional<LocalTime> start = event.EventStartDateTime()) {
        Require(FormatLocalTime(*start) == event.EventStartDate, "a date reads as it was written");
    }
    event.RemainingDuration();
    event.EventTitle();
    event.Excerpts();
}

} // namespace

// Random bytes seldom get past a checksum or a scrambler, so the first two also put on the outer form themselves.
void FuzzPreferences(std::string_view bytes) {
    ReadPreferences(bytes);
    ReadPreferences(std::string(bytes) + PreferenceFormat::CheckLine(bytes));
}

void FuzzSave(std::string_view bytes) {
    const std::string scrambled = StringEncrypt::Encrypt(bytes);
    MergeSave<CloudSaveData>(bytes);
    MergeSave<CloudSaveData>(scrambled);
    MergeSave<LocalSaveData>(scrambled);
}

void FuzzRemote(std::string_view bytes) {
    Platform::TextTable texts;
    try {
        texts = Platform::ParseTextTable(bytes);
    } catch (const JsonError&) {
        // Bytes that are no table still reach the configs, as the text of a single entry.
        texts = {{"whole", std::string(bytes)}};
    }
    for (const auto& [key, text] : texts) {
        ApplyToEveryConfig(text);
    }
}
