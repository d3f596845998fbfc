#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

namespace PorthavenGames::Utils::Structures {

/// A pair that cannot be changed. A part that may be absent is a std::optional.
template <class T1, class T2>
class Tuple {
public:
    Tuple(T1 first, T2 second) : m_First(std::move(first)), m_Second(std::move(second)) {}

    const T1& first() const { return m_First; }
    const T2& second() const { return m_Second; }

    /// "(first, second)"; an absent part is left blank.
    std::string ToString() const { return fmt::format("({}, {})", TextOf(m_First), TextOf(m_Second)); }
    bool operator==(const Tuple&) const = default;

private:
    template <class T>
    static std::string TextOf(const T& part) {
        return fmt::to_string(part);
    }
    template <class T>
    static std::string TextOf(const std::optional<T>& part) {
        return part ? TextOf(*part) : "";
    }

    T1 m_First;
    T2 m_Second;
};

} // namespace PorthavenGames::Utils::Structures
