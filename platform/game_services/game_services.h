#pragma once
// The player's account with the game services: signing in, achievements, scores, and the saved games that all of their
// devices share. Every request is answered on the main thread, at the start of a later frame. An error text is empty on
// success.

#include "platform/game_services/profile.h"
#include "platform/service.h"

namespace Platform {

/// The handle of a saved game.
struct SavedGame {
    std::string Name;
    bool IsOpen = false;
    /// Written by another device since this one last read or wrote it, as far as the services can tell.
    bool WrittenElsewhere = false;
    /// Set by the caller: a write goes over what another device has written since, which it has read and merged.
    /// Otherwise such a write fails with WRITTEN_ELSEWHERE.
    bool WritesOver = false;
};

class GameServices : public Service<GameServices> {
public:
    using Done = std::function<void(const SavedGame& game, const std::string& error)>;
    /// A saved game that was never written has empty bytes; a read that failed has none.
    using ReadDone =
        std::function<void(const SavedGame& game, const std::optional<std::string>& bytes, const std::string& error)>;

    static constexpr std::string_view WRITTEN_ELSEWHERE = "another device has written the saved game meanwhile";

    static std::unique_ptr<GameServices> MakeStandIn();

    /// Whether the player is signed in.
    virtual bool IsInitialized() const = 0;
    /// Ends in one of the two events.
    virtual void SignIn() = 0;
    Event<> OnSignInSucceeded;
    Event<> OnSignInFailed;

    /// Conflicts are resolved automatically: of two devices' writes, the later one stands. A game that is open tells
    /// whether another device has written it meanwhile, so that it is read before it is written over.
    virtual void OpenSavedGame(const std::string& name, Done done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, ReadDone done) = 0;
    virtual void WriteSavedGame(const SavedGame& game, std::string bytes, Done done) = 0;
    /// Keeps the bytes of a saved game that cannot be read under another name, out of the way of the next write.
    virtual void SetAsideSavedGame(const SavedGame& game, Done done) = 0;

    /// A report below the best so far succeeds and changes nothing.
    using Reported = std::function<void(bool success)>;
    virtual void ReportScore(const std::string& leaderboardName, std::int64_t score, Reported done) = 0;
    virtual void ReportProgress(const std::string& achievementName, double percent, Reported done) = 0;

    /// What the services hold of one achievement. Those that were never reported may be missing.
    struct Achievement {
        std::string Id;
        double Percent = 0;
        bool Completed = false;
    };
    using AchievementsLoaded =
        std::function<void(const std::vector<Achievement>& achievements, const std::string& error)>;
    virtual void LoadAchievements(AchievementsLoaded done) = 0;
    /// The player's own all-time score; none when they have not scored there.
    using ScoreLoaded = std::function<void(std::optional<std::int64_t> score, const std::string& error)>;
    virtual void LoadScore(const std::string& leaderboardId, ScoreLoaded done) = 0;

    enum class Page { Leaderboards, Achievements };
    virtual void ShowPage(Page page) = 0;
    /// For whoever draws the pages of services that have no window of their own.
    static inline Event<Page, const Profile&> OnPageWanted;

    /// Answers every outstanding request now, and those that the answers lead to. For when no more frames may come.
    virtual void FinishRequests() = 0;
};

} // namespace Platform
