#pragma once
// The readers of outside text, each behind a function that takes any bytes and throws std::logic_error when a promise
// is broken. They need a run. The `fuzz` preset makes a libFuzzer program of each, named after its corpus:
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir found && build/fuzz/bin/fuzz-save found tests/fuzz/corpus/save -max_total_time=60
//
// Those with words of their own find more with -dict=tests/fuzz/dictionaries/NAME.dict. An input that finds a fault
// goes into the corpus, which the ordinary tests replay.

#include <array>
#include <string_view>

/// Throws std::logic_error with the promise unless it was kept.
void Require(bool kept, const char* promise);

void FuzzPreferences(std::string_view bytes);
void FuzzSave(std::string_view bytes);
void FuzzRemote(std::string_view bytes);
void FuzzSheets(std::string_view bytes);
void FuzzDrawings(std::string_view bytes);
void FuzzLinks(std::string_view bytes);
void FuzzMarkup(std::string_view bytes);
void FuzzFolders(std::string_view bytes);

struct FuzzTarget {
    std::string_view Name;
    void (*Run)(std::string_view bytes);
};

inline constexpr std::array FUZZ_TARGETS{
    FuzzTarget{"preferences", FuzzPreferences}, FuzzTarget{"save", FuzzSave},         FuzzTarget{"remote", FuzzRemote},
    FuzzTarget{"sheets", FuzzSheets},           FuzzTarget{"drawings", FuzzDrawings}, FuzzTarget{"links", FuzzLinks},
    FuzzTarget{"markup", FuzzMarkup},           FuzzTarget{"folders", FuzzFolders},
};
