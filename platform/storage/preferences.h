#pragma once
// The key-value preferences store. A key holds one integer, float or text; one that is absent, or holds another kind,
// reads as 0 or as empty text. Changes reach storage with the next Flush, and when the run is suspended or ends.

#include "platform/service.h"

#include <variant>

namespace Platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

/// By itself it keeps its values in memory only.
class Preferences : public Service<Preferences> {
public:
    bool HasKey(std::string_view key) const { return m_Table.contains(key); }
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    void Set(std::string_view key, PreferenceValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands the store to storage, unless storage already holds just this. A failure is logged, and the next flush
    /// makes it good.
    void Flush();

protected:
    /// Throws when it fails at once; a failure found later is told to NotStored.
    virtual void Store() {}
    void NotStored(std::string_view reason);

    PreferenceTable m_Table;
    bool m_Unstored = false;
};

} // namespace Platform
