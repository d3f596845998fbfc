#pragma once

#include <string>

/// A request for a rewarded ad, and its answer: the ad controller fills in WatchedCompletely and Time.
struct RewardedAdInfo {
    /// The offer's name in the reports, by which whoever asked knows the answer for their own.
    std::string RewardedAdType;
    bool WatchedCompletely = false;
    /// Seconds on screen.
    float Time = 0;
    /// What is on offer.
    int Amount = 0;
    /// What the ad grants.
    int Reward = 0;
};
