#include "platform/desktop.h"
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "platform/storage/file_preferences.h"
#include "tools/levels/level_importer.h"
#include "tools/sheets/sheet_kinds.h"
#include "tools/toolbox.h"

#include <CLI/CLI.hpp>

namespace {

/// Where the sheets' downloads are kept, for when the connection fails.
constexpr std::string_view DOWNLOADS_FOLDER = "sheets";

struct Importer {
    /// The resource path of the asset that it makes.
    std::string_view Asset;
    /// Gives the asset's whole text, or throws. `source` is empty unless the command line named one.
    std::function<std::string(const std::filesystem::path& source, std::ostream& out)> Import;
};

/// The tools' own services: the disk, the settings that the game reads, the network, and preferences of their own.
void InstallSheetServices() {
    Platform::Files::Install<Platform::DiskFiles>();
    Platform::Settings::Install(Platform::ReadSettings(Platform::StandardFolder("XDG_CONFIG_HOME", ".config")));
    Platform::Http::Install<Platform::CurlHttp>();
    if (const Platform::Path cache = Platform::StandardFolder("XDG_CACHE_HOME", ".cache"); !cache.empty()) {
        Platform::Preferences::Install<Platform::FilePreferences>(cache / DOWNLOADS_FOLDER);
    }
}

std::map<std::string, Importer> MakeImporters() {
    std::map<std::string, Importer> importers{
        {"levels",
         {GameData::RESOURCE, [](const std::filesystem::path& source, std::ostream&) { return ImportLevels(source); }}},
    };
    for (const Orvane::Sheets::SheetKind& kind : Orvane::Sheets::SheetKinds()) {
        importers.emplace(kind.Name,
                          Importer{kind.Asset, [&kind](const std::filesystem::path& source, std::ostream& out) {
                                       InstallSheetServices();
                                       return Orvane::Sheets::ImportSheet(kind, source, out);
                                   }});
    }
    return importers;
}

const std::map<std::string, Importer> IMPORTERS = MakeImporters();

struct Request {
    std::string Kind;
    std::filesystem::path Source;
};

void Import(const Request& request, std::ostream& out) {
    const Importer& importer = IMPORTERS.at(request.Kind);
    const std::string asset = fmt::format("assets/{0}.json", importer.Asset);
    Platform::DiskFiles().Replace(Application::ContentRoot() / asset, importer.Import(request.Source, out));
    out << "Wrote " << asset << '\n';
}

} // namespace

void AddImportCommand(Toolbox& toolbox) {
    const auto request = std::make_shared<Request>();
    CLI::App& command = toolbox.Add("import", "Make an asset anew from its source; a failure leaves it as it was",
                                    [&toolbox, request] { Import(*request, toolbox.Out); });
    command.add_option("kind", request->Kind, "What to import")->required()->check(CLI::IsMember(IMPORTERS));
    command.add_option("file", request->Source,
                       "Another source than the usual one; for levels, a folder. A sheet is otherwise downloaded when "
                       "the settings name the export's address, and read from content/sheets when they do not");
}
