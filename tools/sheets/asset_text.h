#pragma once
// The text of an asset that an import rewrites: indented by two, colours as "#RRGGBB" ("#RRGGBBAA" when not opaque), a
// line at the end, so that a re-import that changes nothing changes no byte.

#include <span>
#include <string>
#include <string_view>

namespace Orvane::Sheets {

/// `before` with the fields `keys` taken from `record`, which is JSON as Json::Write gives it; its other fields stay
/// as they were. The items of a list under a key of `inlineLists` are written one to a line.
std::string AssetText(std::string_view before, std::string_view record, std::span<const std::string_view> keys,
                      std::span<const std::string_view> inlineLists = {});

} // namespace Orvane::Sheets
