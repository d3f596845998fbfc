/*
 * Recolours graphics, spreads layers and mask settings over object trees, and reads and orders
 * numbers written as text. ToInt, IsNumeric and the comparer's keys share one strict parser, so
 * they agree on what counts as a number. Colour changes on images and texts go through the same
 * plain colour function, which decides whose alpha is kept.
 */
#include "framework/utils/porthaven_utils.h"

#include <cctype>
#include <charconv>

namespace PorthavenGames::Utils {
namespace {

/// A sign and surrounding blanks are allowed.
std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    // For text that is all blanks the search gives npos, which is cut to the size and leaves
    // nothing.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // On empty text npos + 1 wraps to 0, so the result is empty again and fails to parse below.
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    // std::from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus
    // and is therefore refused, where dropping it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the letter and gives nothing, as does a
    // number too large for an int.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative values other than EOF, so letters are passed as
    // unsigned char.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

template <class T>
int Order(const T& a, const T& b) {
    // For 2 and 10 this is 0 - 1, so -1; equal values give 0 - 0.
    return (b < a) - (a < b);
}

void SetMaskable(Object& object, Search search, bool maskable) {
    for (Image* image : object.GetAllInChildren<Image>(search)) {
        image->Maskable = maskable;
    }
}

} // namespace

void PorthavenUtils::SetGameLayerRecursive(Object& object, int layer) {
    object.Layer = layer;
    for (Object* child : object.Children()) {
        // Set here and not left to the recursive call, which is skipped for an inactive child.
        child->Layer = layer;
        if (child->ActiveInHierarchy()) {
            SetGameLayerRecursive(*child, layer);
        }
    }
}

Image& PorthavenUtils::SetColor(Image& image, Color color, bool keepAlpha) {
    image.Color = SetColor(image.Color, color, keepAlpha);
    return image;
}

Image& PorthavenUtils::SetAlpha(Image& image, float alpha) {
    image.SetAlpha(alpha);
    return image;
}

Color PorthavenUtils::SetBrightness(Color color, float brightness) {
    Hsv hsv = color.ToHsv();
    hsv.Value = brightness;
    return Color::FromHsv(hsv);
}

int PorthavenUtils::ToInt(std::string_view text) {
    if (text.empty()) {
        Log::Error("Input string is null or empty.");
        return 0;
    }
    // Text of blanks alone is not empty, so it gets here and ends as -1. The text "-1" gives the
    // same result without an error in the log.
    const std::optional<int> value = ParseInt(text);
    if (!value) {
        Log::Error("Failed To Parse text '{}' to int", text);
    }
    return value.value_or(-1);
}

void PorthavenUtils::AssignSelected(Object& object, MaterialPtr material) {
    // An object without an image is left as it is.
    if (Image* image = object.Get<Image>()) {
        image->Material = std::move(material);
    }
}

void PorthavenUtils::SetAllUnmaskable(Object& object) {
    SetMaskable(object, Search::Active, false);
}

void PorthavenUtils::SetAllMaskable(Object& object) {
    SetMaskable(object, Search::All, true);
}

Text& TextMeshProExtensions::SetColor(Text& text, Color color, bool preserveAlpha) {
    text.Color = PorthavenUtils::SetColor(text.Color, color, preserveAlpha);
    return text;
}

bool SemiNumericComparer::IsNumeric(std::string_view text) {
    return ParseInt(text).has_value();
}

int SemiNumericComparer::Compare(std::string_view a, std::string_view b) {
    return Order(KeyOf(a), KeyOf(b));
}

SemiNumericComparer::Key SemiNumericComparer::KeyOf(std::string_view text) {
    // An empty optional is less than any number, which is what puts the words first.
    const std::optional<int> number = ParseInt(text);
    // Word stays empty for numbers so that only the value counts: "7", "+7" and " 07 " make equal
    // keys.
    return {number, number ? std::string() : Lowered(text)};
}

} // namespace PorthavenGames::Utils
