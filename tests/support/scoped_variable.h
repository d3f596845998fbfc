/*
 * Keeps its own copy of a variable's earlier value and sets the new one; on destruction it puts
 * the old value back, or unsets the variable if there was none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_Name(name) {
        if (const char* before = std::getenv(name)) {
            m_Before = before;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { m_Before ? setenv(m_Name, m_Before->c_str(), 1) : unsetenv(m_Name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive this object, as a literal does.
    const char* m_Name;
    std::optional<std::string> m_Before;
};
