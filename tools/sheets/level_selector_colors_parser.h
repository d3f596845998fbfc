#pragma once
// Makes each story's selector colours anew from their sheet:
//
//     StoryID,t
//     StoryBoard,cards,#171A45,to,#0B0B22     a gradient: id, note, top, note, bottom
//     RoadMap_Line,dotted path,#8E9BDA,,      a colour: the fifth cell is empty
//
// A story has one row of each tag. Rows that begin with none of them are notes.

#include "menus/selector/story_colors.h"
#include "tools/sheets/sheet_import.h"

class LevelSelectorColorsParser : public Orvane::Sheets::SheetParser<LevelSelectorColorsParser> {
public:
    static const Orvane::Sheets::SheetInfo SHEET;
    static constexpr std::string_view Tags[] = {
        "StoryBoard",   "RoadMap_Background",  "RoadMap_Elements",         "RoadMap_Buttons",
        "RoadMap_Line", "RoadMap_PostProcess", "RoadMap_Buttons_Highlight"};

    static inline LevelSelectorColorData* Data = nullptr;
    static inline std::optional<std::size_t> CurrentStoryColors;
    static inline std::string CurrentStoryID;

    static void DownloadColors();
    /// Makes the stories' colours of `Data` anew; a fault is logged and leaves them as they were.
    static bool ProcessData(std::string_view data);
    static std::vector<std::string> SplitText(std::string_view text) { return Orvane::Sheets::SplitCells(text, ','); }

    /// The colour sets that the text gives. Throws SheetError.
    static std::vector<StoryColors> Read(std::string_view data);
};
