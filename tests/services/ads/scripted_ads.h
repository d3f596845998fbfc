#pragma once

#include "platform/ads/ad_mediation.h"

#include <set>

/// An ad service that does nothing by itself: the test makes its callbacks.
struct ScriptedAds : Platform::AdMediation {
    using AdFormat = Platform::AdFormat;

    void Initialize(const std::vector<std::string>&) override {}
    void SetHasUserConsent(bool consent) override { Consent = consent; }
    void Load(AdFormat format, const std::string&) override { ++Loads[format]; }
    bool IsReady(AdFormat format, const std::string&) const override {
        if (ReadyAnswers && --*ReadyAnswers < 0) {
            return false;
        }
        return Ready.contains(format);
    }
    void Show(AdFormat format, const std::string&, const std::string&) override { Ready.erase(format); }

    void Supply(AdFormat format) {
        Ready.insert(format);
        On(format).Loaded();
    }

    std::optional<bool> Consent;
    std::map<AdFormat, int> Loads;
    std::set<AdFormat> Ready;
    /// When set, how many more times readiness is told before every ad reads as gone.
    mutable std::optional<int> ReadyAnswers;
};
