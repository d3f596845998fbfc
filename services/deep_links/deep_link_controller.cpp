/*
 * Reads the target out of a deep link and publishes it. Awake subscribes to the platform's event
 * and also passes the launch address, if there is one, to the same handler. The handler extracts
 * the value, sets Target and only then raises OnTargetUpdated, so listeners find both in
 * agreement. An address without the key gives an empty value, which sets None and still raises the
 * event.
 */
#include "services/deep_links/deep_link_controller.h"

#include "platform/device/deep_links.h"

namespace Orvane::DeepLink {
namespace {

constexpr std::string_view TAG = "[DeepLinkController] ";
constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    // Some character is not white space here, so the second search cannot fail.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

} // namespace

void DeepLinkController::Awake() {
    SceneSingletonBase::Awake();
    Target = DeepLinkTarget::None;
    Log("Initializing deep links");
    Platform::DeepLinks& links = Platform::DeepLinks::Current();
    links.OnDeepLinkActivated.Add(this, &DeepLinkController::onDeepLinkActivated);
    if (!links.LaunchUrl.empty()) {
        onDeepLinkActivated(links.LaunchUrl);
    }
}

void DeepLinkController::OnDestroy() {
    Platform::DeepLinks::Current().OnDeepLinkActivated.Remove(this, &DeepLinkController::onDeepLinkActivated);
}

void DeepLinkController::onDeepLinkActivated(const std::string& url) {
    try {
        // A link is anyone's to send: a long one is told by its size.
        Log("url" + Log::Short(url));
        const std::string value = GetQueryValue(url, TARGET_KEY);
        Log("scenename:" + Log::Short(value));
        UpdateTarget(value);
        OnTargetUpdated.Raise(Target);
    } catch (const std::exception&) {
        Log("Malfunction deep link url:" + Log::Short(url));
    }
}

std::string DeepLinkController::GetQueryValue(std::string_view data, std::string_view variable) {
    const std::string key = std::string(variable) + "=";
    const std::size_t found = data.find(key);
    if (found == std::string_view::npos) {
        Log::Error("[KV.URLUtils] An error has occured: the address has no \"{0}\"", key);
        return {};
    }
    std::string_view value = data.substr(found + key.size());
    // Each cut keeps the text before the mark, or all of it when the mark is absent, since substr
    // accepts npos as a length. With the key "target=", the rest "live_events&a=1" becomes
    // "live_events".
    value = value.substr(0, value.find(key));
    value = value.substr(0, value.find('&'));
    value = value.substr(0, value.find('?'));
    return std::string(Trimmed(value));
}

void DeepLinkController::UpdateTarget(std::string_view target) {
    // The match is exact and case-sensitive.
    Target = target == LIVE_EVENTS ? DeepLinkTarget::LiveEvents : DeepLinkTarget::None;
}

// Clears only the target the caller has dealt with, so a different one set by a later link stays.
void DeepLinkController::ResetIf(DeepLinkTarget target) {
    if (Target == target) {
        Target = DeepLinkTarget::None;
    }
}

void DeepLinkController::Log(std::string_view message) {
    Log::Info("{0}{1}", TAG, message);
}

} // namespace Orvane::DeepLink
