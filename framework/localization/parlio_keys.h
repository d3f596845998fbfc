/*
 * Gives the keys of the scene texts as constants, so that a misspelt name fails to compile instead
 * of failing a look-up at run time, and as one span for code that walks through them.
 */
#pragma once
// Made by the keys class creator: edit the keys, not this file.

#include <span>
#include <string_view>

namespace PorthavenFramework::Parlio {

// Each constant's value is its own name, and that string is what Parlio::GetLocal searches for:
// CONSENT_TITLE finds the text stored under "CONSENT_TITLE".
class ParlioKeys {
public:
    static constexpr std::string_view LANGUAGE_ID = "LANGUAGE_ID";
    static constexpr std::string_view LANGUAGE_UI = "LANGUAGE_UI";
    static constexpr std::string_view RATE_TITLE = "RATE_TITLE";
    static constexpr std::string_view RATE_MSG = "RATE_MSG";
    static constexpr std::string_view RATE_QUESTION = "RATE_QUESTION";
    static constexpr std::string_view RATE_LATER = "RATE_LATER";
    static constexpr std::string_view RATE_NO = "RATE_NO";
    static constexpr std::string_view CONSENT_TITLE = "CONSENT_TITLE";
    static constexpr std::string_view CONSENT_DESC = "CONSENT_DESC";
    static constexpr std::string_view CONSENT_TOGGLE_AD = "CONSENT_TOGGLE_AD";
    static constexpr std::string_view CONSENT_TOGGLE_PP = "CONSENT_TOGGLE_PP";
    static constexpr std::string_view CONSENT_ACCEPT = "CONSENT_ACCEPT";

private:
    // clang-format off
    static constexpr std::string_view allKeys[] = {
        "LANGUAGE_ID",
        "LANGUAGE_UI",
        "RATE_TITLE",
        "RATE_MSG",
        "RATE_QUESTION",
        "RATE_LATER",
        "RATE_NO",
        "CONSENT_TITLE",
        "CONSENT_DESC",
        "CONSENT_TOGGLE_AD",
        "CONSENT_TOGGLE_PP",
        "CONSENT_ACCEPT",
    };
    // clang-format on

public:
    // Views the private array above, which must be declared first and lives as long as the
    // program. The array repeats the constants in their order; a key added to only one of the two
    // still compiles.
    static constexpr std::span<const std::string_view> AllKeys{allKeys};
};

} // namespace PorthavenFramework::Parlio
