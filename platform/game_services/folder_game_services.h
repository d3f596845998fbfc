#pragma once

#include "platform/frame_queue.h"
#include "platform/game_services/game_services.h"
#include "platform/storage/files.h"

#include <map>
#include <memory>
#include <mutex>

namespace Platform {

/// The account is the cloud folder: signing in succeeds when it can be reached, and each saved game is a file in it.
/// Two data folders with one cloud folder are two devices of one player. A file that cannot be read there is set
/// aside, as "<name>.damaged-N" beside it: a saved game then reads as never written.
class FolderGameServices : public GameServices {
public:
    bool IsInitialized() const override { return m_SignedIn; }
    void SignIn() override;

    void OpenSavedGame(const std::string& name, Done done) override;
    void ReadSavedGame(const SavedGame& game, ReadDone done) override;
    void WriteSavedGame(const SavedGame& game, std::string bytes, Done done) override;
    void SetAsideSavedGame(const SavedGame& game, Done done) override;
    void ReportScore(const std::string& leaderboardName, std::int64_t score, Reported done) override;
    void ReportProgress(const std::string& achievementName, double percent, Reported done) override;
    void LoadAchievements(AchievementsLoaded done) override;
    void LoadScore(const std::string& leaderboardId, ScoreLoaded done) override;
    void ShowPage(Page page) override;
    void FinishRequests() override { m_Requests.Drain(); }

    static Path FileOf(const std::string& savedGameName);

private:
    struct PendingReport {
        std::string Id;
        double Value = 0;
        Reported Done;
    };

    /// Empty for a file that is not there, or that is unreadable and set aside. Throws when it cannot be moved.
    static std::string ReadOrSetAside(const Path& file);
    /// Reports wait to be kept together, with whatever else is reported before the next frame.
    void Report(std::string id, double value, Reported done);
    void KeepTheBest();
    /// The error text of a step that needs the player signed in.
    std::string Attempt(const Action& step) const;
    /// The same for a step that needs a saved game open.
    std::string Attempt(const SavedGame& game, const Action& step) const;

    /// Of each saved game's file, the version that this device last read or wrote, and how many of its own writes are
    /// on the way. Shared with the writes, which may be heard of after the services are gone, and taken in on the
    /// writer's thread.
    struct Versions {
        std::mutex Lock;
        std::map<std::string, std::optional<std::string>> Seen;
        std::map<std::string, int> Writing;

        void Wrote(const std::string& name, int change);

        /// Whether the version is another than the one seen.
        bool IsWrittenElsewhere(const std::string& name, const Path& file);
        /// The same, but never while a write of this device's own, which changes it, is on the way.
        bool IsWrittenElsewhereOnOpen(const std::string& name);
        /// The version as it stands now is this device's own.
        void Saw(const std::string& name, const Path& file);
    };

    bool m_SignedIn = false;
    std::shared_ptr<Versions> m_Versions = std::make_shared<Versions>();
    std::vector<PendingReport> m_Reports;
    FrameQueue m_Requests;
};

} // namespace Platform
