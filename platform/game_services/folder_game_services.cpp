/*
 * Keeps a player's saved games and best results as files under the cloud folder, and answers
 * requests from work queued in m_Requests. Steps that need the account go through Attempt, which
 * turns a missing sign-in, an unopened game or a FileError into an error text. SignIn's queued
 * step therefore has to run before the others can succeed, and a saved game is opened before it is
 * read or written. The marks in m_Versions link these calls: a read or write records the file's
 * version, and a later open or write compares with it. Writes end in callbacks that hold the
 * shared marks, not this object.
 */
#include "platform/game_services/folder_game_services.h"

#include "platform/storage/folders.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr std::string_view TAG = "<GameServices>";

Path SavedGamesFolder() {
    return Folders::Current().Cloud / "saved-games";
}

Path ProfileFile() {
    return Folders::Current().Cloud / "profile.json";
}

/// A profile that cannot be read is set aside and reads as never reported: the game reports all of it again. Throws
/// when it cannot be moved, so that it is not written over.
Profile ReadProfile() {
    const Path file = ProfileFile();
    std::string reason;
    try {
        const std::optional<std::string> text = Files::Current().Read(file);
        // A missing file is parsed as an empty object, so it gives an empty profile and nothing is
        // set aside. With exceptions off, broken JSON comes back as a discarded value, which fails
        // is_object() just as a JSON list would.
        const auto stored = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
        if (stored.is_object()) {
            Profile profile;
            for (const auto& [id, best] : stored.items()) {
                // An entry that is not a number is skipped without condemning the whole file, and
                // is gone once the profile is next written.
                if (best.is_number()) {
                    profile[id] = best.get<double>();
                }
            }
            return profile;
        }
        reason = "not a JSON object";
    } catch (const FileError& error) {
        reason = error.what();
    }
    if (!SetAsideUnreadable(TAG, file, reason)) {
        throw FileError(fmt::format("The profile {0} is in the way", file.string()));
    }
    return {};
}

/// The folder of the saved games, with whatever stands at its name set aside: a file there would stop every save.
void MakeSavedGamesFolder() {
    const Path folder = SavedGamesFolder();
    if (const Found found = Files::Current().Look(folder); found == Found::File || found == Found::Other) {
        if (!SetAsideUnreadable(TAG, folder, "it is not a folder of the game's own")) {
            throw FileError(fmt::format("{0} is in the way of the saved games", folder.string()));
        }
    }
    Files::Current().MakeFolder(folder);
}

// An empty result means success. Only a FileError becomes text; any other exception passes through
// to whoever runs the queue.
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
        // Set before the event is raised, so that a handler already sees the player as signed in.
        // A later sign-in that fails also clears it.
        m_SignedIn = error.empty();
        if (m_SignedIn) {
            OnSignInSucceeded.Raise();
        } else {
            Log::Warning("{0} Not signed in: {1}", TAG, error);
            OnSignInFailed.Raise();
        }
    });
}

void FolderGameServices::OpenSavedGame(const std::string& name, Done done) {
    m_Requests.Post([this, name, done = std::move(done)] {
        const std::string error = Attempt(MakeSavedGamesFolder);
        // The handle is made afresh, so WritesOver is false after each open until the caller sets
        // it. The version is compared only when the folder is in place; after a failure
        // WrittenElsewhere stays false.
        done({.Name = name,
              .IsOpen = error.empty(),
              .WrittenElsewhere = error.empty() && m_Versions->IsWrittenElsewhereOnOpen(name)},
             error);
    });
}

void FolderGameServices::ReadSavedGame(const SavedGame& game, ReadDone done) {
    m_Requests.Post([this, game, done = std::move(done)] {
        std::optional<std::string> bytes;
        const std::string error = Attempt(game, [&] {
            // As it was before the read: a write meanwhile shows as one made elsewhere, and is read again.
            const std::optional<std::string> before = Files::Current().Version(FileOf(game.Name));
            bytes = ReadOrSetAside(FileOf(game.Name));
            // Empty bytes mean that the file is missing, empty or just set aside. In the last case
            // `before` belongs to a file that has been moved, so the version is taken anew.
            // Otherwise the earlier one is kept: if it was A and another device writes B during
            // the read, Seen holds A and the next check notices B.
            if (bytes && bytes->empty()) {
                m_Versions->Saw(game.Name, FileOf(game.Name));
            } else {
                // Taken only in this branch, because Saw locks the same mutex itself and a
                // std::mutex cannot be locked twice by one thread.
                const std::scoped_lock lock(m_Versions->Lock);
                m_Versions->Seen[game.Name] = before;
            }
        });
        done(game, bytes, error);
    });
}

