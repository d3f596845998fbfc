#pragma once
// Make the story asset's lines and speakers anew from their sheets. Each sheet begins with a header whose cells from
// the fifth (lines) or seventh (speakers) on are language codes, one column a language:
//
//     Story  Level  Character  Emotion  en          separated by tabs; Level is a number, -1 for the story's end
//     ID,Who,Light,Which is,Dark,Side,en            Who and Which is are notes; Side is Right or Left
//
// Lines are made anew; speakers are updated in place, so the portraits, which are set by hand, survive.

#include "story/model/story_data.h"
#include "tools/sheets/sheet_import.h"

namespace Orvane::Story {

class DialogueParser : public Sheets::SheetParser<DialogueParser> {
public:
    static const Sheets::SheetInfo SHEET;

    static inline StoryData* Data = nullptr;

    static void DownloadDialogue();
    /// Makes the stories of `Data` anew; a fault is logged and leaves them as they were.
    static bool ProcessData(std::string_view data);
    static std::vector<std::string> SplitText(std::string_view text) { return Sheets::SplitCells(text, '\t'); }

    /// The stories that the text gives. Throws SheetError.
    static std::vector<Story> Read(std::string_view data);
};

class CharacterParser : public Sheets::SheetParser<CharacterParser> {
public:
    static const Sheets::SheetInfo SHEET;

    static inline StoryData* Data = nullptr;

    static void DownloadCharacterData();
    /// Updates the characters of `Data`; a fault is logged and leaves them as they were.
    static bool ProcessData(std::string_view data);
    static std::vector<std::string> SplitText(std::string_view text) { return Sheets::SplitCells(text, ','); }

    /// `characters` updated by the text. Throws SheetError.
    static std::vector<Character> Read(std::string_view data, std::vector<Character> characters);
};

} // namespace Orvane::Story
