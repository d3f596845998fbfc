/*
 * Gives the tuning assets their shared fields and their one chance at remote values. OnLoaded
 * subscribes an asset marked remote; when OnFetch is raised, the derived HandleRemoteUpdate picks
 * a text for TakeRemoteUpdate or declines. Both ways end the subscription, so a later raise does
 * not reach the asset.
 */
#include "flow/config/abstract_config.h"

#include "flow/config/remote_config_controller.h"

void AbstractConfig::Fields(Archive& archive) {
    archive("_IsPlaceholder", _IsPlaceholder);
    archive("_IsRemote", _IsRemote);
    archive("_ConfigID", _ConfigID);
}

void AbstractConfig::OnLoaded() {
    if (_ConfigID.empty()) {
        // The name is that of the derived class, since typeid looks at the object behind the
        // reference. An ID set in the asset is kept.
        _ConfigID = TypeName(typeid(*this));
    }
    Log("OnBegin");
    if (_IsRemote) {
        RemoteConfigController::OnFetch.Add(this, &AbstractConfig::HandleRemoteUpdate);
    }
    Run::AtEnd(Bind(this, [this] { Log("OnEnd"); }));
}

bool AbstractConfig::ApplyJson(const std::optional<std::string>& json) {
    if (!json || json->empty()) {
        return true;
    }
    StopListening();
    const auto visit = [this](Archive& archive) { archive.Visit(*this); };
    // Reading writes straight into the fields, so a mistake late in the text may follow fields
    // that have already changed. Reading this snapshot back undoes them.
    const std::string before = Json::Write(*this);
    try {
        Json::ReadWith(*json, visit);
        return true;
    } catch (const JsonError& error) {
        Json::ReadWith(before, visit);
        LogError(fmt::format("Remote text rejected: {0}", error.what()));
        return false;
    }
}

void AbstractConfig::TakeRemoteUpdate(const std::optional<std::string>& json) {
    if (ApplyJson(json)) {
        Log("Configs updated");
    }
    StopListening();
}

void AbstractConfig::DeclineRemoteUpdate() {
    Log("No configs to update from remote");
    StopListening();
}

void AbstractConfig::StopListening() {
    RemoteConfigController::OnFetch.Remove(this, &AbstractConfig::HandleRemoteUpdate);
}

void AbstractConfig::Log(std::string_view message) const {
    Log::Info("<{0}>: {1}", TypeName(typeid(*this)), message);
}

void AbstractConfig::LogError(std::string_view message) const {
    Log::Error("<{0}>: {1}", TypeName(typeid(*this)), message);
}