std::string FolderGameServices::ReadOrSetAside(const Path& file) {
    // Any other failure is the account's being out of reach, and the read is tried again.
    try {
        return Files::Current().Read(file).value_or("");
    } catch (const UnreadableFile& error) {
        if (!SetAsideUnreadable(TAG, file, error.what())) {
            throw;
        }
        return {};
    }
}

void FolderGameServices::SetAsideSavedGame(const SavedGame& game, Done done) {
    m_Requests.Post([this, game, done = std::move(done)] {
        done(game, Attempt(game, [&] {
                 const Path file = FileOf(game.Name);
                 if (Files::Current().Exists(file) && !SetAsideUnreadable(TAG, file, "the game cannot read it")) {
                     throw FileError(fmt::format("Cannot set aside {0}", file.string()));
                 }
                 // Also reached when there was no file to move. The vacant place becomes the state
                 // last seen, so a file that another device puts there later counts as written
                 // elsewhere.
                 m_Versions->Saw(game.Name, FileOf(game.Name));
             }));
    });
}

void FolderGameServices::WriteSavedGame(const SavedGame& game, std::string bytes, Done done) {
    // Mutable because the bytes and the callback are moved out below, which means that this work
    // can run only once.
    m_Requests.Post([this, game, bytes = std::move(bytes), done = std::move(done)]() mutable {
        // The empty step does nothing; it only asks Attempt whether the game is open and the
        // player signed in. A refusal returns before the write is counted, so Writing stays
        // balanced.
        if (const std::string refused = Attempt(game, [] {}); !refused.empty()) {
            done(game, refused);
            return;
        }
        // Raised before Put and lowered in its completion callback, once each. While the count is
        // above zero, opening the game does not report this device's own write as another's.
        m_Versions->Wrote(game.Name, 1);
        // The version is taken as the file is put in place, before another device may write it again.
        const auto placed = [versions = m_Versions, name = game.Name, file = FileOf(game.Name)] {
            // The file is already in place here, so a version that cannot be read does not fail
            // the write. The error text is dropped and Seen keeps its older mark.
            ErrorOf([&] { versions->Saw(name, file); });
        };
        // Looked at again just before the file is replaced, as another device may write it while this one does.
        const auto unless = [versions = m_Versions, name = game.Name, file = FileOf(game.Name),
                             over = game.WritesOver]() -> std::optional<std::string> {
            if (!over && versions->IsWrittenElsewhere(name, file)) {
                return std::string(WRITTEN_ELSEWHERE);
            }
            return std::nullopt;
        };
        Files::Current().Put(
            {.File = FileOf(game.Name), .Bytes = std::move(bytes), .OwnFolders = 1, .Unless = unless, .Placed = placed},
            [versions = m_Versions, game, done = std::move(done)](const std::string& error) {
                versions->Wrote(game.Name, -1);
                done(game, error);
            });
    });
}

// Compares the file's present version with the mark in Seen: with mark A, a file at B gives true,
// while A or no file gives false. The lock is held throughout, so that the writer's thread cannot
// change the mark in the middle.
bool FolderGameServices::Versions::IsWrittenElsewhere(const std::string& name, const Path& file) {
    const std::scoped_lock lock(Lock);
    const auto seen = Seen.find(name);
    // Without a mark there is nothing to compare with, so the first open of a game gives false
    // even when its file exists.
    if (seen == Seen.end()) {
        return false;
    }
    try {
        const std::optional<std::string> now = Files::Current().Version(file);
        // A saved game that is gone reads as never written, which holds nothing to merge.
        return now && now != seen->second;
    } catch (const FileError&) {
        return false;
    }
}

