#pragma once
// The tuning of interstitials, the rating request, whispers and the first power-ups.

#include "flow/config/abstract_config.h"
#include "gameplay/powerups/power_up_type.h"

enum class InterstitialMode { Disabled = 0, TimeBased = 1, LevelBased = 2, Both = 3 };

struct InterstitialData {
    int TimeDelay = 0;  ///< seconds between interstitials
    int LevelDelay = 0; ///< level loads between interstitials
    InterstitialMode Mode = InterstitialMode::Disabled;
    int StartLevel = 0; ///< counted over all packs
    bool ResetOnRewarded = false;
    int RewardedLevelsDelay = 0;

    void Fields(Archive& archive);
};

class AdsConfig : public AbstractConfig {
public:
    ::InterstitialData InterstitialData;

    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override;
};

enum class RatingMode { Disabled = 0, Enabled = 1 };

struct RatingData {
    RatingMode Mode = RatingMode::Disabled;
    int FirstReviewRequest = 0;     ///< a level number
    int ReviewRequestFrequency = 0; ///< levels between later requests

    void Fields(Archive& archive);
};

class RatingConfigs : public AbstractConfig {
public:
    ::RatingData RatingData;

    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override;
};

struct RandomFloat {
    float min = 0;
    float max = 0;

    RECORD_FIELDS(min, max)

    /// A fresh draw, which may lie up to one above `max`.
    float Value() const { return Random::Range(min, max + 1); }
};

class WhisperControllerConfigs : public AbstractConfig {
public:
    RandomFloat waitTime;
    int cooldownBeforeSpawningWhisper = 0; ///< in levels
    int maxWhispersPerLevel = 0;
    float whisperSpawnProbability = 0; ///< added for each level played

    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override;
};

class PowerUpConfigs : public AbstractConfig {
public:
    /// What a new player starts with.
    std::vector<PowerUpData> PowerUpsData;

    /// None when the type is not listed.
    const PowerUpData* GetPowerUpData(PowerUpType powerUpType) const;
    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override { DeclineRemoteUpdate(); }
};
