/*
 * Runs one showing of a result screen, from its delayed appearance to the single exit it carries
 * out. Switching the object on resets the phase, and the phase then decides which presses count.
 * An exit goes from Open through Leaving, while an ad or the rating request is up, to Left, where
 * the matching event is raised. A rewarded ad is a detour from Open to WatchingAd and back.
 * Subclasses fill the screen and choose how each button leaves.
 */
#include "menus/results/end_level_screen.h"

#include "framework/popups/system_back.h"
#include "gameplay/haptics/haptics_controller.h"
#include "services/ads/ad_controller.h"
#include "services/rating/rating_screen.h"

namespace {

constexpr float LABEL_FADE_TIME = 0.25f;

} // namespace

void EndLevelScreen::OnEnable() {
    m_Phase = Phase::Open;
    Listen(HomeBtn->OnClick, &EndLevelScreen::OnHomePressed);
    Listen(RestartBtn->OnClick, &EndLevelScreen::OnRestartPressed);
    Listen(ProceedBtn->OnClick, &EndLevelScreen::OnProceedPressed);
    // The back key takes the same route as the home button, and so obeys the same phase checks.
    Listen(SystemBackHandler->OnSystemBack, &EndLevelScreen::OnHomePressed);
    Listen(AdController::Instance()->InterstitialClosed, &EndLevelScreen::OnInterstitialClosed);
    Listen(AdController::Instance()->OnRewardedAdClosed, &EndLevelScreen::RewardAnswered);
    // Closing the rating request continues the exit just as closing an interstitial does.
    Listen(RatingScreen::Instance()->OnClosed, &EndLevelScreen::OnInterstitialClosed);
    EventAnimationStart.Raise();
}

void EndLevelScreen::ScheduleEndLevelAnimation(const Orvane::LevelEndData& data) {
    // Comes first, because OnEnable sets the phase back to Open and Prepare works on that fresh
    // state.
    Owner().SetActive(true);
    LevelEndData = data;
    Prepare();
    m_Appearing = StartRoutine(Appear());
}

Routine EndLevelScreen::Appear() {
    co_await Seconds(DelayStartUIAnimation);
    m_Animator->SetBool(SHOW, true);
}

void EndLevelScreen::CanProceed(bool value) {
    // A late CanProceed(true), say from a meter that finishes filling after an exit was chosen, is
    // turned into a closed way out.
    const bool open = value && m_Phase == Phase::Open;
    SetPointerEnabled(open);
    m_LabelFade.Kill();
    m_LabelFade = Tween::To(Prop::Opacity(*TapToProceedLabel), open ? 1.0f : 0.0f, LABEL_FADE_TIME);
}

void EndLevelScreen::SetPointerEnabled(bool enabled) {
    ProceedBtn->SetEnabled(enabled);
    EndLevelGraphicRaycaster->ReceivesPointer = enabled;
}

bool EndLevelScreen::RequestReward(const RewardedAdInfo& request) {
    if (m_Phase != Phase::Open) {
        return false;
    }
    m_Phase = Phase::WatchingAd;
    AdController::Instance()->ShowRewardVideo(request);
    return true;
}

void EndLevelScreen::RewardAnswered(const RewardedAdInfo& info) {
    // The ad controller is shared, so an answer that this screen did not ask for is dropped here.
    if (m_Phase == Phase::WatchingAd) {
        // Reopened before the hook runs; otherwise a CanProceed(true) inside it would have no
        // effect.
        m_Phase = Phase::Open;
        OnRewardedClosed(info);
    }
}

bool EndLevelScreen::ChooseExit(InterstitialAction action) {
    if (m_Phase != Phase::Open) {
        return false;
    }
    // Set before the ad or rating request is shown, so that even a close raised within that call
    // finds the phase it needs.
    m_Phase = Phase::Leaving;
    CurrentInterstialAction = action;
    CanProceed(false);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    return true;
}

bool EndLevelScreen::TryShowAd(InterstitialAction action) {
    if (!ChooseExit(action)) {
        return false;
    }
    if (RatingScreen::Instance()->CanShow()) {
        RatingScreen::Instance()->Show(true, true);
    } else {
        AdController::Instance()->ShowInterstitial();
    }
    return true;
}

bool EndLevelScreen::LeaveAtOnce(InterstitialAction action) {
    if (!ChooseExit(action)) {
        return false;
    }
    CarryOut(action);
    return true;
}

void EndLevelScreen::OnInterstitialClosed() {
    // Interstitials that close while no exit is waiting are ignored.
    if (m_Phase == Phase::Leaving) {
        CarryOut(CurrentInterstialAction);
    }
}

void EndLevelScreen::CarryOut(InterstitialAction action) {
    // Proceed() arrives here without passing ChooseExit, so this test is what keeps a second exit
    // from being carried out.
    if (m_Phase == Phase::Left) {
        return;
    }
    m_Phase = Phase::Left;
    CanProceed(false);
    // Hiding comes before the exit's event, so the analytics report is made before listeners start
    // to change the level.
    Hide();
    switch (action) {
    case InterstitialAction::Proceed:
        EventProceedPressed.Raise();
        break;
    case InterstitialAction::Home:
        EventHomePressed.Raise();
        break;
    case InterstitialAction::Restart:
        EventRestartPressed.Raise();
        break;
    }
}

void EndLevelScreen::Hide() {
    ReportToAnalytics();
    Log::Info("hide");
    EventAnimationEnd.Raise();
    // An appearance still waiting for its delay would otherwise set SHOW again after the screen
    // was hidden.
    m_Appearing.Stop();
    // Undoes SetAppearSpeed, so that the hiding animation runs at normal speed.
    m_Animator->Speed = 1;
    m_Animator->SetBool(SHOW, false);
    // The back key can come before the screen has begun to appear, and then there is no hiding animation to end.
    if (m_Animator->CurrentState() != SHOW) {
        Deactivate();
    }
}
