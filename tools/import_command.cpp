/*
 * Adds the toolbox's command that makes an asset from its source. A table built at start-up pairs
 * each kind of source with the asset's path and a function that gives its text: one entry for
 * levels, and one for each kind of sheet. The command line fills a Request, and Import then looks
 * its kind up in the table, runs the function and writes the result under the content root.
 */
#include "platform/platform.h"
#include "tools/levels/level_importer.h"
#include "tools/sheets/sheet_kinds.h"
#include "tools/toolbox.h"

#include <CLI/CLI.hpp>

namespace {

struct Importer {
    /// The resource path of the asset that it makes.
    std::string_view Asset;
    /// Gives the asset's whole text, or throws. `source` is empty unless the command line named one.
    std::function<std::string(const std::filesystem::path& source, std::ostream& out)> Import;
};

std::map<std::string, Importer> MakeImporters() {
    std::map<std::string, Importer> importers{
        {"levels",
         {GameData::RESOURCE, [](const std::filesystem::path& source, std::ostream&) { return ImportLevels(source); }}},
    };
    for (const Orvane::Sheets::SheetKind& kind : Orvane::Sheets::SheetKinds()) {
        importers.emplace(kind.Name,
                          Importer{kind.Asset, [&kind](const std::filesystem::path& source, std::ostream& out) {
                                       Orvane::Sheets::InstallSheetServices();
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
    // The importer has given its whole text before Replace is called, so one that throws leaves
    // the old asset untouched.
    Platform::DiskFiles().Replace(Application::ContentRoot() / asset, importer.Import(request.Source, out));
    out << "Wrote " << asset << '\n';
}

} // namespace

void AddImportCommand(Toolbox& toolbox) {
    // Shared with the callback, which runs after this function has returned; the options below
    // write into the same object during parsing.
    const auto request = std::make_shared<Request>();
    CLI::App& command = toolbox.Add("import", "Make an asset anew from its source; a failure leaves it as it was",
                                    [&toolbox, request] { Import(*request, toolbox.Out); });
    // Only the table's own keys are accepted, so the lookup in Import finds its entry.
    command.add_option("kind", request->Kind, "What to import")->required()->check(CLI::IsMember(IMPORTERS));
    command.add_option("file", request->Source,
                       "Another source than the usual one; for levels, a folder. A sheet is otherwise downloaded when "
                       "the settings name the export's address, and read from content/sheets when they do not");
}
