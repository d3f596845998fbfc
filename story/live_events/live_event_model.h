#pragma once
// The rules of the live event, over its configuration and the player's record of it. An excerpt is known by its place
// in the configuration's list. The record belongs to the event whose English title it carries; a configuration with
// another title makes it start over.

#include "flow/save/live_event_save_data.h"

namespace Orvane::Save {
class PlayerSave;
}

class LiveEventConfigs;
class WhisperControllerConfigs;

namespace Orvane::LiveEvents {

class LiveEventModel {
public:
    /// The indices of the excerpts still to find, of those in the player's language, in order: all of them while the
    /// record belongs to another event.
    std::vector<int> ExcerptsToBeCollected() const;
    /// Of the excerpts in the player's language; one found in another language counts once the player has it too.
    int CollectedCount() const { return ExcerptCount() - static_cast<int>(ExcerptsToBeCollected().size()); }
    int ExcerptCount() const;
    /// Between the start and the finish, both included, with excerpts left and the message not completed.
    bool IsEventActive() const;
    bool HasShownIntroScreen() const { return LiveEventSaveData().HasShownIntroScreen; }
    /// Stored with the next write of the record.
    void SetHasShownIntroScreen(bool shown) { LiveEventSaveData().HasShownIntroScreen = shown; }

    /// Brings the record in line with the event of this run's configuration.
    void Initialize();
    /// Records one excerpt found. The index comes from ExcerptsToBeCollected.
    void Save(int excerptIndex);
    /// For the debug menu: every excerpt found.
    void CollectAll();
    /// For the debug menu: every excerpt found but one, drawn at random.
    void CollectRandomExcerpts();

    Save::PlayerSave& PlayerSave() const;
    Save::LiveEventSaveData& LiveEventSaveData() const;
    static ::LiveEventConfigs& LiveEventConfigs();
    static ::WhisperControllerConfigs& WhisperControllerConfigs();

private:
    bool BelongsToEvent() const;
    std::vector<int> ExcerptIndices() const;
    /// Starts the record over for the event of this configuration, which it then belongs to.
    void ResetForNewEvent();
    void TakeTitle();
    void CompleteWhenAllFound();

    mutable Ref<Save::PlayerSave> m_PlayerSave;
};

} // namespace Orvane::LiveEvents
