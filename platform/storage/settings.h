#pragma once
// Keys, ids and addresses, by name. They come from settings.json, one object of name to text, and are never logged.

#include "platform/service.h"
#include "platform/text_table.h"

namespace Platform {

class Settings : public Service<Settings> {
public:
    explicit Settings(TextTable values = {}) : m_Values(std::move(values)) {}

    /// Empty when it is not set.
    std::string Get(std::string_view name) const {
        const auto found = m_Values.find(name);
        return found == m_Values.end() ? std::string() : found->second;
    }

private:
    TextTable m_Values;
};

} // namespace Platform
