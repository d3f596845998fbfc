#pragma once
// The bytes of a preferences file. Keys and values carry their length, so they may hold anything, and the last line
// is a checksum of the rest, so damage anywhere is noticed:
//
//     preferences 1
//     i 7:session 2:12
//     s 8:Language 2:pt
//     check 0123456789abcdef

#include "platform/storage/preferences.h"

namespace Platform::PreferenceFormat {

std::string Encode(const PreferenceTable& table);
/// None when the bytes are damaged.
std::optional<PreferenceTable> Decode(std::string_view bytes);
/// The last line of a file whose other lines are `body`.
std::string CheckLine(std::string_view body);

} // namespace Platform::PreferenceFormat
