#pragma once
// The popup that asks for a rating. A result screen asks CanShow before it leaves, shows this in place of an
// interstitial, and goes on at OnClosed, which never waits for the store.

#include "framework/core/scene_singleton.h"

class RatingConfigs;

class RatingScreen : public SceneSingleton<RatingScreen> {
public:
    static constexpr std::string_view ENABLED_KEY = "ph_rating_screen";
    static constexpr std::string_view RATING_GIVEN = "ph_rating_given";
    /// The bool of its animator.
    static constexpr std::string_view SHOW_KEY = "Show";

    /// False for good once the player has rated or declined.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// -1 until one is given.
    static int Rating();
    static void SetRating(int rating);

    bool CanShow() const;
    /// A story level's number counts on from the completed levels of the earlier packs.
    int CurrentLevelNumber() const;

    /// When it is not Enabled nothing appears and OnClosed is not raised.
    void Show(bool maybeBtnEnabled, bool noThanksBtnEnabled);
    void Hide();

    void GiveRating(int rating);
    void MaybeLaterClicked();
    void NoThanksClicked();

    Event<> OnClosed;
    /// After the store's review flow has succeeded.
    Event<int> OnRatingSelected;

    Ref<Animator> animator;
    Ref<Object> maybeBtn;
    Ref<Object> noThanksBtn;
    /// Active only from Show to Hide: what takes the pointer and the back key.
    Ref<CanvasGroup> Controls;
    Ref<Object> BackKey;

private:
    void Awake() override;

    void SetShown(bool shown);
    void ReviewFinished(int rating);

    const ::RatingConfigs* RatingConfigs = nullptr;
};
