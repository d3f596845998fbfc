/*
 * Turns a JSON object into a flat table of text: parse, check shape and depth, then copy the
 * entries. The library's parse errors are replaced by ones that give at most a byte position.
 */
#include "platform/text_table.h"

#include "engine/engine.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

/// Printing a value recurses, so its depth is what bounds the stack.
constexpr int MAX_DEPTH = 64;

// The outermost container uses up one level, so with a depth of 64 the 64th nested container
// passes and a 65th, even an empty one, is refused. The recursion ends there too.
bool IsDeeperThan(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) {
        return false;
    }
    return depth == 0 || std::any_of(value.begin(), value.end(),
                                     [depth](const nlohmann::json& item) { return IsDeeperThan(item, depth - 1); });
}

nlohmann::json Parse(std::string_view json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(fmt::format("not valid JSON at byte {0}", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw JsonError("a number is too large");
    }
}

} // namespace

TextTable ParseTextTable(std::string_view json) {
    const nlohmann::json document = Parse(json);
    if (!document.is_object()) {
        throw JsonError("not a JSON object");
    }
    if (IsDeeperThan(document, MAX_DEPTH)) {
        throw JsonError("nested too deeply");
    }
    TextTable table;
    for (const auto& entry : document.items()) {
        const nlohmann::json& value = entry.value();
        if (!value.is_null()) {
            // Text is stored without its quotes; the number 5 becomes "5".
            table[entry.key()] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return table;
}

} // namespace Platform
