#pragma once
// Small settings that live outside the save records. Every change but DeleteAll is on storage when the call returns.
// An absent key reads as 0, false or empty text.

#include <string>
#include <string_view>

class PhPlayerPrefs {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key) { return GetInt(key) != 0; }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

namespace PorthavenFramework::Core {

inline constexpr std::string_view ModuleName = "Core";
inline constexpr std::string_view Version = "1.0.6";

/// The preference keys of the framework's core.
namespace RuntimeConstants {

inline constexpr std::string_view ConsentAsked = "consent_asked";
inline constexpr std::string_view AdvertisingConsent = "advertising_consent";
inline constexpr std::string_view PlayerRating = "player_rating";
inline constexpr std::string_view LastRatingRequestLevel = "last_rating_request_level";
inline constexpr std::string_view TotalRequests = "total_requests";
inline constexpr std::string_view LastAdShowLevel = "last_ad_show_level";

} // namespace RuntimeConstants
} // namespace PorthavenFramework::Core
