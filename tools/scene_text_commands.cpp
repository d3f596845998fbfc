// The scene texts and the header of their keys are made, never edited by hand:
//
//     orvane-tools scene-texts [FILE]     the translators' sheet into content/assets/Parlio/LANGUAGE.json
//     orvane-tools scene-keys [FOLDER]    the editor's language's keys into parlio_keys.h
//
// Without FILE the sheet is downloaded when the settings name the web application ("sheets_web_app") and the scene
// texts' settings name its deployment, and read from content/sheets otherwise; a download that reads well is kept
// there too.

#include "framework/localization/parlio_settings.h"
#include "platform/platform.h"
#include "tools/sheets/downloader.h"
#include "tools/sheets/fetch_google_sheet_json.h"
#include "tools/sheets/scene_texts.h"
#include "tools/sheets/sheet_kinds.h"
#include "tools/sheets/sheet_text.h"
#include "tools/toolbox.h"
#include "tools/utils/keys_class_creator.h"

#include <CLI/CLI.hpp>

namespace fs = std::filesystem;

namespace {

using Orvane::Sheets::SCENE_TEXTS_FILE;
using PorthavenFramework::Core::Utils::KeysClassCreator;
using PorthavenFramework::Parlio::Settings::ParlioLanguageData;
using PorthavenFramework::Parlio::Settings::ParlioSettings;

constexpr std::string_view KEYS_NAMESPACE = "PorthavenFramework.Parlio";
// Also decides the header's file name, through KeysClassCreator::FileName.
constexpr std::string_view KEYS_CLASS = "ParlioKeys";
/// Beside content/, in the source tree.
constexpr std::string_view KEYS_FOLDER = "framework/localization";

ParlioSettings LoadSettings() {
    const auto* loaded = Resources::Load<ParlioSettings>(ParlioSettings::PATH);
    if (!loaded) {
        throw std::runtime_error(fmt::format("assets/{0}.json cannot be read", ParlioSettings::PATH));
    }
    // Init is called on a copy, because the loaded resource is const.
    ParlioSettings settings = *loaded;
    settings.Init();
    return settings;
}

/// The language's asset, as content/assets names it. Only a path inside the assets is taken.
std::string AssetName(const ParlioLanguageData& language) {
    // Normalizing folds inner steps first, so "a/../../b" becomes "../b" and its leading ".." is
    // caught below. The test for an empty path must stay ahead of the one that reads the first
    // component. "Parlio/en" comes out as "assets/Parlio/en.json".
    const fs::path path = fs::path(language.LanguageTranslations()).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") {
        throw std::runtime_error(fmt::format("the settings put the texts of {0} outside the assets, at \"{1}\"",
                                             language.LanguageId(), language.LanguageTranslations()));
    }
    return fmt::format("assets/{0}.json", path.generic_string());
}

struct Sheet {
    std::string Text;
    /// What faults name.
    std::string Name;
    // True while the text exists only in memory; MakeSceneTexts then saves it among the sheets.
    bool Downloaded = false;
};

// A file given by the caller wins over everything. Otherwise the sheet is downloaded if both the
// service address and the deployment are set, and read from the sheets folder if either is
// missing. A failed download throws and does not fall back to the copy on disk, so old texts are
// never taken for fresh ones.
Sheet FetchSceneTexts(const ParlioSettings& settings, const fs::path& file) {
    using Orvane::GoogleSheet::FetchGoogleSheetJson;
    const bool download = file.empty() &&
                          !Orvane::GoogleSheet::ServiceAddress(Orvane::GoogleSheet::WEB_APP_SETTING).empty() &&
                          !settings.deploymentId.empty();
    if (download) {
        std::string json;
        const RoutineHandle fetch = Routines::Start(
            FetchGoogleSheetJson::DownloadData(settings.deploymentId, settings.sheetName, json), Run::Token());
        // The routine is stepped to its end here, since `json` and the handle are locals of this
        // block. An empty `json` afterwards is what tells that the download failed.
        Orvane::Sheets::StepUntil([&fetch] { return !fetch.IsRunning(); });
        if (json.empty()) {
            throw std::runtime_error(
                fmt::format("the sheet {0} of the scene texts could not be downloaded", settings.sheetName));
        }
        return {std::move(json), std::string(SCENE_TEXTS_FILE), true};
    }
    const fs::path path = file.empty() ? Orvane::Sheets::SheetFile(SCENE_TEXTS_FILE) : file;
    std::optional<std::string> text = Platform::DiskFiles().Read(path);
    if (!text) {
        throw std::runtime_error(fmt::format("there is no sheet {0}", path.string()));
    }
    // Downloaded keeps its default of false, so a sheet read from disk is not written back. Faults
    // name the usual sheet by its short name and another one by the path given.
    return {std::move(*text), file.empty() ? std::string(SCENE_TEXTS_FILE) : file.string()};
}

