#pragma once
// What the story and the infinite result screens share: how they come and go, and their three ways out. The object is
// switched off between levels. One showing carries out one exit: once that is chosen, and while a rewarded ad is up,
// every other press and the back key do nothing.

#include "engine/engine.h"
#include "flow/game/level_end_data.h"

class SystemBackHandler;
struct RewardedAdInfo;

class EndLevelScreen : public Component {
public:
    enum class InterstitialAction { Proceed = 0, Home = 1, Restart = 2 };

    /// The bool of its animator.
    static constexpr std::string_view SHOW = "Show";

    void ScheduleEndLevelAnimation(const Orvane::LevelEndData& data);
    /// Opens or closes the way out. It stays closed once an exit is chosen.
    void CanProceed(bool value);
    /// Goes on to the next level at once.
    void Proceed() { CarryOut(InterstitialAction::Proceed); }
    void Hide();

    virtual void OnProceedPressed() = 0;
    virtual void OnHomePressed() = 0;
    virtual void OnRestartPressed() = 0;

    // Called by its animations.
    void PromptHideGameplay() { EventProntHideGameplay.Raise(); }
    virtual void AnimationComplete() = 0;
    void Deactivate() { Owner().SetActive(false); }

    Event<> EventHomePressed;
    Event<> EventRestartPressed;
    Event<> EventProceedPressed;
    Event<> EventAnimationStart;
    Event<> EventAnimationEnd;
    Event<> EventProntHideGameplay;

    /// The exit that waits for the rating request or the interstitial to close.
    InterstitialAction CurrentInterstialAction = InterstitialAction::Proceed;
    Orvane::LevelEndData LevelEndData;
    float DelayStartUIAnimation = 0;

    Ref<Object> TapToProceedLabel;
    Ref<Button> HomeBtn;
    Ref<Button> RestartBtn;
    Ref<Button> ProceedBtn;
    Ref<::SystemBackHandler> SystemBackHandler;
    /// The canvas, which receives the pointer only while the player may leave.
    Ref<Canvas> EndLevelGraphicRaycaster;

protected:
    void Awake() override { m_Animator = Owner().Get<Animator>(); }
    void OnEnable() override;

    /// Sets the screen up for LevelEndData, before it appears.
    virtual void Prepare() = 0;
    virtual void OnRewardedClosed(const RewardedAdInfo& info) = 0;
    virtual void ReportToAnalytics() const = 0;

    /// Leaves through the rating request when it is due, and otherwise through an interstitial. False when busy.
    bool TryShowAd(InterstitialAction action);
    /// False when busy.
    bool LeaveAtOnce(InterstitialAction action);
    /// Answered by OnRewardedClosed. False when the screen is busy, and nothing was asked.
    bool RequestReward(const RewardedAdInfo& request);
    void SetPointerEnabled(bool enabled);
    /// For this showing's appearing animation only.
    void SetAppearSpeed(float speed) { m_Animator->Speed = speed; }

private:
    enum class Phase { Open, WatchingAd, Leaving, Left };

    Routine Appear();
    bool ChooseExit(InterstitialAction action);
    void OnInterstitialClosed();
    void RewardAnswered(const RewardedAdInfo& info);
    void CarryOut(InterstitialAction action);

    Ref<Animator> m_Animator;
    Phase m_Phase = Phase::Open;
    RoutineHandle m_Appearing;
    Tween m_LabelFade;
};
