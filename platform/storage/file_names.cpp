/*
 * Makes text into one file name: replaces the bytes that are not allowed, then masks the leading
 * dots, then cuts to length. The cut comes last because the first step can shorten the text.
 */
#include "platform/storage/file_names.h"

namespace Platform {
namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F.
bool IsWideControl(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

} // namespace

std::string PlainFileName(std::string_view text, std::size_t maxBytes) {
    std::string name;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (IsWideControl(text, at)) {
            name += '_';
            ++at;
        } else if (c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c))) {
            name += '_';
        } else {
            name += c;
        }
    }
    for (std::size_t at = 0; at < name.size() && name[at] == '.'; ++at) {
        name[at] = '_';
    }
    if (name.size() > maxBytes) {
        std::size_t end = maxBytes;
        // name[end] is the first byte cut off; if it continues a character, the cut moves back to
        // before that character. With 61 C3 A9 and a limit of 2, only 61 is left.
        while (end > 0 && IsContinuation(static_cast<unsigned char>(name[end]))) {
            --end;
        }
        name.resize(end);
    }
    return name.empty() ? "_" : name;
}

} // namespace Platform
