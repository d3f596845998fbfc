#include "platform/game_services/folder_game_services.h"

#include "platform/storage/folders.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

Path SavedGamesFolder() {
    return Folders::Current().Cloud / "saved-games";
}

Path ProfileFile() {
    return Folders::Current().Cloud / "profile.json";
}

/// What is damaged reads as never reported: the game reports all of it again.
Profile ReadProfile() {
    const auto stored = nlohmann::json::parse(Files::Current().Read(ProfileFile()).value_or("{}"), nullptr, false);
    Profile profile;
    for (auto entry = stored.begin(); stored.is_object() && entry != stored.end(); ++entry) {
        if (entry->is_number()) {
            profile[entry.key()] = entry->get<double>();
        }
    }
    return profile;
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
    m_Requests.Post([this, game, bytes = std::move(bytes), done = std::move(done)]() mutable {
        if (const std::string refused = Attempt(game, [] {}); !refused.empty()) {
            done(game, refused);
            return;
        }
        Files::Current().Put({.File = FileOf(game.Name), .Bytes = std::move(bytes), .OwnFolder = true},
                             [game, done = std::move(done)](const std::string& error) { done(game, error); });
    });
}

void FolderGameServices::ReportScore(const std::string& leaderboardName, std::int64_t score, Reported done) {
    Report(GameServicesSettings::Get().LeaderboardId(leaderboardName), static_cast<double>(score), std::move(done));
}

void FolderGameServices::ReportProgress(const std::string& achievementName, double percent, Reported done) {
    Report(GameServicesSettings::Get().AchievementId(achievementName), std::min(percent, 100.0), std::move(done));
}

void FolderGameServices::Report(std::string id, double value, Reported done) {
    if (m_Reports.empty()) {
        m_Requests.Post([this] { KeepTheBest(); });
    }
    m_Reports.push_back({std::move(id), value, std::move(done)});
}

// A won level reports a dozen achievements at once; each write waits for the disk, so they share one.
void FolderGameServices::KeepTheBest() {
    auto reports = std::make_shared<std::vector<PendingReport>>(std::exchange(m_Reports, {}));
    const auto answer = [reports](const std::string& error) {
        for (const PendingReport& report : *reports) {
            report.Done(!report.Id.empty() && error.empty());
        }
    };
    bool better = false;
    Profile profile;
    const std::string error = Attempt([&] {
        profile = ReadProfile();
        for (const PendingReport& report : *reports) {
            if (!report.Id.empty() && report.Value > profile[report.Id]) {
                profile[report.Id] = report.Value;
                better = true;
            }
        }
    });
    if (error.empty() && better) {
        Files::Current().Put({.File = ProfileFile(), .Bytes = nlohmann::json(profile).dump(2)}, answer);
    } else {
        answer(error);
    }
}

void FolderGameServices::LoadAchievements(AchievementsLoaded done) {
    m_Requests.Post([this, done = std::move(done)] {
        std::vector<Achievement> achievements;
        const std::string error = Attempt([&] {
            const Profile profile = ReadProfile();
            for (const ServiceItem& item : GameServicesSettings::Get().Achievements) {
                if (const auto found = profile.find(item.Id); found != profile.end()) {
                    achievements.push_back(
                        {.Id = item.Id, .Percent = found->second, .Completed = found->second >= 100});
                }
            }
        });
        done(achievements, error);
    });
}

void FolderGameServices::LoadScore(const std::string& leaderboardId, ScoreLoaded done) {
    m_Requests.Post([this, leaderboardId, done = std::move(done)] {
        std::optional<std::int64_t> score;
        const std::string error = Attempt([&] {
            const Profile profile = ReadProfile();
            if (const auto found = profile.find(leaderboardId); found != profile.end()) {
                score = static_cast<std::int64_t>(found->second);
            }
        });
        done(score, error);
    });
}

void FolderGameServices::ShowPage(Page page) {
    m_Requests.Post([this, page] {
        Profile profile;
        if (const std::string error = Attempt([&] { profile = ReadProfile(); }); !error.empty()) {
            Log::Warning("<GameServices> The page is empty: {0}", error);
        }
        OnPageWanted.Raise(page, profile);
    });
}

std::string FolderGameServices::Attempt(const Action& step) const {
    return m_SignedIn ? ErrorOf(step) : "Not signed in";
}

std::string FolderGameServices::Attempt(const SavedGame& game, const Action& step) const {
    return game.IsOpen ? Attempt(step) : "The saved game is not open";
}

} // namespace Platform
