/*
 * Ties the fields of the tuning assets to their JSON keys, and picks the remote text that each
 * remote one takes. ApplyJson reads through the same Fields methods, so a changed key must change
 * in the asset files and the remote texts too.
 */
#include "flow/config/configs.h"

#include "flow/config/remote_config_controller.h"

void InterstitialData::Fields(Archive& archive) {
    archive("_TimeDelay", TimeDelay);
    archive("_LevelDelay", LevelDelay);
    archive("_Mode", Mode);
    archive("_StartLevel", StartLevel);
    archive("_ResetOnRewarded", ResetOnRewarded);
    archive("_RewardedLevelsDelay", RewardedLevelsDelay);
}

void AdsConfig::Fields(Archive& archive) {
    // Without this call _IsRemote would not be read, and OnLoaded would not subscribe the asset.
    AbstractConfig::Fields(archive);
    archive("_InterstitialData", InterstitialData);
}

void AdsConfig::HandleRemoteUpdate() {
    // The getter gives none for an empty text, which ApplyJson accepts without touching a field,
    // so the asset then keeps its own values.
    TakeRemoteUpdate(RemoteConfigController::Instance()->InterstitialDataConfig());
}

void RatingData::Fields(Archive& archive) {
    archive("_Mode", Mode);
    archive("_FirstReviewRequest", FirstReviewRequest);
    archive("_ReviewRequestFrequency", ReviewRequestFrequency);
}

void RatingConfigs::Fields(Archive& archive) {
    AbstractConfig::Fields(archive);
    archive("_RatingData", RatingData);
}

void RatingConfigs::HandleRemoteUpdate() {
    TakeRemoteUpdate(RemoteConfigController::Instance()->RatingDataConfigs());
}

void WhisperControllerConfigs::Fields(Archive& archive) {
    AbstractConfig::Fields(archive);
    archive("waitTime", waitTime);
    archive("cooldownBeforeSpawningWhisper", cooldownBeforeSpawningWhisper);
    archive("maxWhispersPerLevel", maxWhispersPerLevel);
    archive("whisperSpawnProbability", whisperSpawnProbability);
}

void WhisperControllerConfigs::HandleRemoteUpdate() {
    TakeRemoteUpdate(RemoteConfigController::Instance()->WhisperControllerConfig());
}

const PowerUpData* PowerUpConfigs::GetPowerUpData(PowerUpType powerUpType) const {
    // When a type is listed twice, the first entry wins. The result points into PowerUpsData and
    // holds only until that list changes.
    const auto found = std::ranges::find(PowerUpsData, powerUpType, &PowerUpData::PowerUpType);
    return found == PowerUpsData.end() ? nullptr : &*found;
}

void PowerUpConfigs::Fields(Archive& archive) {
    AbstractConfig::Fields(archive);
    archive("PowerUpsData", PowerUpsData);
}
