#include "platform/game_services/folder_game_services.h"

#include "platform/storage/folders.h"

namespace Platform {
namespace {

Path SavedGamesFolder() {
    return Folders::Current().Cloud / "saved-games";
}

std::string ErrorOf(const Action& step) {
    try {
        step();
        return {};
    } catch (const FileError& error) {
        return error.what();
    }
}

} // namespace

// Over the stand-ins for files and folders, this is an account in memory.
std::unique_ptr<GameServices> GameServices::MakeStandIn() {
    return std::make_unique<FolderGameServices>();
}

Path FolderGameServices::FileOf(const std::string& savedGameName) {
    return SavedGamesFolder() / savedGameName;
}

void FolderGameServices::SignIn() {
    m_Requests.Post([this] {
        const std::string error = ErrorOf([] { Files::Current().MakeFolder(Folders::Current().Cloud); });
        m_SignedIn = error.empty();
        if (m_SignedIn) {
            OnSignInSucceeded.Raise();
        } else {
            Log::Warning("<GameServices> Not signed in: {0}", error);
            OnSignInFailed.Raise();
        }
    });
}

void FolderGameServices::OpenSavedGame(const std::string& name, Done done) {
    m_Requests.Post([this, name, done = std::move(done)] {
        const std::string error = Attempt([] { Files::Current().MakeFolder(SavedGamesFolder()); });
        done({.Name = name, .IsOpen = error.empty()}, error);
    });
}

void FolderGameServices::ReadSavedGame(const SavedGame& game, ReadDone done) {
    m_Requests.Post([this, game, done = std::move(done)] {
        std::optional<std::string> bytes;
        const std::string error = Attempt(game, [&] { bytes = Files::Current().Read(FileOf(game.Name)).value_or(""); });
        done(game, bytes, error);
    });
}

void FolderGameServices::WriteSavedGame(const SavedGame& game, std::string bytes, Done done) {
    m_Requests.Post([this, game, bytes = std::move(bytes), done = std::move(done)] {
        done(game, Attempt(game, [&] { Files::Current().Replace(FileOf(game.Name), bytes); }));
    });
}

std::string FolderGameServices::Attempt(const Action& step) const {
    return m_SignedIn ? ErrorOf(step) : "Not signed in";
}

std::string FolderGameServices::Attempt(const SavedGame& game, const Action& step) const {
    return game.IsOpen ? Attempt(step) : "The saved game is not open";
}

} // namespace Platform
