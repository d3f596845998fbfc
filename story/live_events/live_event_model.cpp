/*
 * Compares the configuration's excerpts with the saved record to tell which are left and whether
 * the event is on, and writes finds back to the record. The English title ties the two: while it
 * differs, nothing recorded counts as found, and the methods that add excerpts start the record
 * over before touching its list. Only the reference to the player's save is kept here; the rest is
 * read again at each call.
 */
#include "story/live_events/live_event_model.h"

#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "services/social/social_services_container.h"

#include <numeric>

namespace Orvane::LiveEvents {

Save::PlayerSave& LiveEventModel::PlayerSave() const {
    // Looked up on first use rather than at construction, then kept; the member is mutable so that
    // const methods can do this.
    if (!m_PlayerSave) {
        m_PlayerSave = Save::PlayerSave::Instance();
    }
    return *m_PlayerSave;
}

Save::LiveEventSaveData& LiveEventModel::LiveEventSaveData() const {
    return PlayerSave().LiveEventSaveData();
}

::LiveEventConfigs& LiveEventModel::LiveEventConfigs() {
    return *PersistentData::LiveEventConfigs();
}

::WhisperControllerConfigs& LiveEventModel::WhisperControllerConfigs() {
    return *PersistentData::WhisperControllerConfigs();
}

int LiveEventModel::ExcerptCount() const {
    return static_cast<int>(LiveEventConfigs().Excerpts().size());
}

bool LiveEventModel::BelongsToEvent() const {
    return LiveEventSaveData().Title == LiveEventConfigs().EventTitleInEnglish();
}

std::vector<int> LiveEventModel::ExcerptIndices() const {
    std::vector<int> indices;
    for (const Excerpt& excerpt : LiveEventConfigs().Excerpts()) {
        indices.push_back(excerpt.Index);
    }
    return indices;
}

std::vector<int> LiveEventModel::ExcerptsToBeCollected() const {
    std::vector<int> left = ExcerptIndices();
    if (BelongsToEvent()) {
        // Indices in the record that this list lacks, or that occur twice, do no harm: with 0, 1,
        // 2 listed and 1, 1, 7 found, 0 and 2 are left.
        std::erase_if(left, [found = LiveEventSaveData().ExcerptsCollected](int index) {
            return std::ranges::find(found, index) != found.end();
        });
    }
    return left;
}

bool LiveEventModel::IsEventActive() const {
    // An empty list of excerpts also makes the event inactive. HasCompleted is read whatever title
    // the record carries, so Initialize has to clear a former event's flag first.
    return LiveEventConfigs().IsRunning() && !ExcerptsToBeCollected().empty() && !LiveEventSaveData().HasCompleted;
}

void LiveEventModel::Initialize() {
    Save::PlayerSave& save = PlayerSave();
    Save::LiveEventSaveData& record = LiveEventSaveData();
    // Only a total of zero is filled in from the record. This comes before the reset below, which
    // sets the total to zero again for a new event.
    if (save.TotalWhisperCollected() == 0) {
        save.SetTotalWhisperCollected(record.TotalWhispersCollected);
    }
    // Asked for again at each start, and before a reset can clear the flag, so a completed former
    // event still counts.
    if (record.HasCompleted) {
        SocialServicesContainer::Instance()->UnlockLiveEventCompletedAchievement();
    }
    // A configuration that announces no event, as a start without the remote one has, is not another event: the
    // record is kept for its own, which may yet come back.
    if (LiveEventConfigs().EventTitleInEnglish().empty()) {
        return;
    }
    // A record without a title is not reset; it just takes the title below.
    if (!record.Title.empty() && !BelongsToEvent()) {
        ResetForNewEvent();
    }
    TakeTitle();
}

void LiveEventModel::ResetForNewEvent() {
    Save::LiveEventSaveData& record = LiveEventSaveData();
    record.Title.clear();
    record.EventStartDateTime = LiveEventConfigs().EventStartDate;
    record.HasCompleted = false;
    record.ShownCompleteMessage = false;
    record.ShownEventPopUp = false;
    record.HasShownIntroScreen = false;
    record.RewardsGranted = false;
    record.ExcerptsCollected.clear();
    PlayerSave().SetTotalWhisperCollected(0);
    PlayerSave().SaveToCloud();
}

/// The start date comes with the title: a record that has none yields to any copy from the cloud, so a first event's
/// record without it would lose every excerpt to an older copy.
void LiveEventModel::TakeTitle() {
    Save::LiveEventSaveData& record = LiveEventSaveData();
    const std::string title = LiveEventConfigs().EventTitleInEnglish();
    // Under an unchanged title the stored date stays, even if the configuration's start date has
    // moved.
    if (record.Title != title) {
        record.Title = title;
        record.EventStartDateTime = LiveEventConfigs().EventStartDate;
    }
}

void LiveEventModel::CompleteWhenAllFound() {
    const std::vector<int>& found = LiveEventSaveData().ExcerptsCollected;
    const std::vector<int> excerpts = ExcerptIndices();
    // With no excerpts configured, only an empty record is complete, so that one kept for its own event stays as it is.
    const bool all = excerpts.empty() ? found.empty() : std::ranges::all_of(excerpts, [&found](int index) {
        return std::ranges::find(found, index) != found.end();
    });
    if (all) {
        LiveEventSaveData().HasCompleted = true;
        SocialServicesContainer::Instance()->UnlockLiveEventCompletedAchievement();
    }
}

void LiveEventModel::Save(int excerptIndex) {
    if (!BelongsToEvent()) {
        ResetForNewEvent();
    }
    // Added after the reset, which would otherwise clear it with the old list.
    LiveEventSaveData().ExcerptsCollected.push_back(excerptIndex);
    TakeTitle();
    CompleteWhenAllFound();
    PlayerSave().SaveToCloud();
}

void LiveEventModel::CollectAll() {
    if (!BelongsToEvent()) {
        ResetForNewEvent();
    }
    TakeTitle();
    LiveEventSaveData().ExcerptsCollected = ExcerptIndices();
    CompleteWhenAllFound();
    PlayerSave().SaveToCloud();
}

void LiveEventModel::CollectRandomExcerpts() {
    if (!BelongsToEvent()) {
        ResetForNewEvent();
    }
    TakeTitle();
    std::vector<int>& found = LiveEventSaveData().ExcerptsCollected;
    std::ranges::copy(ExcerptIndices(), std::back_inserter(found));
    // On an empty list there is no element to erase, and erasing at its end would be undefined.
    if (!found.empty()) {
        found.erase(found.begin() + Random::Range(0, static_cast<int>(found.size())));
    }
    PlayerSave().SaveToCloud();
}

} // namespace Orvane::LiveEvents
