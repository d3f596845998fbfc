#include "framework/save/cloud_save_service.h"

#include "framework/core/background.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/storage/files.h"

using Platform::GameServices;

namespace {

void Report(std::string_view message, LogLevel level = LogLevel::Info) {
    Log::Write(level, fmt::format("<CloudSaveService> {0}", message));
}

/// The same on every build, so that it can be compared with one stored by an earlier run.
std::string Fingerprint(std::string_view data) {
    return Platform::Digest(data);
}

/// What the log tells of a text, which is the player's and may be anyone's: its size and fingerprint.
std::string Describe(std::string_view data, std::string_view fingerprint) {
    return fmt::format("{0} bytes, digest {1}", data.size(), fingerprint);
}

} // namespace

CloudSaveService::CloudSaveService(std::string_view saveName, std::string_view prefsKey)
    : PlayerPrefsService(prefsKey),
      SaveName(saveName),
      ExchangedKey(fmt::format("{0}.exchanged", prefsKey)),
      m_HoldsNothing(GetSave().empty()) {
    Report("constructor!");
    if (GameServices::Current().IsInitialized()) {
        OpenSavedGame();
    } else {
        GameServices::Current().OnSignInSucceeded.Add(this, &CloudSaveService::OpenSavedGame);
    }
}

void CloudSaveService::SetSave(const std::string& data) {
    PlayerPrefsService::SetSave(data);
    // This text was made after the one read was merged, so the device now holds all of that.
    if (m_Unstored) {
        SetExchanged(*std::exchange(m_Unstored, std::nullopt));
        m_HoldsNothing = false;
    }
    // Until then, what it holds could take the place of progress in the cloud that it has not seen.
    if (!IsCloudDataLoaded) {
        return;
    }
    if (!GameServices::Current().IsInitialized()) {
        Report("Game Services not initialized");
        return;
    }
    IsSaving = true;
    OpenSavedGame();
}

void CloudSaveService::Flush() {
    FinishFingerprint();
    if (IsSaving) {
        GameServices::Current().FinishRequests();
    }
    // What the cloud's answer stores comes after it.
    PlayerPrefsService::Flush();
}

void CloudSaveService::OpenSavedGame() {
    Report("Opening save game " + SaveName);
    GameServices::Current().OpenSavedGame(SaveName, Bind(this, &CloudSaveService::OnSavedGameOpened));
}

void CloudSaveService::OnSavedGameOpened(const Platform::SavedGame& game, const std::string& error) {
    if (!GameServices::Current().IsInitialized()) {
        return;
    }
    if (IsSaving) {
        SavedGame = game;
        // Written over unread, it would lose what the other device made. Once that is merged, the merge is written
        // even if the other has written again meanwhile: it merges this one in its turn, and neither waits for ever.
        const bool hasReadAgain = std::exchange(m_HasReadAgain, false);
        if (game.WrittenElsewhere && !hasReadAgain) {
            ReadAgain("The saved game was written elsewhere since it was read, and is read again");
            return;
        }
        SavedGame.WritesOver = hasReadAgain;
        Write();
    } else if (error.empty()) {
        Report("OnSavedGameOpened!");
        SavedGame = game;
        Read();
    } else {
        Report("OnSavedGameOpened! " + error);
        RetryLater(&CloudSaveService::OpenSavedGame);
    }
}

void CloudSaveService::Read() {
    if (!SavedGame.IsOpen) {
        Report(SavedGame.Name + " is not open. Cannot read!", LogLevel::Error);
        RetryLater(&CloudSaveService::OpenSavedGame);
        return;
    }
    GameServices::Current().ReadSavedGame(SavedGame, Bind(this, &CloudSaveService::OnRead));
}

void CloudSaveService::OnRead(const Platform::SavedGame& game, const std::optional<std::string>& bytes,
                              const std::string& error) {
    if (!bytes || !error.empty()) {
        Report(game.Name + " not read! Error: " + error);
        RetryLater(&CloudSaveService::OpenSavedGame);
        return;
    }
    m_Retry.Stop();
    WithFingerprint(*bytes, &CloudSaveService::TakeRead);
}

void CloudSaveService::TakeRead(const std::string& bytes, const std::string& fingerprint) {
    Report(fmt::format("Reading data {0}", Describe(bytes, fingerprint)));
    m_HasReadAgain = std::exchange(m_ReadsBeforeWrite, false);
    if (SaveData == bytes) {
        // Written again as it was: what waited to be written goes on.
        if (m_HasReadAgain) {
            OpenSavedGame();
        }
        return;
    }
    SaveData = bytes;
    m_ReadFingerprint = fingerprint;
    if (IsExchanged(fingerprint)) {
        Report("The saved game holds nothing that this device lacks");
        IsCloudDataLoaded = true;
        // What the device has gained since, offline perhaps, goes up at once.
        if (const std::string own = GetSave(); own != bytes) {
            SetSave(own);
        }
        return;
    }
    Report(fmt::format("Reading new data {0}", Describe(bytes, fingerprint)));
    OnSaveSync.Raise(bytes, SaveSource::CLOUD);
}

