/*
 * Reads the dialogue and character sheets into the lists of the story asset. Both Read functions
 * take rows from SHEET.Rows, skip the blank ones, check the rest, and build their result in a
 * local StoryData before moving its list out. The asset is assigned only after Read returns, so a
 * fault leaves it unchanged. The download functions set Data to the loaded asset before they
 * start, and ProcessData loads the asset itself when Data is null.
 */
#include "tools/sheets/story_parsers.h"

#include "flow/data/persistent_data.h"

#include <charconv>

namespace Orvane::Story {
namespace {

using Sheets::SheetRow;

constexpr std::size_t FIRST_LINE_LANGUAGE = 4;
// The cells before this index are read by fixed positions, up to row[5], so those positions and
// this constant must change together.
constexpr std::size_t FIRST_NAME_LANGUAGE = 6;
// Read casts each index below this count to Emotions, so the enum's values must run from 0 without
// gaps, in step with the names.
constexpr int EMOTION_COUNT = std::ssize(EMOTION_NAMES);

constexpr Sheets::SheetMessages STORY_MESSAGES{
    "Problem with Story Sheet : ", "Story Sheet is empty or cannot be split properly.\n",
    "No Issues found in Story Sheet."};

// ReadRows drops only a carriage return that closes a line, and TextFault allows them elsewhere,
// so those inside a cell are removed here.
std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

/// A cell past the header's would have no language.
void RequireLanguages(const SheetRow& row, const SheetRow& header) {
    // A shorter row is allowed: it gives no text for the languages that it lacks.
    if (row.Size() > header.Size()) {
        row.Fail(fmt::format("this row has {0} cells, and the header only {1}", row.Size(), header.Size()));
    }
}

void RequireLevelNumber(const SheetRow& row) {
    const std::string& level = row[1];
    int number = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), number);
    // The number must fill the cell: "-1" passes, while "3a", "+1", " 1" and a value too large for
    // an int fail. The number is then dropped and the text serves as the level's ID, so "1" and
    // "01" are different levels.
    if (level.empty() || error != std::errc() || end != level.data() + level.size()) {
        row.Fail(fmt::format("the level '{0}' is not a number", level));
    }
}

StoryData& Asset() {
    return Sheets::Loaded(PersistentData::StoryData());
}

// Gives the first match or null. The pointer goes into the vector, so it is valid only until the
// list grows.
template <class T, class Key>
T* Find(std::vector<T>& list, const std::string& id, Key T::*key) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const Sheets::SheetInfo DialogueParser::SHEET{.File = "dialogues.tsv",
                                              .Format = "tsv",
                                              .Separator = '\t',
                                              .DocumentSetting = "sheet_dialogues",
                                              .DownloaderName = "TSV Downloader",
                                              .Messages = STORY_MESSAGES};

const Sheets::SheetInfo CharacterParser::SHEET{.File = "characters.csv",
                                               .Format = "csv",
                                               .DocumentSetting = "sheet_characters",
                                               .DownloaderName = "TSV Downloader",
                                               .Messages = STORY_MESSAGES};

void DialogueParser::DownloadDialogue() {
    Data = &Asset();
    StartDownload();
}

bool DialogueParser::ProcessData(std::string_view data) {
    return Process([data] { (Data ? *Data : Asset()).Stories = Read(data); });
}

std::vector<Story> DialogueParser::Read(std::string_view data) {
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    const SheetRow& header = rows.front();
    StoryData read;
    for (const SheetRow& row : rows | std::views::drop(1)) {
        if (row.IsBlank()) {
            continue;
        }
        row.Require(FIRST_LINE_LANGUAGE + 1, "STORY, LEVEL, SPEAKER, EMOTION, a text for each language");
        RequireLanguages(row, header);
        RequireLevelNumber(row);
        // Looked up afresh for each row, so the rows of one story or level need not stand
        // together.
        Story* story = Find(read.Stories, row[0], &Story::ID);
        Story& inStory = story ? *story : read.AddStory(row[0]);
        StoryLevel* level = Find(inStory.Levels, row[1], &StoryLevel::ID);
        Dialogue& line = (level ? *level : inStory.AddLevel(row[1])).AddDialogue(row[2], row[3], false);
        // The header cell in the same column gives the language of the text, which is why
        // RequireLanguages has to come first.
        for (std::size_t j = FIRST_LINE_LANGUAGE; j < row.Size(); ++j) {
            line.AddLocalizaton(WithoutCarriageReturns(header[j]), WithoutCarriageReturns(row[j]));
        }
    }
    Sheets::RequireAny(!read.Stories.empty(), SHEET.File, "line of dialogue");
    // A member of a local is not moved on return by itself, and would be copied without std::move.
    return std::move(read.Stories);
}

void CharacterParser::DownloadCharacterData() {
    Data = &Asset();
    StartDownload();
}

bool CharacterParser::ProcessData(std::string_view data) {
    return Process([data] {
        StoryData& asset = Data ? *Data : Asset();
        asset.Characters = Read(data, asset.Characters);
    });
}

// Characters that the sheet does not mention are returned as they came in. When an ID occurs
// twice, the later row's names, colours and side win.
std::vector<Character> CharacterParser::Read(std::string_view data, std::vector<Character> characters) {
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    const SheetRow& header = rows.front();
    StoryData read{.Characters = std::move(characters)};
    // The list may already hold characters from before, so its size cannot tell whether the sheet
    // gave one.
    bool any = false;
    for (const SheetRow& row : rows | std::views::drop(1)) {
        if (row.IsBlank()) {
            continue;
        }
        any = true;
        row.Require(FIRST_NAME_LANGUAGE, "ID, NOTE, LIGHT, NOTE, DARK, SIDE, a name for each language");
        RequireLanguages(row, header);
        const Color light = row.ColorAt(2);
        const Color dark = row.ColorAt(4);
        Character* found = Find(read.Characters, row[0], &Character::CharacterID);
        Character& character = found ? *found : read.AddCharacter(row[0]);
        // Adds an image entry only for emotions that have none, so existing entries keep what was
        // set by hand.
        for (int value = 0; value < EMOTION_COUNT; ++value) {
            const auto emotion = static_cast<Emotions>(value);
            if (std::ranges::find(character.EmotionImages, emotion, &EmotionImage::Emotion) ==
                character.EmotionImages.end()) {
                character.AddEmotionImage(emotion);
            }
        }
        // Without this, importing again would add to the old names, and a language taken out of
        // the sheet would linger.
        character.LocalizedCharacters.clear();
        for (std::size_t j = FIRST_NAME_LANGUAGE; j < row.Size(); ++j) {
            character.AddLocalizedCharacter(header[j], row[j]);
        }
        character.SetColors(light, dark);
        character.Side = row[5];
    }
    Sheets::RequireAny(any, SHEET.File, "character");
    return std::move(read.Characters);
}

} // namespace Orvane::Story
