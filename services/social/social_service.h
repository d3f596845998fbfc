#pragma once
// The game's way to the game services. Reports made while the player is signed out are dropped; a page that is asked
// for then opens once signing in has succeeded.

#include "framework/core/scene_singleton.h"

namespace PorthavenGames::Social {

class SocialService : public SceneSingleton<SocialService> {
public:
    static bool Initialized() { return *_Initialized; }

    void Initialize();
    void ReportScore(std::int64_t score, const std::string& leaderboardName);
    /// `progress` is a percentage.
    void ReportProgress(const std::string& achivementName, double progress);
    void ShowLeaderboardUI();
    void ShowAchievementsUI();

    static inline Event<> OnAuthenticateSuccess;
    static inline Event<> OnAuthenticateError;
    static inline Event<> OnReportScoreSuccess;
    /// Never raised: the game has no way to sign out.
    static inline Event<> OnSignOut;

private:
    void OnEnable() override;

    void ShowOrSignIn(bool& afterAuth);
    void ShowPendingPages();
    void OnAuthenticationSuccess();
    void OnAuthenticatedFailed();
    static void OnReportScore(bool success);
    static void OnReportProgress(bool success);

    static inline PerRun<bool> _Initialized;
    bool leaderboardAfterAuth = false;
    bool achievementsAfterAuth = false;
};

} // namespace PorthavenGames::Social
