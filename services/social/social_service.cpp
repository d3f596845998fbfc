/*
 * Stands between the game and the platform's game services, letting reports and page requests
 * through according to one static sign-in state. Initialize and the two sign-in events set that
 * state. A page request raises a flag of its own; ShowPendingPages consumes it at once when signed
 * in, or when the success event arrives, and a failure clears it.
 */
#include "services/social/social_service.h"

#include "framework/localization/localization_manager.h"
#include "menus/popups/pop_ups_manager.h"
#include "platform/game_services/game_services.h"
#include "platform/network/reachability.h"

using Platform::GameServices;

namespace PorthavenGames::Social {
namespace {

const char* Truth(bool value) {
    return value ? "True" : "False";
}

} // namespace

void SocialService::OnEnable() {
    // Initialize reads no result from SignIn; the outcome comes through these two events.
    Listen(GameServices::Current().OnSignInSucceeded, &SocialService::OnAuthenticationSuccess);
    Listen(GameServices::Current().OnSignInFailed, &SocialService::OnAuthenticatedFailed);
}

void SocialService::Initialize() {
    Log::Info("[KV.SocialService.SocialService] Constructor");
    if (GameServices::Current().IsInitialized()) {
        *_Initialized = true;
        // No sign-in event will come to open them.
        ShowPendingPages();
    } else {
        GameServices::Current().SignIn();
    }
}

void SocialService::ReportScore(std::int64_t score, const std::string& leaderboardName) {
    Log::Info("[KV.SocialService.SocialService] ReportScore(), authenticated: {0}", Truth(Initialized()));
    if (Initialized()) {
        GameServices::Current().ReportScore(leaderboardName, score, OnReportScore);
    }
}

void SocialService::ReportProgress(const std::string& achivementName, double progress) {
    if (!Initialized()) {
        return;
    }
    // A standard exception from the platform call ends here, so a caller going through a list of
    // achievements carries on with the next.
    try {
        GameServices::Current().ReportProgress(achivementName, progress, OnReportProgress);
    } catch (const std::exception& exception) {
        Log::Error("Exception found in ReportProgess : {0}", exception.what());
    }
}

void SocialService::ShowLeaderboardUI() {
    ShowOrSignIn(leaderboardAfterAuth);
}

void SocialService::ShowAchievementsUI() {
    ShowOrSignIn(achievementsAfterAuth);
}

void SocialService::ShowOrSignIn(bool& afterAuth) {
    Log::Info("[KV.SocialService.SocialService] ShowLeaderboardUI(), authenticated: {0}", Truth(Initialized()));
    // Set before the sign-in test, so both paths open the page through ShowPendingPages.
    afterAuth = true;
    if (Initialized()) {
        ShowPendingPages();
        return;
    }
    // Being offline only adds the message; the sign-in is still attempted afterwards.
    if (!Platform::Reachability::Current().IsOnline()) {
        PopUpsManager::ShowInfoPopUp(LocalizationManager::GetMessage("INTERNET"),
                                     LocalizationManager::GetMessage("INTERNET_WARNING"),
                                     LocalizationManager::GetMessage("TAP_PROCEED"));
    }
    Initialize();
}

void SocialService::ShowPendingPages() {
    // Each flag is cleared before its page opens, so one request opens one page. With both set,
    // the leaderboards are requested first.
    if (std::exchange(leaderboardAfterAuth, false)) {
        GameServices::Current().ShowPage(GameServices::Page::Leaderboards);
    }
    if (std::exchange(achievementsAfterAuth, false)) {
        GameServices::Current().ShowPage(GameServices::Page::Achievements);
    }
}

void SocialService::OnAuthenticationSuccess() {
    *_Initialized = true;
    Log::Info("[KV.SocialService.SocialService] OnAuthenticated");
    // Listeners run after the state is set, so reports they make are let through.
    OnAuthenticateSuccess.Raise();
    ShowPendingPages();
}

void SocialService::OnAuthenticatedFailed() {
    *_Initialized = false;
    Log::Info("[KV.SocialService.SocialService] OnAuthenticatedFailed");
    OnAuthenticateError.Raise();
    // Forgets the request; otherwise a later sign-in would open a page the player had asked for
    // long before.
    leaderboardAfterAuth = false;
    achievementsAfterAuth = false;
}

void SocialService::OnReportScore(bool success) {
    Log::Info("[SocialService] OnReportScore({0})", Truth(success));
    if (success) {
        OnReportScoreSuccess.Raise();
    }
}

void SocialService::OnReportProgress(bool success) {
    Log::Info("[SocialService] OnReportProgress({0})", Truth(success));
}

} // namespace PorthavenGames::Social