// Works in two halves: first everything that can be refused is read and built in memory, then the
// files are replaced. A new check belongs in the first half, or a fault could leave some languages
// changed and others not.
void MakeSceneTexts(const fs::path& file, std::ostream& out) {
    Orvane::Sheets::InstallSheetServices();
    const ParlioSettings settings = LoadSettings();
    const Sheet sheet = FetchSceneTexts(settings, file);
    const std::vector<Orvane::Sheets::LanguageTexts> languages =
        Orvane::Sheets::ReadSceneTexts(sheet.Text, sheet.Name, settings);
    // Every language has been read, and every asset named, before any is written.
    std::vector<std::pair<std::string, std::string>> assets;
    for (const Orvane::Sheets::LanguageTexts& language : languages) {
        // AssetName throws for a path outside the assets, so it is called here and not in the
        // writing loop.
        assets.emplace_back(AssetName(*settings.GetParlioLanguageData(language.Language)),
                            Orvane::Sheets::SceneTextsAsset(language));
    }
    // Kept only after every language has been read from it, so a faulty download leaves the
    // earlier sheet in place for runs that read from disk.
    if (sheet.Downloaded) {
        Platform::DiskFiles().Replace(Orvane::Sheets::SheetFile(SCENE_TEXTS_FILE), sheet.Text);
        out << "Wrote sheets/" << SCENE_TEXTS_FILE << '\n';
    }
    out << "Read " << (sheet.Downloaded ? "the download of " : "") << sheet.Name << '\n';
    for (const auto& [name, text] : assets) {
        // The name already begins with "assets/", so it is joined to the content root itself.
        Platform::DiskFiles().Replace(Application::ContentRoot() / name, text);
        out << "Wrote " << name << '\n';
    }
}

// The keys come from the editor's language's asset on disk, not from the sheet. After a change to
// the sheet, scene-texts has to run before this for new keys to reach the header.
void MakeSceneKeys(const fs::path& folder, std::ostream& out) {
    const ParlioSettings settings = LoadSettings();
    const ParlioLanguageData* editor = settings.GetParlioLanguageData(settings.EditorLanguage());
    if (!editor) {
        throw std::runtime_error(fmt::format("the editor's language {0} is not among the scene texts' languages",
                                             settings.EditorLanguage()));
    }
    const std::string name = AssetName(*editor);
    const std::optional<std::string> asset = Platform::DiskFiles().Read(Application::ContentRoot() / name);
    if (!asset) {
        throw std::runtime_error(fmt::format("{0} cannot be read", name));
    }
    const std::vector<std::string> keys = Orvane::Sheets::SceneTextKeys(*asset, name);
    // The root is resolved before its parent is taken, because a relative root such as "." has no
    // parent in its text. A content root of /src/content gives /src/framework/localization.
    const fs::path into =
        folder.empty() ? fs::weakly_canonical(Application::ContentRoot()).parent_path() / KEYS_FOLDER : folder;
    // The folder is not created. This also stops a run by default where content/ has no source
    // tree beside it.
    if (!fs::is_directory(into)) {
        throw std::runtime_error(fmt::format("there is no folder {0} to write the header in", into.string()));
    }
    // Both the call and its get() stand inside the try, so an invalid_argument from either is
    // thrown again with the name of the asset that holds the keys. Other exceptions pass
    // unchanged.
    try {
        KeysClassCreator::CreateKeysClass(into, std::string(KEYS_NAMESPACE), std::string(KEYS_CLASS), keys).get();
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{0}: {1}", name, error.what()));
    }
    out << "Wrote " << (into / KeysClassCreator::FileName(std::string(KEYS_CLASS))).string() << '\n';
}

} // namespace

void AddSceneTextCommands(Toolbox& toolbox) {
    // The option writes into this path and the callback reads it when the command runs, so the
    // callback holds a share of it. Left out, the path stays empty, which FetchSceneTexts takes as
    // the usual sheet.
    const auto file = std::make_shared<fs::path>();
    toolbox
        .Add("scene-texts", "Make the scene texts of every language anew from their sheet; a fault changes none",
             [&toolbox, file] { MakeSceneTexts(*file, toolbox.Out); })
        .add_option("file", *file,
                    "Another sheet than the usual one, as JSON. The sheet is otherwise downloaded when the settings "
                    "name the web application and the scene texts' settings its deployment, and read from "
                    "content/sheets when they do not");

    // Empty unless given, and MakeSceneKeys then picks the folder in the source tree.
    const auto folder = std::make_shared<fs::path>();
    toolbox
        .Add("scene-keys", "Make the header of the scene texts' keys from the editor's language",
             [&toolbox, folder] { MakeSceneKeys(*folder, toolbox.Out); })
        .add_option("folder", *folder, "Where to write parlio_keys.h; framework/localization of the source by default");
}
