#include "framework/localization/localized_string.h"

#include "framework/localization/localization_manager.h"

namespace PorthavenGames::Localization {
namespace {

/// The copy never starts: by then it might put its text over a newer one.
template <class T, class Content>
void AddCopy(Object& twin, const Content& content) {
    twin.Ensure<PHTextMesh>();
    twin.Add<T>(content).SetEnabled(false);
}

} // namespace

void LocalizedString::SetKey(std::string key) {
    Key = std::move(key);
    // One that is not awake yet shows the key's text when it starts.
    if (PHTextMesh) {
        PHTextMesh->SetText(LocalizationManager::GetMessage(Key));
    }
}

void LocalizedString::CopyTo(Object& twin) const {
    AddCopy<LocalizedString>(twin, Key);
}

void AppendedLocalizedString::CopyTo(Object& twin) const {
    AddCopy<AppendedLocalizedString>(twin, Locals);
}

void AppendedLocalizedString::Start() {
    std::string text;
    for (const Local& local : Locals) {
        text += local.Localized ? LocalizationManager::GetMessage(local.Key) : local.Text;
    }
    PHTextMesh->SetText(std::move(text));
}

} // namespace PorthavenGames::Localization
