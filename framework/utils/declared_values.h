#pragma once
// The values that an enumeration declares, found at compile time from how the compiler spells them.

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace EnumDetail {

inline constexpr int LOWEST = -8;
inline constexpr int COUNT = 72;

/// The signature ends in "VALUE = Kind::Name]" for a declared value, and in "VALUE = (Kind)7]" for any other.
template <auto VALUE>
constexpr bool IsDeclared() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    return signature[signature.find_last_of(":)")] == ':';
}

} // namespace EnumDetail

/// In ascending order. T is an `enum class` whose values lie from -8 to 63.
template <class T>
std::vector<T> DeclaredValues() {
    std::vector<T> values;
    [&]<int... INDEX>(std::integer_sequence<int, INDEX...>) {
        using namespace EnumDetail;
        ((IsDeclared<static_cast<T>(LOWEST + INDEX)>() ? values.push_back(static_cast<T>(LOWEST + INDEX)) : void()),
         ...);
    }(std::make_integer_sequence<int, EnumDetail::COUNT>());
    return values;
}
