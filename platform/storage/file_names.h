#pragma once
// Names that come from outside (an event's title, say) made into one plain file name, which cannot reach outside the
// folder it is joined to.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// Well within any file system's bound on one name, in bytes.
inline constexpr std::size_t MAX_FILE_NAME = 96;

/// Separators and control characters become underscores, and so does a leading dot, which would hide the file or make
/// "." and ".."; a long name is cut at a character's boundary, and an empty one becomes "_".
std::string PlainFileName(std::string_view text, std::size_t maxBytes = MAX_FILE_NAME);

} // namespace Platform
