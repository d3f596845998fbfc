/*
 * Turns the text of a level source into levels by eating a span of split lines from the front.
 * ParsePack reads the pack line, then cuts the rest at each "level" line and gives every piece to
 * ReadLevel, which ParseLevel calls directly for a lone level. The lines are views into the
 * caller's text, while names and fields are copied into strings, so the result may outlive that
 * text.
 */
#include "tools/levels/level_source.h"

#include "tools/levels/board_drawing.h"

#include <set>

namespace {

using Lines = std::span<const SourceLine>;

/// Takes lines off the front for as long as they fit.
template <class Predicate>
Lines TakeWhile(Lines& lines, Predicate fits) {
    // When the first line does not fit, the result is empty and `lines` stays as it was.
    const Lines taken(lines.begin(), std::ranges::find_if_not(lines, fits));
    lines = lines.subspan(taken.size());
    return taken;
}

const SourceLine& TakeOne(Lines& lines) {
    // The exchange hands back the span from before the cut, whose front is the line taken. `lines`
    // must not be empty, which callers make sure of first.
    return std::exchange(lines, lines.subspan(1)).front();
}

LevelSource ReadLevel(Lines lines) {
    LevelSource source;
    GameplayData& level = source.Level;
    std::set<std::string_view> given;
    while (!lines.empty()) {
        const SourceLine& line = TakeOne(lines);
        const std::string_view keyword = line.Keyword();
        const SourceField field{std::string(line.Rest()), line.Number};
        // The views in `given` point into the source text, which outlives the loop. A second
        // "board" thus fails at its own line instead of replacing the first.
        if (!given.insert(keyword).second) {
            line.Fail(fmt::format("this level already has a '{0}'", keyword));
        }
        if (keyword == "mood") {
            source.Mood = field;
        } else if (keyword == "backdrop") {
            source.Backdrop = field;
        } else if (keyword == "dialogues") {
            for (const SourceWord& id : line.Arguments()) {
                level.EnvironmentData.Dialogues.push_back({std::string(id.Text)});
            }
        } else if (keyword == "board") {
            // The drawing's lines are taken here, so the next turn of the loop starts at the line
            // after the board.
            level.GridData = ReadBoard(line, TakeWhile(lines, IsDrawingLine));
        } else if (keyword == "solution") {
            source.Solution = field;
            // The moves are read against the board as filled so far, so the "board" line belongs
            // above this one.
            level.GuideData.Solution = ReadSolution(line, level.GridData);
        } else {
            line.Fail(fmt::format("expected mood, backdrop, dialogues, board or solution, not '{0}'", keyword));
        }
    }
    return source;
}

PackSource ReadPackLine(const SourceLine& line) {
    const auto arguments = line.Arguments();
    const bool unplayable = arguments.size() == 2 && arguments[1].Text == "unplayable";
    if (line.Keyword() != "pack" || !(arguments.size() == 1 || unplayable)) {
        line.Fail("a file begins with 'pack ID' or 'pack ID unplayable'");
    }
    return {.ID = std::string(arguments[0].Text), .Playable = !unplayable};
}

} // namespace

LevelSourceError::LevelSourceError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{0}:{1}: {2}", file, line, problem)) {}

PackSource ParsePack(std::string_view text, std::string_view file) {
    const std::vector<SourceLine> all = SplitSource(text, file);
    if (all.size() < 2) {
        throw LevelSourceError(file, 1, "a file holds a 'pack' line and at least one level");
    }
    Lines lines = all;
    PackSource pack = ReadPackLine(TakeOne(lines));
    while (!lines.empty()) {
        const SourceLine& heading = TakeOne(lines);
        // Rest is everything after the keyword, so "level 3 4" gives "3 4", which is no count and
        // fails.
        const std::optional<int> number = ParseCount(heading.Rest());
        if (heading.Keyword() != "level" || !number) {
            heading.Fail("expected 'level NUMBER'");
        }
        // Stops in front of the next "level" line, which is then the heading that the loop takes
        // next.
        LevelSource source =
            ReadLevel(TakeWhile(lines, [](const SourceLine& line) { return line.Keyword() != "level"; }));
        source.Level.LevelNumber = *number;
        source.Line = heading.Number;
        pack.Levels.push_back(std::move(source));
    }
    return pack;
}

GameplayData ParseLevel(std::string_view text) {
    // "level" stands in for a file name in messages. The temporary vector of lines lives until
    // ReadLevel has returned.
    return ReadLevel(SplitSource(text, "level")).Level;
}
