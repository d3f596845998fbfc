#pragma once
// The outer form of a stored save: a version tag, then every UTF-16 unit shifted by a little. It has no key, and only
// keeps the text from being read at a glance.
//
// Texts go in and come out as UTF-8. Shifting can leave half of a surrogate pair alone, which is then written as if it
// were a character so that it survives the way back; ASCII text never comes to that.

#include <string>
#include <string_view>

class StringEncrypt {
public:
    enum class OffsetMode { Encrypt = 0, Decrypt = 1 };

    static constexpr std::string_view VERSION_CODE = "2.0";

    static std::string Encrypt(std::string_view data);
    /// Text without the tag is read in the form that came before it. Never fails, whatever the bytes.
    static std::string Decrypt(std::string_view data);
};
