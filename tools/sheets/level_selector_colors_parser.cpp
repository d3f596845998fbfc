#include "tools/sheets/level_selector_colors_parser.h"

#include "flow/data/persistent_data.h"

#include <set>

using namespace Orvane::Sheets;

namespace {

LevelSelectorColorData& Asset() {
    return Loaded(PersistentData::LevelSelectorColorData());
}

/// The road map looks up every tag, so a story without one would lose that colour without a word.
void RequireComplete(const std::vector<StoryColors>& stories, const std::set<std::string>& given, int line) {
    for (const std::string_view tag : LevelSelectorColorsParser::Tags) {
        if (!stories.empty() && !given.contains(std::string(tag))) {
            throw SheetError(LevelSelectorColorsParser::SHEET.File, line,
                             fmt::format("the story {0} has no {1} row", stories.back().StoryID, tag));
        }
    }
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
    std::set<std::string> given;
    int storyLine = 0;
    for (const SheetRow& row : SHEET.Rows(data)) {
        if (row[0] == "StoryID") {
            RequireComplete(read.Stories, given, storyLine);
            row.Require(2, "StoryID, STORY");
            given.clear();
            storyLine = row.Line;
            CurrentStoryID = row[1];
            read.AddStoryColors(CurrentStoryID);
            CurrentStoryColors = read.Stories.size() - 1;
        } else if (IsTag(Tags, row)) {
            if (!CurrentStoryColors) {
                row.Fail("a colour comes before any StoryID row");
            }
            row.Require(5, "ID, NOTE, TOP, NOTE, BOTTOM (empty for a single colour)");
            if (!given.insert(row[0]).second) {
                row.Fail(fmt::format("the story {0} already has a {1} row", CurrentStoryID, row[0]));
            }
            StoryColors& colors = read.Stories[*CurrentStoryColors];
            if (row[4].empty()) {
                colors.AddColor(row[0], row.ColorAt(2));
            } else {
                colors.AddGradient(row[0], row.ColorAt(2), row.ColorAt(4));
            }
        }
    }
    RequireComplete(read.Stories, given, storyLine);
    RequireAny(!read.Stories.empty(), SHEET.File, "story: it needs StoryID rows");
    return std::move(read.Stories);
}
