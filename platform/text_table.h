#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads one JSON object of name to text. Any other value stands for its own JSON, and null for no entry.
/// Throws JsonError, whose message never quotes the text: it may hold secrets.
TextTable ParseTextTable(std::string_view json);

} // namespace Platform
