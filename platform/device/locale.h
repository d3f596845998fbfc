#pragma once

#include "platform/service.h"

namespace Platform {

/// The device's language and region. The stand-in is American English.
class Locale : public Service<Locale> {
public:
    explicit Locale(std::string language = "en", std::string country = "US")
        : Language(std::move(language)), Country(std::move(country)) {}

    /// What the desktop is set to; English when it does not say.
    static Locale OfDesktop();

    /// "pt_BR", or just "pt" when there is no country.
    std::string Id() const { return Country.empty() ? Language : Language + "_" + Country; }

    /// The local date, in the order that the country writes it.
    std::string ShortDate(WallTime time) const;

    std::string Language;
    std::string Country; ///< may be empty
};

} // namespace Platform
