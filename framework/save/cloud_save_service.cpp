#include "framework/save/cloud_save_service.h"

using Platform::GameServices;

namespace {

void Report(std::string_view message, LogLevel level = LogLevel::Info) {
    Log::Write(level, fmt::format("<CloudSaveService> {0}", message));
}

void OnWritten(const Platform::SavedGame& game, const std::string& error) {
    Report(error.empty() ? game.Name + " Saved!" : game.Name + " not saved! Error: " + error);
}

} // namespace

CloudSaveService::CloudSaveService(std::string_view saveName, std::string_view prefsKey)
    : PlayerPrefsService(prefsKey), SaveName(saveName) {
    Report("constructor!");
    if (GameServices::Current().IsInitialized()) {
        OpenSavedGame();
    } else {
        GameServices::Current().OnSignInSucceeded.Add(this, &CloudSaveService::OpenSavedGame);
    }
}

void CloudSaveService::SetSave(const std::string& data) {
    PlayerPrefsService::SetSave(data);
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
        RetryLater();
    }
}

void CloudSaveService::Read() {
    if (!SavedGame.IsOpen) {
        Report(SavedGame.Name + " is not open. Cannot read!", LogLevel::Error);
        RetryLater();
        return;
    }
    GameServices::Current().ReadSavedGame(SavedGame, Bind(this, &CloudSaveService::OnRead));
}

void CloudSaveService::OnRead(const Platform::SavedGame& game, const std::optional<std::string>& bytes,
                              const std::string& error) {
    if (!bytes || !error.empty()) {
        Report(game.Name + " not read! Error: " + error);
        RetryLater();
        return;
    }
    IsCloudDataLoaded = true;
    m_Retry.Stop();
    Report(fmt::format("Reading data {0}", *bytes));
    if (SaveData == bytes) {
        return;
    }
    Report(fmt::format("Reading new data {0}", *bytes));
    SaveData = bytes;
    OnSaveSync.Raise(*bytes, SaveSource::CLOUD);
}

void CloudSaveService::Write() {
    const std::string data = GetSave();
    GameServices::Current().WriteSavedGame(SavedGame, data, OnWritten);
    Report("Saving data " + data);
}

void CloudSaveService::RetryLater() {
    m_Retry.Stop();
    m_Retry = Routines::Start(OpenAfter(m_RetryPause), *this);
    m_RetryPause = std::min(2 * m_RetryPause, LONGEST_RETRY_PAUSE);
}

Routine CloudSaveService::OpenAfter(float pause) {
    co_await RealSeconds(pause);
    OpenSavedGame();
}
