/*
 * Puts chosen fields of a record into the JSON of an asset and prints the result in a fixed
 * layout. Colour objects become hex text before the printer sees them. The ordered JSON type keeps
 * fields in the order they were read, which keeps untouched parts of an asset in their places.
 */
#include "tools/sheets/asset_text.h"

#include "engine/engine.h"

#include <nlohmann/json.hpp>

namespace Orvane::Sheets {
namespace {

using Json = nlohmann::ordered_json;

// Block gives each item a line and lets it spread further, ItemsInline gives each item a line but
// keeps its contents on it, and Inline keeps everything on one line.
enum class Layout { Block, ItemsInline, Inline };

// Needs exactly these four fields, all numbers, in any order; an object with a fifth field is left
// as it is.
bool IsColor(const Json& value) {
    return value.is_object() && value.size() == 4 && std::ranges::all_of(std::array{"r", "g", "b", "a"}, [&](auto key) {
               return value.contains(key) && value[key].is_number();
           });
}

void WriteColorsAsText(Json& value) {
    if (IsColor(value)) {
        const Color color{value["r"], value["g"], value["b"], value["a"]};
        const std::string hex = color.ToHex();
        // An opaque colour keeps the hash and six digits: "#33275CFF" becomes "#33275C".
        value = color.a == 1 ? hex.substr(0, 7) : hex;
    } else if (value.is_structured()) {
        for (Json& item : value) {
            WriteColorsAsText(item);
        }
    }
}

std::string Scalar(const Json& value) {
    // Writes compactly, leaves letters beyond ASCII unescaped, and throws at text that is not
    // valid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

class Printer {
public:
    explicit Printer(std::span<const std::string_view> inlineLists) : m_InlineLists(inlineLists) {}

    void Print(const Json& value, int depth, Layout layout) {
        if (!value.is_structured() || value.empty()) {
            m_Text += value.is_structured() ? (value.is_object() ? "{}" : "[]") : Scalar(value);
            return;
        }
        const bool inlined = layout == Layout::Inline;
        // Items sit one step deeper than their brackets: at depth 1 they get four spaces, and the
        // closing bracket gets two.
        const std::string indent(inlined ? 0 : 2 * depth + 2, ' ');
        m_Text += value.is_object() ? '{' : '[';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            m_Text += first ? "" : ",";
            m_Text += inlined ? (first ? "" : " ") : "\n" + indent;
            first = false;
            if (value.is_object()) {
                m_Text += Scalar(key) + ": ";
            }
            Print(item, depth + 1, Inner(layout, key));
        }
        m_Text += inlined ? "" : "\n" + std::string(2 * depth, ' ');
        m_Text += value.is_object() ? '}' : ']';
    }

    std::string Take() { return std::move(m_Text); }

private:
    /// An item of an array has its index for a key, which names no list.
    Layout Inner(Layout layout, const std::string& key) const {
        // Below a named list the layout narrows once, from ItemsInline to Inline, and stays there
        // for all that is nested deeper.
        if (layout != Layout::Block) {
            return Layout::Inline;
        }
        return std::ranges::count(m_InlineLists, key) ? Layout::ItemsInline : Layout::Block;
    }

    std::span<const std::string_view> m_InlineLists;
    std::string m_Text;
};

} // namespace

std::string AssetText(std::string_view before, std::string_view record, std::span<const std::string_view> keys,
                      std::span<const std::string_view> inlineLists) {
    Json asset = before.empty() ? Json::object() : Json::parse(before);
    const Json fields = Json::parse(record);
    for (const std::string_view key : keys) {
        // Throws when the record lacks the key, so a missing field cannot pass unnoticed.
        Json value = fields.at(key);
        WriteColorsAsText(value);
        // A key that the asset has keeps its place; a new one goes to the end.
        asset[std::string(key)] = std::move(value);
    }
    Printer printer(inlineLists);
    printer.Print(asset, 0, Layout::Block);
    return printer.Take() + '\n';
}

} // namespace Orvane::Sheets
