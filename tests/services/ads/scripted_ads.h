#pragma once

#include "platform/ads/ad_mediation.h"

#include <set>

/// An ad service that does nothing by itself: the test makes its callbacks.
struct ScriptedAds : Platform::AdMediation {
    using AdFormat = Platform::AdFormat;

    void Initialize(const std::vector<std::string>&) override {}
    void SetHasUserConsent(bool consent) override { Consent = consent; }
    void Load(AdFormat format, const std::string&) override { ++Loads[format]; }
    bool IsReady(AdFormat format, const std::string&) const override { return Ready.contains(format); }
    void Show(AdFormat format, const std::string&, const std::string&) override { Ready.erase(format); }

    void Supply(AdFormat format) {
        Ready.insert(format);
        On(format).Loaded();
    }

    std::optional<bool> Consent;
    std::map<AdFormat, int> Loads;
    std::set<AdFormat> Ready;
};
