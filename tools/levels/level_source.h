#pragma once
// Reads the text that levels are drawn in. content/levels/README.md describes it:
//
//     board  0   1   2   3
//         1      *  (7)
//         0  S   J   L   E
//     solution R U R D R
//
// Only the form is checked here, and no run is needed. Whether a level can be won is up to the importer.

#include "gameplay/content/gameplay_data.h"

#include <stdexcept>

/// Its message reads "<file>:<line>: <what is wrong>".
class LevelSourceError : public std::runtime_error {
public:
    LevelSourceError(std::string_view file, int line, std::string_view problem);
};

/// What a keyword is followed by, and on which line; line 0 when it was not given.
struct SourceField {
    std::string Text;
    int Line = 0;
};

struct LevelSource {
    /// All but the mood and the backdrop, which are only named so far.
    GameplayData Level;
    int Line = 0;
    SourceField Mood;
    SourceField Backdrop;
    SourceField Solution;
};

struct PackSource {
    std::string ID;
    bool Playable = true;
    std::vector<LevelSource> Levels;
};

/// A whole file. Throws LevelSourceError.
PackSource ParsePack(std::string_view text, std::string_view file);
/// The lines of one level, without its "level" line; a board alone will do. Throws LevelSourceError.
GameplayData ParseLevel(std::string_view text);
