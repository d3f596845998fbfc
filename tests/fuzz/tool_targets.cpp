#include "flow/data/persistent_data.h"
#include "framework/save/save_system.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/mood/color_palette.h"
#include "menus/selector/story_colors.h"
#include "services/notifications/notification_data.h"
#include "story/collectibles/collectibles_assets.h"
#include "story/model/story_data.h"
#include "tests/fuzz/fuzz_targets.h"
#include "tests/support/stage.h"
#include "tools/levels/level_importer.h"
#include "tools/levels/level_source.h"
#include "tools/sheets/asset_text.h"
#include "tools/sheets/sheet_kinds.h"

#include <fstream>

using Orvane::Utils::PersistentData;

namespace {

/// An asset that an import replaces in memory: the game's reading of its text over the asset as it was loaded, and
/// that asset, put back after each import so that every input meets the same one.
struct ImportedAsset {
    std::function<std::string()> Write;
    std::function<std::string(std::string_view text)> Reread;
    std::function<void()> Restore;
};

template <class T>
ImportedAsset Imported(T* asset) {
    Require(asset != nullptr, "the shipped asset loads");
    return {[asset] { return Json::Write(*asset); },
            [original = *asset](std::string_view text) {
                T reread = original;
                Json::Overwrite(text, reread);
                return Json::Write(reread);
            },
            [asset, original = *asset] { *asset = original; }};
}

std::map<std::string_view, ImportedAsset> LoadAssets() {
    Orvane::Story::StoryData* loaded = PersistentData::StoryData();
    Require(loaded != nullptr, "the shipped asset loads");
    // The lines in twenty languages take seconds an input to write and read again; the dialogues sheet makes its own.
    loaded->Stories.clear();
    const ImportedAsset story = Imported(loaded);
    return {
        {"palette", Imported(PersistentData::ColorPalette())},
        {"dialogues", story},
        {"characters", story},
        {"collectibles-colors", Imported(PersistentData::CollectiblesData())},
        {"collectibles-prices", Imported(PersistentData::CollectiblesConfig())},
        {"selector-colors", Imported(PersistentData::LevelSelectorColorData())},
        {"notifications", Imported(SaveSystem::LoadResource<Orvane::Services::LocalizedNotifications>(
                              Orvane::Services::LocalizedNotifications::RESOURCE))},
    };
}

const ImportedAsset& AssetOf(const Orvane::Sheets::SheetKind& kind) {
    static PerRun<std::map<std::string_view, ImportedAsset>> assets;
    if (assets->empty()) {
        *assets = LoadAssets();
    }
    return assets->at(kind.Name);
}

/// What an import may complain with: a fault of the source, named with its file and line, or a missing level.
bool IsComplaint(const std::exception& error) {
    return typeid(error) == typeid(LevelSourceError) || typeid(error) == typeid(std::runtime_error);
}

} // namespace

// The first byte chooses the importer, and the rest is its sheet as orvane-tools import reads it. The asset is
// written as if there were none yet: the shipped story alone is most of a megabyte to read and print again.
void FuzzSheets(std::string_view bytes) {
    const std::vector<Orvane::Sheets::SheetKind>& kinds = Orvane::Sheets::SheetKinds();
    const Orvane::Sheets::SheetKind& kind =
        kinds[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % kinds.size()];
    bytes.remove_prefix(bytes.empty() ? 0 : 1);
    const ImportedAsset& asset = AssetOf(kind);
    std::string text;
    try {
        text = Orvane::Sheets::AssetText({}, kind.Import(bytes), kind.Keys, kind.InlineLists);
    } catch (const Orvane::Sheets::SheetError&) {
        return;
    }
    Require(asset.Reread(text) == asset.Write(), "the game reads the asset as it was imported");
    asset.Restore();
}

// A pack of one file, as orvane-tools import levels reads the content's.
void FuzzDrawings(std::string_view bytes) {
    static PerRun<TempFolder> folder;
    std::ofstream(folder->Path / "1_drawn.txt", std::ios::binary | std::ios::trunc) << bytes;
    std::string asset;
    try {
        asset = ImportLevels(folder->Path);
    } catch (const std::exception& error) {
        if (!IsComplaint(error)) {
            throw;
        }
        return;
    }
    std::erase(asset, '\n');
    Require(Json::Write(Json::Read<GameData>(asset)) == asset, "the game reads the levels as they were imported");
}
