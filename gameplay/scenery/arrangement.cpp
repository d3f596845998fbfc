/*
 * Each name stands for a text file of pieces, one to a line, and all the files are read into one
 * list of presets in the order named. Pieces are looked up in the catalogue of PersistentData,
 * which must be there first. Any fault in a file ends the whole expansion with an
 * ArrangementError.
 */
#include "gameplay/scenery/arrangement.h"

#include "flow/data/persistent_data.h"
#include "gameplay/content/environment_data.h"
#include "gameplay/scenery/environment.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // Splits at runs of white space; blank text gives no words.
    return {std::istream_iterator<std::string>(stream), {}};
}

float Number(std::string_view word) {
    // std::from_chars refuses a leading plus, so it is removed first.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole word must be used up, so "12px" is refused. std::from_chars accepts "inf" and
    // "nan", hence the last check.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw ArrangementError(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

/// Takes "left" or "right" off the front of an x.
Vec2 TakeAnchor(std::string_view& x) {
    using Edge = std::pair<std::string_view, Vec2>;
    // "left+40" returns the left anchor and leaves "+40" to be read as 40. A bare "left" leaves an
    // empty word, which Number refuses.
    for (const auto& [name, anchor] : {Edge("left", Anchor::BOTTOM_LEFT), Edge("right", Anchor::BOTTOM_RIGHT)}) {
        if (x.starts_with(name)) {
            x.remove_prefix(name.size());
            return anchor;
        }
    }
    return Anchor::BOTTOM;
}

/// PIECE [X Y [SCALE] [flip]]
Preset ReadPiece(std::vector<std::string> words) {
    const Gameplay::Environment* catalogue = PersistentData::Environment();
    const PresetGroup* group = catalogue ? catalogue->GroupOf(words[0]) : nullptr;
    if (!group) {
        throw ArrangementError(fmt::format("the catalogue has no piece \"{}\"", words[0]));
    }
    Preset preset{.Category = group->Category, .ID = words[0], .AnchorMax = Anchor::TOP_RIGHT};
    if (words.size() == 1) {
        return preset;
    }

    const bool flip = words.back() == "flip";
    // Drops the last word if it is "flip". "tree 10 20 1.5 flip" becomes 4 words and gets the
    // scale (-1.5, 1.5, 1), while "tree flip" is refused for want of a position.
    words.resize(words.size() - flip);
    if (words.size() != 3 && words.size() != 4) {
        throw ArrangementError("expected PIECE [X Y [SCALE] [flip]]");
    }
    std::string_view x = words[1];
    preset.AnchorMin = preset.AnchorMax = TakeAnchor(x);
    preset.AnchoredPosition = {Number(x), Number(words[2])};
    const float scale = words.size() == 4 ? Number(words[3]) : 1;
    preset.Scale = {flip ? -scale : scale, scale, 1};
    return preset;
}

void Append(const std::string& name, std::vector<Preset>& presets) {
    const std::string file = "backdrops/" + name + ".txt";
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
        throw ArrangementError("there is no " + file);
    }
    std::istringstream lines(*text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // Everything from a '#' on is dropped; with none, find returns npos and the whole line is
        // kept. Lines left empty are skipped but still counted, so the numbers in errors match the
        // file.
        std::vector<std::string> words = Words(line.substr(0, line.find('#')));
        if (words.empty()) {
            continue;
        }
        try {
            presets.push_back(ReadPiece(std::move(words)));
        } catch (const ArrangementError& error) {
            // Thrown again to add the file and line number, which ReadPiece doesn't know.
            throw ArrangementError(fmt::format("{}:{}: {}", file, number, error.what()));
        }
        // The index runs on across files: after a first one with 3 pieces, the second begins at 3.
        presets.back().SiblingIndex = static_cast<int>(presets.size()) - 1;
    }
}

} // namespace

// No names give an empty list, and a name given twice adds its pieces twice.
std::vector<Preset> ExpandArrangements(std::string_view names) {
    std::vector<Preset> presets;
    for (const std::string& name : Words(names)) {
        Append(name, presets);
    }
    return presets;
}
