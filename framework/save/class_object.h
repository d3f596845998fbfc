#pragma once
// Whole records by their list of fields: deep copies, comparison, and JSON text.

#include "engine/engine.h"

#include <stdexcept>

namespace SerializableDetail {

template <class T>
inline constexpr bool IS_SERIALIZABLE =
    !std::is_class_v<T> || requires(T& record, Archive& archive) { record.Fields(archive); };
template <>
inline constexpr bool IS_SERIALIZABLE<std::string> = true;
template <class T>
inline constexpr bool IS_SERIALIZABLE<std::vector<T>> = IS_SERIALIZABLE<T>;
template <class T>
inline constexpr bool IS_SERIALIZABLE<std::optional<T>> = IS_SERIALIZABLE<T>;
template <class T>
inline constexpr bool IS_SERIALIZABLE<std::shared_ptr<T>> = IS_SERIALIZABLE<T>;
template <class T>
inline constexpr bool IS_SERIALIZABLE<std::map<std::string, T>> = IS_SERIALIZABLE<T>;

} // namespace SerializableDetail

class ClassObject {
public:
    /// The copy shares nothing with the source, not even what that holds by pointer.
    template <class T>
    static T Clone([[maybe_unused]] const T& source) {
        if constexpr (SerializableDetail::IS_SERIALIZABLE<T>) {
            return Json::Read<T>(ToBinary(source));
        } else {
            throw std::invalid_argument("The type must be serializable. Argument: source");
        }
    }

    /// Whether every field is equal, the order of lists included.
    template <class T>
    static bool Compare(const T& a, const T& b) {
        return ToBinary(a) == ToBinary(b);
    }

    template <class T>
    static std::string ToBinary(const T& obj) {
        return Json::Write(obj);
    }
};

class JsonSerializationAPI {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        return Json::Write(value);
    }

    /// Throws JsonError.
    template <class T>
    static T Deserialize(std::string_view text) {
        return Json::Read<T>(text);
    }
};