bool FolderGameServices::Versions::IsWrittenElsewhereOnOpen(const std::string& name) {
    {
        // The inner braces release the lock before IsWrittenElsewhere takes it again; holding it
        // on would lock up this thread.
        const std::scoped_lock lock(Lock);
        // The write on its way looks again just before it replaces the file.
        if (Writing[name] > 0) {
            return false;
        }
    }
    return IsWrittenElsewhere(name, FileOf(name));
}

void FolderGameServices::Versions::Saw(const std::string& name, const Path& file) {
    // Looked up before locking, so the disk is not waited for under the lock. If this throws, the
    // old mark stands.
    std::optional<std::string> version = Files::Current().Version(file);
    const std::scoped_lock lock(Lock);
    Seen[name] = std::move(version);
}

void FolderGameServices::Versions::Wrote(const std::string& name, int change) {
    const std::scoped_lock lock(Lock);
    Writing[name] += change;
}

void FolderGameServices::ReportScore(const std::string& leaderboardName, std::int64_t score, Reported done) {
    // A name that is not in the settings gives an empty id. It is queued all the same, and
    // KeepTheBest answers it with false.
    Report(GameServicesSettings::Get().LeaderboardId(leaderboardName), static_cast<double>(score), std::move(done));
}

void FolderGameServices::ReportProgress(const std::string& achievementName, double percent, Reported done) {
    Report(GameServicesSettings::Get().AchievementId(achievementName), std::min(percent, 100.0), std::move(done));
}

void FolderGameServices::Report(std::string id, double value, Reported done) {
    // A report already waiting means that KeepTheBest is already posted. Of three reports in one
    // frame, the first posts it and the other two only join the list.
    if (m_Reports.empty()) {
        m_Requests.Post([this] { KeepTheBest(); });
    }
    m_Reports.push_back({std::move(id), value, std::move(done)});
}

// A won level reports a dozen achievements at once; each write waits for the disk, so they share one.
void FolderGameServices::KeepTheBest() {
    // The list is emptied before any callback runs, so a report made from within a callback starts
    // a new batch. It is shared because the answer may come after this method has returned.
    auto reports = std::make_shared<std::vector<PendingReport>>(std::exchange(m_Reports, {}));
    const auto answer = [reports](const std::string& error) {
        for (const PendingReport& report : *reports) {
            // A report with an unknown name fails alone; the others in its batch still succeed.
            report.Done(!report.Id.empty() && error.empty());
        }
    };
    bool better = false;
    Profile profile;
    const std::string error = Attempt([&] {
        profile = ReadProfile();
        for (const PendingReport& report : *reports) {
            // Looking up an id that is not yet in the profile starts it at 0, so only a value
            // above 0 is better. With 50 stored, a report of 40 changes nothing and one of 70
            // replaces it.
            if (!report.Id.empty() && report.Value > profile[report.Id]) {
                profile[report.Id] = report.Value;
                better = true;
            }
        }
    });
    // After a failed read nothing is written, as the profile in hand would lack the earlier bests.
    // When nothing is better, the reports succeed without touching the disk.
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
            // Going by the settings keeps leaderboard scores, which share the profile, out of the
            // list. An achievement stored at 99.5 is listed as not completed, one at 100 as
            // completed.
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
            Log::Warning("{0} The page is empty: {1}", TAG, error);
        }
        // Raised even when the profile could not be read, so that the page still opens, with
        // nothing on it.
        OnPageWanted.Raise(page, profile);
    });
}

std::string FolderGameServices::Attempt(const Action& step) const {
    // Asked when the queued step runs, not when the request is made. A request made right after
    // SignIn, before its event, therefore works, since the queue keeps its order.
    return m_SignedIn ? ErrorOf(step) : "Not signed in";
}

std::string FolderGameServices::Attempt(const SavedGame& game, const Action& step) const {
    // Reads the caller's copy of the handle, and comes first: an unopened game gives this text
    // even when the player is not signed in.
    return game.IsOpen ? Attempt(step) : "The saved game is not open";
}

} // namespace Platform