void CloudSaveService::Merged(const std::string& data) {
    // Only a text stored after the merge holds what was read.
    m_Unstored = data == SaveData ? m_ReadFingerprint : Fingerprint(data);
    IsCloudDataLoaded = true;
}

void CloudSaveService::Write() {
    if (m_SetAsideDue) {
        m_WriteWaits = true;
        return;
    }
    WithFingerprint(GetSave(), &CloudSaveService::WriteText);
}

void CloudSaveService::WriteText(const std::string& data, const std::string& fingerprint) {
    GameServices::Current().WriteSavedGame(SavedGame, data,
                                           Bind(this, [this, fingerprint](const auto& game, const std::string& error) {
                                               OnWritten(game, fingerprint, error);
                                           }));
    Report("Saving data " + Describe(data, fingerprint));
}

void CloudSaveService::OnWritten(const Platform::SavedGame& game, const std::string& fingerprint,
                                 const std::string& error) {
    if (error == GameServices::WRITTEN_ELSEWHERE) {
        ReadAgain("The saved game was written elsewhere as it was written here, and is read again");
        return;
    }
    if (!error.empty()) {
        Report(game.Name + " not saved! Error: " + error, LogLevel::Warning);
        return;
    }
    SetExchanged(fingerprint);
    Report(game.Name + " Saved!");
}

void CloudSaveService::ReadAgain(std::string_view why) {
    Report(why);
    m_ReadsBeforeWrite = true;
    Read();
}

bool CloudSaveService::IsExchanged(const std::string& fingerprint) const {
    return !m_HoldsNothing && PhPlayerPrefs::GetString(ExchangedKey) == fingerprint;
}

void CloudSaveService::SetExchanged(const std::string& fingerprint) {
    PhPlayerPrefs::SetString(ExchangedKey, fingerprint);
}

void CloudSaveService::KeepUnreadable(const std::string& data, std::string_view source) {
    if (source != SaveSource::CLOUD) {
        PlayerPrefsService::KeepUnreadable(data, source);
        m_HoldsNothing = true;
        return;
    }
    // Whatever is stored next holds none of it, and is written once the saved game is out of the way.
    m_Unstored.reset();
    IsCloudDataLoaded = true;
    m_SetAsideDue = true;
    SetAsideSavedGame();
}

void CloudSaveService::SetAsideSavedGame() {
    GameServices::Current().SetAsideSavedGame(SavedGame, Bind(this, &CloudSaveService::OnSetAside));
}

void CloudSaveService::OnSetAside(const Platform::SavedGame& game, const std::string& error) {
    if (!error.empty()) {
        Report(game.Name + " not set aside! Error: " + error, LogLevel::Warning);
        RetryLater(&CloudSaveService::SetAsideSavedGame);
        return;
    }
    Report(game.Name + " is set aside, since it cannot be read");
    m_SetAsideDue = false;
    if (std::exchange(m_WriteWaits, false)) {
        OpenSavedGame();
    }
}

void CloudSaveService::WithFingerprint(std::string text, Continuation then) {
    m_Fingerprinting.reset();
    m_Fingerprinted.Stop();
    if (text.size() <= SHORT_SAVE_TEXT) {
        (this->*then)(text, Fingerprint(text));
        return;
    }
    auto shared = std::make_shared<const std::string>(std::move(text));
    m_Fingerprinting = Fingerprinting{shared, Background::Run([shared] { return Fingerprint(*shared); }), then};
    m_Fingerprinted = Routines::Start(AfterFingerprint(), *this);
}

Routine CloudSaveService::AfterFingerprint() {
    co_await Background::Done(m_Fingerprinting->Fingerprint);
    FinishFingerprint();
}

void CloudSaveService::FinishFingerprint() {
    if (!m_Fingerprinting) {
        return;
    }
    Fingerprinting made = std::move(*m_Fingerprinting);
    m_Fingerprinting.reset();
    m_Fingerprinted.Stop();
    (this->*made.Then)(*made.Text, made.Fingerprint.get());
}

void CloudSaveService::RetryLater(void (CloudSaveService::*step)()) {
    m_Retry.Stop();
    m_Retry = Routines::Start(After(m_RetryPause, step), *this);
    m_RetryPause = std::min(2 * m_RetryPause, LONGEST_RETRY_PAUSE);
}

Routine CloudSaveService::After(float pause, void (CloudSaveService::*step)()) {
    co_await RealSeconds(pause);
    (this->*step)();
}
