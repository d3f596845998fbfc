#include "tools/sheets/level_selector_colors_parser.h"

#include "flow/data/persistent_data.h"

using namespace Orvane::Sheets;

namespace {

LevelSelectorColorData& Asset() {
    return Loaded(PersistentData::LevelSelectorColorData());
}

} // namespace

const SheetInfo LevelSelectorColorsParser::SHEET{.File = "selector_colors.csv",
                                                 .Format = "csv",
                                                 .DocumentSetting = "sheet_selector_colors",
                                                 .DownloaderName = "CSV Downloader",
                                                 .Messages = COLOR_PALETTE_MESSAGES};

void LevelSelectorColorsParser::DownloadColors() {
    Data = &Asset();
    StartDownload();
}

bool LevelSelectorColorsParser::ProcessData(std::string_view data) {
    return Process([data] { (Data ? *Data : Asset()).Stories = Read(data); });
}

std::vector<StoryColors> LevelSelectorColorsParser::Read(std::string_view data) {
    LevelSelectorColorData read;
    CurrentStoryColors.reset();
    CurrentStoryID.clear();
    for (const SheetRow& row : SHEET.Rows(data)) {
        if (row[0] == "StoryID") {
            row.Require(2, "StoryID, STORY");
            CurrentStoryID = row[1];
            read.AddStoryColors(CurrentStoryID);
            CurrentStoryColors = read.Stories.size() - 1;
        } else if (IsTag(Tags, row)) {
            if (!CurrentStoryColors) {
                row.Fail("a colour comes before any StoryID row");
            }
            row.Require(5, "ID, NOTE, TOP, NOTE, BOTTOM (empty for a single colour)");
            StoryColors& colors = read.Stories[*CurrentStoryColors];
            if (row[4].empty()) {
                colors.AddColor(row[0], row.ColorAt(2));
            } else {
                colors.AddGradient(row[0], row.ColorAt(2), row.ColorAt(4));
            }
        }
    }
    RequireAny(!read.Stories.empty(), SHEET.File, "story: it needs StoryID rows");
    return std::move(read.Stories);
}
