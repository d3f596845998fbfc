/*
 * Ties each sheet name of the command line to its parser, its asset and the asset's fields, and
 * carries out the steps from a sheet to the asset's new text. The import that takes a path fetches
 * the text and passes it to the import that takes text. That one runs the kind's Import function
 * and combines the JSON with the asset file on disk through AssetText. The asset's new text is
 * returned to the caller, not written here. The Import functions change loaded assets that are
 * shared, and a download makes progress only while StepUntil steps the current host.
 */
#include "tools/sheets/sheet_kinds.h"

#include "engine/core/host.h"
#include "flow/data/persistent_data.h"
#include "framework/save/save_system.h"
#include "platform/desktop.h"
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "platform/storage/file_preferences.h"
#include "tools/sheets/asset_text.h"
#include "tools/sheets/collectibles_parsers.h"
#include "tools/sheets/color_palette_parser.h"
#include "tools/sheets/level_selector_colors_parser.h"
#include "tools/sheets/localized_notification_parser.h"
#include "tools/sheets/story_parsers.h"

#include <ostream>
#include <thread>

namespace Orvane::Sheets {
namespace {

using namespace Collectibles;
using namespace Story;

/// Where the sheets' downloads are kept, for when the connection fails.
constexpr std::string_view DOWNLOADS_FOLDER = "sheets";

std::filesystem::path AssetFile(std::string_view asset) {
    // The asset's name may hold folders and spaces: "Configs/Collectibles Config" gives
    // assets/Configs/Collectibles Config.json under the content root.
    return Application::ContentRoot() / "assets" / fmt::format("{0}.json", asset);
}

} // namespace

const std::vector<SheetKind>& SheetKinds() {
    // Built on the first call and constant from then on, so pointers and references into the table
    // stay valid while the program runs.
    static const std::vector<SheetKind> KINDS{
        {"palette",
         ColorPaletteParser::SHEET,
         "Scriptable Objects/Color Palette",
         {"Locations"},
         {"Options"},
         [](std::string_view text) {
             ColorPalette& palette = Loaded(PersistentData::ColorPalette());
             // Read finishes before the assignment starts, so a SheetError leaves the loaded asset
             // untouched. The other kinds depend on the same order.
             palette = ColorPaletteParser::Read(text);
             return Json::Write(palette);
         }},
        {"dialogues",
         DialogueParser::SHEET,
         StoryData::RESOURCE,
         {"Stories"},
         {},
         [](std::string_view text) {
             StoryData& story = Loaded(PersistentData::StoryData());
             story.Stories = DialogueParser::Read(text);
             // The JSON holds the whole story asset, speakers included. The kind's Keys tell
             // AssetText that only "Stories" comes from this sheet, which matters because the
             // "characters" kind shares the same asset.
             return Json::Write(story);
         }},
        {"characters",
         CharacterParser::SHEET,
         StoryData::RESOURCE,
         {"Characters"},
         {},
         [](std::string_view text) {
             StoryData& story = Loaded(PersistentData::StoryData());
             // Read takes the current characters by value and works on that copy, so a bad row
             // halfway down changes nothing in the loaded asset.
             story.Characters = CharacterParser::Read(text, story.Characters);
             return Json::Write(story);
         }},
        {"collectibles-colors",
         CollectiblesColorPaletteParser::SHEET,
         "Scriptable Objects/Collectibles Data",
         {"CollectiblesColor", "PolaroidDatas"},
         {},
         [](std::string_view text) {
             CollectiblesData& data = Loaded(PersistentData::CollectiblesData());
             // Replaces the whole loaded object, where the kinds with a single list set just that
             // field.
             data = CollectiblesColorPaletteParser::Read(text);
             return Json::Write(data);
         }},
        {"collectibles-prices",
         CollectiblesConfigDownloader::SHEET,
         "Configs/Collectibles Config",
         {"PolaroidConfigs"},
         {},
         [](std::string_view text) {
             CollectiblesConfig& config = Loaded(PersistentData::CollectiblesConfig());
             config.PolaroidConfigs = CollectiblesConfigDownloader::Read(text);
             return Json::Write(config);
         }},
        {"selector-colors",
         LevelSelectorColorsParser::SHEET,
         "Scriptable Objects/LevelSelector Color Data",
         {"Stories"},
         {},
         [](std::string_view text) {
             LevelSelectorColorData& data = Loaded(PersistentData::LevelSelectorColorData());
             data.Stories = LevelSelectorColorsParser::Read(text);
             return Json::Write(data);
         }},
        {"notifications",
         Services::LocalizedNotificationParser::SHEET,
         Services::LocalizedNotifications::RESOURCE,
         {"LocalizedNotificationData"},
         {},
         [](std::string_view text) {
             Services::LocalizedNotifications& texts =
                 Loaded(SaveSystem::LoadResource<Services::LocalizedNotifications>(
                     Services::LocalizedNotifications::RESOURCE));
             texts.LocalizedNotificationData = Services::LocalizedNotificationParser::Read(text);
             return Json::Write(texts);
         }},
    };
    return KINDS;
}

const SheetKind* FindSheetKind(std::string_view name) {
    // The match is exact, case included. An unknown name gives null, which the caller has to
    // check.
    const auto found = std::ranges::find(SheetKinds(), name, &SheetKind::Name);
    return found == SheetKinds().end() ? nullptr : &*found;
}

SheetText FetchSheet(const SheetInfo& sheet, const std::filesystem::path& file) {
    // A file that was given always wins, even when a download would be possible. Without one, a
    // missing export address or document id leads to the kept sheet instead.
    const bool download = file.empty() && !GoogleSheet::ServiceAddress(GoogleSheet::EXPORT_SETTING).empty() &&
                          !sheet.DocumentID().empty();
    if (download) {
        std::optional<std::string> text = DownloadNow(sheet);
        // An empty answer counts as a failed download. There is no fallback to the kept sheet at
        // this point, so stale text is not imported unnoticed.
        if (!text || text->empty()) {
            throw std::runtime_error(std::string(DOWNLOAD_FAILED));
        }
        return {std::move(*text), fmt::format("the download of {0}", sheet.File), true};
    }
    const std::filesystem::path path = file.empty() ? SheetFile(sheet.File) : file;
    std::optional<std::string> text = Platform::DiskFiles().Read(path);
    if (!text) {
        throw std::runtime_error(fmt::format("there is no sheet {0}", path.string()));
    }
    return {std::move(*text), file.empty() ? std::string(sheet.File) : file.string(), false};
}

std::string ImportSheet(const SheetKind& kind, std::string_view sheetText) {
    // Runs before the asset file is read, so a fault in the sheet ends the import here.
    const std::string record = kind.Import(sheetText);
    // An asset file that cannot be read counts as empty text, so there are no earlier fields to
    // keep.
    const std::string before = Platform::DiskFiles().Read(AssetFile(kind.Asset)).value_or("");
    return AssetText(before, record, kind.Keys, kind.InlineLists);
}

std::string ImportSheet(const SheetKind& kind, const std::filesystem::path& file, std::ostream& out) {
    const SheetText sheet = FetchSheet(kind.Sheet, file);
    std::string asset;
    try {
        asset = ImportSheet(kind, sheet.Text);
    } catch (const SheetError& error) {
        // Named as the file that was read, which may be another than the usual one.
        throw sheet.Downloaded ? error : error.In(sheet.Source);
    }
    // Reached only once the import has succeeded, so a download with a fault in it does not
    // replace the last good sheet.
    if (sheet.Downloaded) {
        Platform::DiskFiles().Replace(SheetFile(kind.Sheet.File), sheet.Text);
        out << "Wrote sheets/" << kind.Sheet.File << '\n';
    }
    out << "Read " << sheet.Source << '\n';
    return asset;
}

std::optional<std::string> DownloadNow(const SheetInfo& sheet) {
    bool done = false;
    std::optional<std::string> text;
    // The callback writes to this function's locals by reference, so it must not run after the
    // function has returned.
    const DownloaderRef downloader = BeginDownload(sheet, [&](const std::optional<std::string>& data) {
        text = data;
        done = true;
    });
    // Also stops when the reference is empty, from the start or later on, as the callback might
    // then never come. The text is still unset in that case, which FetchSheet reports as a failed
    // download.
    StepUntil([&] { return done || !downloader; });
    // Destroying the owner at once, before the locals go, ends the downloader together with the
    // callback that refers to them.
    if (downloader) {
        downloader->Owner().DestroyNow();
    }
    return text;
}

void StepUntil(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    // The condition is tested before each step, so one that already holds costs no frame. There is
    // no time limit: the loop runs for as long as the condition stays false.
    for (Clock::time_point last = Clock::now(); !done();) {
        // The pause keeps the loop from using a whole processor core while it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const Clock::time_point now = Clock::now();
        Engine::Host::Current().Step(std::chrono::duration<double>(now - last).count());
        // The time was taken before the step, so the step's own duration counts towards the next
        // one. After a step of 12 ms and a pause of 5 ms, the next step is given about 0.017
        // seconds.
        last = now;
    }
}

void InstallSheetServices() {
    Platform::Files::Install<Platform::DiskFiles>();
    Platform::Settings::Install(Platform::ReadSettings(Platform::StandardFolder("XDG_CONFIG_HOME", ".config")));
    Platform::Http::Install<Platform::CurlHttp>();
    // With no cache folder to use, the preferences are left uninstalled here.
    if (const Platform::Path cache = Platform::StandardFolder("XDG_CACHE_HOME", ".cache"); !cache.empty()) {
        Platform::Preferences::Install<Platform::FilePreferences>(cache / DOWNLOADS_FOLDER);
    }
}

std::filesystem::path SheetFile(std::string_view file) {
    return Application::ContentRoot() / "sheets" / file;
}

} // namespace Orvane::Sheets
