#pragma once
// The outside services of a real run, failing now and then as real ones do: each wraps the desktop's form of its
// interface, and answers a share of the requests with a failure of the kind that the interface allows. Nothing else
// about the game is touched, so what it does with the failure is what a player would see.

#include "platform/ads/ad_mediation.h"
#include "platform/game_services/game_services.h"
#include "platform/network/http.h"
#include "platform/store/store_review.h"

#include <random>

/// The chance and the record of the failures.
class Mishaps {
public:
    Mishaps(std::uint64_t seed, double odds) : m_Dice(seed), m_Odds(odds) {}

    /// Whether the request that `service` is making now fails. Counts those that do.
    bool Strike(std::string_view service);
    int Count() const { return m_Count; }

private:
    std::mt19937_64 m_Dice;
    double m_Odds;
    int m_Count = 0;
};

/// Replaces the services that reach outside the game with failing forms. Call it once the desktop is installed, and
/// before the first scene; `mishaps` must outlive the run.
void InstallFlakyServices(Mishaps& mishaps);
