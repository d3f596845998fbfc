/*
 * Turns a preference table into text and back, accepting only text that is whole. Encode writes a
 * header, one entry for each preference and a last line with the digest of all before it. Decode
 * checks that line first, then takes entries off the front until nothing is left; one bad entry
 * refuses the whole text, so no partial table comes out.
 */
#include "platform/storage/preference_format.h"

#include "platform/storage/files.h"

#include <charconv>

namespace Platform::PreferenceFormat {
namespace {

constexpr std::string_view HEADER = "preferences 1\n";
/// In the order of PreferenceValue's alternatives.
constexpr std::array<std::string_view, 3> KIND_TAGS{"i ", "f ", "s "};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x", an empty text and a number out of range all give
    // none.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

bool Skip(std::string_view& rest, std::string_view expected) {
    const bool found = rest.starts_with(expected);
    if (found) {
        rest.remove_prefix(expected.size());
    }
    return found;
}

/// Takes "length:bytes" and the separator after it.
std::optional<std::string_view> TakeField(std::string_view& rest, std::string_view separator) {
    const std::string_view digits = rest.substr(0, rest.find(':'));
    const std::optional<std::size_t> length = ParseNumber<std::size_t>(digits);
    rest.remove_prefix(digits.size());
    // The length is compared with what is left, because substr would silently shorten a field that
    // is cut off.
    if (!length || !Skip(rest, ":") || *length > rest.size()) {
        return std::nullopt;
    }
    const std::string_view field = rest.substr(0, *length);
    rest.remove_prefix(*length);
    return Skip(rest, separator) ? std::optional(field) : std::nullopt;
}

std::optional<PreferenceValue> ParseValue(std::string_view tag, std::string_view text) {
    if (tag == KIND_TAGS[0]) {
        return ParseNumber<int>(text);
    }
    if (tag == KIND_TAGS[1]) {
        return ParseNumber<float>(text);
    }
    return tag == KIND_TAGS[2] ? std::optional<PreferenceValue>(std::string(text)) : std::nullopt;
}

bool TakeEntry(std::string_view& rest, PreferenceTable& table) {
    const std::string_view tag = rest.substr(0, KIND_TAGS[0].size());
    rest.remove_prefix(tag.size());
    const std::optional<std::string_view> key = TakeField(rest, " ");
    const std::optional<std::string_view> text = TakeField(rest, "\n");
    std::optional<PreferenceValue> value = key && text ? ParseValue(tag, *text) : std::nullopt;
    // emplace refuses a key that is there already, so a duplicate makes the text invalid.
    return value && table.emplace(*key, std::move(*value)).second;
}

} // namespace

std::string CheckLine(std::string_view body) {
    return fmt::format("check {0}\n", Digest(body));
}

std::string Encode(const PreferenceTable& table) {
    std::string bytes(HEADER);
    for (const auto& [key, value] : table) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        // Lengths are in bytes and let keys and texts hold spaces, colons and line breaks. The
        // number 80 under "vol" becomes "i 3:vol 2:80".
        bytes += fmt::format("{0}{1}:{2} {3}:", KIND_TAGS[value.index()], key.size(), key, text.size());
        bytes += text;
        bytes += '\n';
    }
    bytes += CheckLine(bytes);
    return bytes;
}

std::optional<PreferenceTable> Decode(std::string_view bytes) {
    // The digest has a fixed width, so any check line has this size. The minimum keeps the
    // subtraction below from wrapping on shorter input.
    const std::size_t checkSize = std::min(CheckLine({}).size(), bytes.size());
    std::string_view body = bytes.substr(0, bytes.size() - checkSize);
    if (!bytes.ends_with(CheckLine(body)) || !Skip(body, HEADER)) {
        return std::nullopt;
    }
    PreferenceTable table;
    while (!body.empty()) {
        if (!TakeEntry(body, table)) {
            return std::nullopt;
        }
    }
    return table;
}

} // namespace Platform::PreferenceFormat
