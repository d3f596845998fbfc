#include "framework/save/cloud_save_service.h"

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

/// What the log tells of a text, which is the player's and may be anyone's.
std::string Describe(std::string_view data) {
    return fmt::format("{0} bytes, digest {1}", data.size(), Platform::Digest(data));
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
    IsCloudDataLoaded = true;
    m_Retry.Stop();
    Report(fmt::format("Reading data {0}", Describe(*bytes)));
    if (SaveData == bytes) {
        return;
    }
    SaveData = bytes;
    if (IsExchanged(*bytes)) {
        Report("The saved game holds nothing that this device lacks");
        // What the device has gained since, offline perhaps, goes up at once.
        if (const std::string own = GetSave(); own != *bytes) {
            SetSave(own);
        }
        return;
    }
    Report(fmt::format("Reading new data {0}", Describe(*bytes)));
    OnSaveSync.Raise(*bytes, SaveSource::CLOUD);
    // Only a text stored after the merge holds what was read.
    m_Unstored = bytes;
}

void CloudSaveService::Write() {
    if (m_SetAsideDue) {
        m_WriteWaits = true;
        return;
    }
    const std::string data = GetSave();
    GameServices::Current().WriteSavedGame(
        SavedGame, data,
        Bind(this, [this, data](const auto& game, const std::string& error) { OnWritten(game, data, error); }));
    Report("Saving data " + Describe(data));
}

void CloudSaveService::OnWritten(const Platform::SavedGame& game, const std::string& data, const std::string& error) {
    if (!error.empty()) {
        Report(game.Name + " not saved! Error: " + error);
        return;
    }
    SetExchanged(data);
    Report(game.Name + " Saved!");
}

bool CloudSaveService::IsExchanged(const std::string& data) const {
    return !m_HoldsNothing && PhPlayerPrefs::GetString(ExchangedKey) == Fingerprint(data);
}

void CloudSaveService::SetExchanged(const std::string& data) {
    PhPlayerPrefs::SetString(ExchangedKey, Fingerprint(data));
}

void CloudSaveService::KeepUnreadable(const std::string& data, std::string_view source) {
    if (source != SaveSource::CLOUD) {
        PlayerPrefsService::KeepUnreadable(data, source);
        m_HoldsNothing = true;
        return;
    }
    // Whatever is stored next holds none of it.
    m_Unstored.reset();
    m_SetAsideDue = true;
    SetAsideSavedGame();
}

void CloudSaveService::SetAsideSavedGame() {
    GameServices::Current().SetAsideSavedGame(SavedGame, Bind(this, &CloudSaveService::OnSetAside));
}

void CloudSaveService::OnSetAside(const Platform::SavedGame& game, const std::string& error) {
    if (!error.empty()) {
        Report(game.Name + " not set aside! Error: " + error);
        RetryLater(&CloudSaveService::SetAsideSavedGame);
        return;
    }
    Report(game.Name + " is set aside, since it cannot be read");
    m_SetAsideDue = false;
    if (std::exchange(m_WriteWaits, false)) {
        OpenSavedGame();
    }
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
