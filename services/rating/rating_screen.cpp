/*
 * Decides when the rating screen is due, shows it and handles the player's choice. CanShow checks
 * the schedule against the level number, and Show opens the screen. A star closes the screen and
 * starts the store's review, whose success leads to ReviewFinished; the two refusals are logged
 * and close it. The enabled flag and the given rating live in the player preferences, so they
 * outlast the run.
 */
#include "services/rating/rating_screen.h"

#include "flow/config/configs.h"
#include "flow/data/persistent_data.h"
#include "flow/progress/level_packs_model.h"
#include "framework/prefs/ph_player_prefs.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/level/level_manager.h"
#include "services/analytics/analytics_controller.h"
#include "services/rating/in_app_rating.h"

bool RatingScreen::Enabled() {
    // A missing key counts as enabled, so a new player can be asked.
    return !PhPlayerPrefs::HasKey(ENABLED_KEY) || PhPlayerPrefs::GetInt(ENABLED_KEY) == 1;
}

void RatingScreen::SetEnabled(bool enabled) {
    PhPlayerPrefs::SetBool(ENABLED_KEY, enabled);
}

int RatingScreen::Rating() {
    // -1 means that no rating has been stored.
    return PhPlayerPrefs::HasKey(RATING_GIVEN) ? PhPlayerPrefs::GetInt(RATING_GIVEN) : -1;
}

void RatingScreen::SetRating(int rating) {
    PhPlayerPrefs::SetInt(RATING_GIVEN, rating);
}

void RatingScreen::Awake() {
    SceneSingletonBase::Awake();
    // CanShow and Show use these configs without a null check, so both need Awake to have run.
    RatingConfigs = PersistentData::RatingConfigs();
}

bool RatingScreen::CanShow() const {
    const RatingData& schedule = RatingConfigs->RatingData;
    if (schedule.Mode != RatingMode::Enabled || !Enabled()) {
        return false;
    }
    const int level = CurrentLevelNumber();
    // Wide, because the remainder of the least int by -1 traps.
    const std::int64_t period = schedule.ReviewRequestFrequency;
    // With a first request at 3 and a frequency of 5, levels 3, 8 and 13 qualify. A frequency of 0
    // leaves only the first request, and the test for 0 also prevents a remainder by zero.
    return level == schedule.FirstReviewRequest ||
           (period != 0 && level % period == schedule.FirstReviewRequest % period);
}

int RatingScreen::CurrentLevelNumber() const {
    const LevelID& level = LevelManager::Instance()->CurrentLevelIDT;
    int number = level.Number;
    if (!PersistentData::IsInfiniteLevel()) {
        const LevelPacksModel& progress = *LevelPacksModel::Instance();
        // Turns the number within a pack into a running count by adding the levels completed in
        // the packs before it. With 20 and 15 completed there, level 4 of the third pack gives 39.
        // Infinite levels use their own number as it is.
        for (int pack = 0; pack < progress.PackageIndex(level.Pack); ++pack) {
            number += progress.NumCompletedLevels(PersistentData::PackagesData()->Packages[pack].ID);
        }
    }
    return number;
}

void RatingScreen::Show(bool maybeBtnEnabled, bool noThanksBtnEnabled) {
    const RatingData& schedule = RatingConfigs->RatingData;
    const std::string check = fmt::format("{{First review request:\"{0}\", frequency:\"{1}\"}}",
                                          schedule.FirstReviewRequest, schedule.ReviewRequestFrequency);
    // Every attempt is logged, even one that shows nothing. The result of CanShow goes only into
    // this log; whether the screen opens depends on Enabled alone, so a caller that wants the
    // schedule kept asks CanShow itself.
    AnalyticsController::Instance->LogTryShowRateUs(Enabled(), CurrentLevelNumber(), check, CanShow());
    if (Enabled()) {
        SetShown(true);
        maybeBtn->SetActive(maybeBtnEnabled);
        noThanksBtn->SetActive(noThanksBtnEnabled);
    }
}

void RatingScreen::Hide() {
    OnClosed.Raise();
    SetShown(false);
}

void RatingScreen::SetShown(bool shown) {
    animator->SetBool(SHOW_KEY, shown);
    Controls->Interactable = shown;
    BackKey->SetActive(shown);
}

void RatingScreen::GiveRating(int rating) {
    Hide();
    // There is no failure callback: a failed flow stores no rating and leaves the screen enabled,
    // so it can be shown again.
    InAppRating::AskReview(Bind(this, [this, rating] { ReviewFinished(rating); }), nullptr);
}

void RatingScreen::ReviewFinished(int rating) {
    AnalyticsController::Instance->LogRateUsShown(true, false, LevelManager::Instance()->CurrentLevelIDT.Number,
                                                  rating);
    // The preferences are written before the event is raised, so listeners that read them see the
    // new rating.
    SetEnabled(false);
    SetRating(rating);
    OnRatingSelected.Raise(rating);
}

void RatingScreen::MaybeLaterClicked() {
    AnalyticsController::Instance->LogRateUsShown(false, false, CurrentLevelNumber(), 0);
    Hide();
}

void RatingScreen::NoThanksClicked() {
    AnalyticsController::Instance->LogRateUsShown(false, true, CurrentLevelNumber(), 0);
    Hide();
    // This is what sets the refusal apart from MaybeLaterClicked: later calls to Show no longer
    // open the screen.
    SetEnabled(false);
}
