/*
 * Reads the policy's text for a language, splits it into a title and a body, and shows it on an
 * animated page. Open takes the selected language, has Read try that and then English, and fills
 * the page before the animator is told to show it. Close only clears the SHOW bool, and the object
 * stays active until Hidden turns it off.
 */
#include "flow/startup/privacy_policy.h"

#include "framework/localization/language_tables.h"
#include "framework/localization/parlio_components.h"

namespace PorthavenFramework::VisualIdentity::Consent::Scripts {

namespace {

std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<PrivacyPolicyText> Parse(std::string_view text) {
    // Without a line break find gives npos, which min cuts to the text's size: the whole text
    // becomes the title, the body stays empty and the text is refused below.
    const std::size_t end = std::min(text.find('\n'), text.size());
    PrivacyPolicyText policy{.Title = std::string(TrimLine(text.substr(0, end)))};
    std::string_view body = text.substr(end);
    while (!body.empty() && (body.front() == '\n' || body.front() == '\r')) {
        body.remove_prefix(1);
    }
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) {
        body.remove_suffix(1);
    }
    // Carriage returns are dropped inside the body too, while its spaces and blank lines stay.
    for (const char letter : body) {
        if (letter != '\r') {
            policy.Body.push_back(letter);
        }
    }
    if (policy.Title.empty() || policy.Body.empty()) {
        return std::nullopt;
    }
    return policy;
}

/// A language id names a file of the folder only when it is letters and underscores.
bool IsLanguageId(std::string_view language) {
    // The cast is needed because std::isalpha is undefined for a negative char, as bytes beyond
    // ASCII can be.
    return !language.empty() && std::ranges::all_of(language, [](char letter) {
        return std::isalpha(static_cast<unsigned char>(letter)) || letter == '_';
    });
}

} // namespace

std::optional<PrivacyPolicyText> PrivacyPolicyPage::Read(std::string_view language) {
    if (!IsLanguageId(language)) {
        Log::Warning("[VisualIdentity] : No privacy policy for the language \"{0}\"", language);
        language = Languages::ENGLISH;
    }
    // A file that is there but fails Parse leads on to English just as an absent one does.
    for (const std::string_view each : {language, Languages::ENGLISH}) {
        const std::string path = fmt::format("{0}/{1}", FOLDER, each);
        if (const std::optional<std::string> text = Resources::LoadText(path)) {
            if (std::optional<PrivacyPolicyText> policy = Parse(*text)) {
                return policy;
            }
            Log::Warning("[VisualIdentity] : The privacy policy \"{0}\" has no title or no body ({1} bytes)", path,
                         text->size());
        } else {
            Log::Warning("[VisualIdentity] : There is no privacy policy \"{0}\"", path);
        }
    }
    return std::nullopt;
}

void PrivacyPolicyPage::Open() {
    const std::optional<PrivacyPolicyText> policy = Read(Parlio::Parlio::GetSelectedUserLanguage());
    if (!policy) {
        Log::Error("[VisualIdentity] : No privacy policy to show");
        return;
    }
    // The policy's type is set without spacing in every script.
    Parlio::ShowInSelectedLanguage(*Title, policy->Title, 0);
    Parlio::ShowInSelectedLanguage(*Body, policy->Body, 0);
    Owner().SetActive(true);
    // The new words change the content's height, so the layout is rebuilt before the scroll is put
    // at the top, which is 1 in y.
    Layout::Rebuild(Owner());
    Scroll->SetNormalizedPosition({0, 1});
    Animator->SetBool(SHOW, true);
}

void PrivacyPolicyPage::Close() {
    Animator->SetBool(SHOW, false);
}

void PrivacyPolicyPage::Hidden() {
    Owner().SetActive(false);
}

} // namespace PorthavenFramework::VisualIdentity::Consent::Scripts
