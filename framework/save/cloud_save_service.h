#pragma once
// Keeps the text in the preferences and mirrors it to a saved game of the game services.
//
// It begins by reading the saved game, trying again after ever longer pauses until that succeeds, and reports the
// text through OnSaveSync. Nothing is written to the cloud until the text is merged, or set aside: a device must not
// replace progress that it has not seen. From its first write on it only writes.
//
// A text that this device itself wrote to the cloud, or read from it and stored what it merged, is not reported again
// in a later run: the device's copy already holds all of it, and merging it once more would put back what has changed
// since, such as power-ups earned while the cloud could not be reached. That copy is sent up in its place. A device
// whose own copy is empty or cannot be read holds nothing, whatever it remembers, and always takes what the cloud has.
//
// A saved game that cannot be read is set aside in the cloud before anything is written in its place.
//
// The fingerprint of a long text is made beside the frame, and what waits for it goes on in a later frame.

#include "framework/save/save_service.h"
#include "platform/game_services/game_services.h"

#include <future>
#include <memory>

class CloudSaveService : public PlayerPrefsService {
public:
    static constexpr float FIRST_RETRY_PAUSE = 1;
    static constexpr float LONGEST_RETRY_PAUSE = 64;

    CloudSaveService(std::string_view saveName, std::string_view prefsKey);

    void SetSave(const std::string& data) override;
    void Flush() override;
    void KeepUnreadable(const std::string& data, std::string_view source) override;
    void Merged(const std::string& data) override;

private:
    using Continuation = void (CloudSaveService::*)(const std::string& text, const std::string& fingerprint);

    /// A text whose fingerprint is being made, and what is to be done with the two.
    struct Fingerprinting {
        std::shared_ptr<const std::string> Text;
        std::future<std::string> Fingerprint;
        Continuation Then;
    };

    void OpenSavedGame();
    void OnSavedGameOpened(const Platform::SavedGame& game, const std::string& error);
    void Read();
    void OnRead(const Platform::SavedGame& game, const std::optional<std::string>& bytes, const std::string& error);
    void TakeRead(const std::string& bytes, const std::string& fingerprint);
    void Write();
    void WriteText(const std::string& data, const std::string& fingerprint);
    void OnWritten(const Platform::SavedGame& game, const std::string& fingerprint, const std::string& error);
    /// Whether the text of this fingerprint is what this device last exchanged with the cloud, in this run or an
    /// earlier one.
    bool IsExchanged(const std::string& fingerprint) const;
    void SetExchanged(const std::string& fingerprint);
    void SetAsideSavedGame();
    void OnSetAside(const Platform::SavedGame& game, const std::string& error);
    /// Goes on with the text and its fingerprint: at once for a short text, otherwise in the first frame that finds
    /// the fingerprint made. One still waiting gives way to it.
    void WithFingerprint(std::string text, Continuation then);
    Routine AfterFingerprint();
    /// Goes on with the text whose fingerprint is being made, waiting for it if need be.
    void FinishFingerprint();
    /// Reads what another device wrote, to merge it before this device writes.
    void ReadAgain(std::string_view why);
    void RetryLater(void (CloudSaveService::*step)());
    Routine After(float pause, void (CloudSaveService::*step)());

    Platform::SavedGame SavedGame;
    const std::string SaveName;
    /// The preference under which a fingerprint of the last text exchanged is kept.
    const std::string ExchangedKey;
    std::optional<std::string> SaveData; ///< the last text read
    std::string m_ReadFingerprint;
    /// The fingerprint of the last text merged, until a text that includes it is stored on the device.
    std::optional<std::string> m_Unstored;
    bool IsSaving = false;
    /// What the saved game held is in the record, or set aside: from here on, what is stored is written to it.
    bool IsCloudDataLoaded = false;
    /// The device's own copy was empty or could not be read at start, and nothing read has been stored since.
    bool m_HoldsNothing = false;
    /// The saved game could not be read, and is still to be set aside; until then nothing is written to it.
    bool m_SetAsideDue = false;
    bool m_WriteWaits = false;
    /// Another device wrote the saved game since this one read it: it is read, and merged, before it is written.
    bool m_ReadsBeforeWrite = false;
    /// It has been, and the next write goes ahead.
    bool m_HasReadAgain = false;
    float m_RetryPause = FIRST_RETRY_PAUSE;
    RoutineHandle m_Retry;
    std::optional<Fingerprinting> m_Fingerprinting;
    RoutineHandle m_Fingerprinted;
};
