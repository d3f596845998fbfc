#pragma once
// A record lists its fields once, and that list serves writing, reading and overwriting it as JSON:
//
//     struct PowerUpData {
//         PowerUpType Type = PowerUpType::Overload;
//         int Inventory = 0;
//         RECORD_FIELDS(Type, Inventory)
//     };
//
// A field is a bool, number, enumeration (by number), text, vector, Color, another record, or a std::vector,
// std::optional, std::shared_ptr or text-keyed std::map of those. When keys differ from the members' names, or a base
// has fields too, write `void Fields(Archive& archive)` out and call `archive("key", member)` for each.

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#define RECORD_FIELDS(...)                                                                                             \
    void Fields(::Engine::Archive& archive) {                                                                          \
        archive.Named(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

namespace Engine {

/// Text that is not JSON, is nested too deeply, or has a value of the wrong type. The message says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks a record's fields, to write them or to read them.
class Archive {
public:
    virtual ~Archive() = default;

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (EnterField(key)) {
            Visit(field);
            Leave();
        }
    }

    /// `keys` is a comma-separated list, one key for each field.
    template <class... T>
    void Named(std::string_view keys, T&... fields) {
        ((*this)(TakeKey(keys), fields), ...);
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            VisitInteger<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            VisitInteger<T>(value);
        } else if constexpr (requires { Value(value); }) {
            Value(value);
        } else if (BeginRecord()) {
            value.Fields(*this);
        }
    }
    template <class T>
    void Visit(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (IsReading()) {
            list.clear();
            list.resize(size);
        }
        for (std::size_t i = 0; i < size; ++i) {
            EnterItem(i);
            VisitItem(list, i);
            Leave();
        }
    }
    template <class T>
    void Visit(std::map<std::string, T>& map) {
        if (!BeginRecord()) {
            return;
        }
        if (IsReading()) {
            map.clear();
            for (const std::string& key : Keys()) {
                map[key];
            }
        }
        for (auto& [key, value] : map) {
            (*this)(key, value);
        }
    }
    template <class T>
    void Visit(std::optional<T>& optional) {
        VisitNullable(optional, [] { return T(); });
    }
    template <class T>
    void Visit(std::shared_ptr<T>& pointer) {
        VisitNullable(pointer, [] { return std::make_shared<T>(); });
    }
    void Visit(Vec2& vector);
    void Visit(Vec3& vector);
    void Visit(Vec4& vector);
    void Visit(Int2& vector);
    /// Written as {r, g, b, a}; "#RRGGBB" and "#RRGGBBAA" are read too.
    void Visit(Color& color);

    virtual bool IsReading() const = 0;

protected:
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
    /// False for a null, which leaves the record as it is.
    virtual bool BeginRecord() = 0;
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    /// Whether a value that may be absent is there.
    virtual bool Present(bool held) = 0;
    virtual bool IsText() const = 0;
    virtual void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;

private:
    static std::string_view TakeKey(std::string_view& keys);

    template <class Number, class T>
    void VisitInteger(T& value) {
        static_assert(sizeof(Number) < sizeof(std::int64_t) || std::is_signed_v<Number>);
        auto wide = static_cast<std::int64_t>(value);
        Integer(wide, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max());
        if (IsReading()) {
            value = static_cast<T>(wide);
        }
    }
    template <class T>
    void VisitItem(std::vector<T>& list, std::size_t index) {
        Visit(list[index]);
    }
    void VisitItem(std::vector<bool>& list, std::size_t index);
    template <class Holder, class Make>
    void VisitNullable(Holder& holder, Make make) {
        if (!Present(static_cast<bool>(holder))) {
            holder = {};
            return;
        }
        if (!holder) {
            holder = make();
        }
        Visit(*holder);
    }
};

namespace Json {

enum class Layout { Compact, Indented };

std::string WriteWith(const std::function<void(Archive&)>& visit, Layout layout);
void ReadWith(std::string_view text, const std::function<void(Archive&)>& visit);

/// Fields come in their listed order. Compact text is pure ASCII; indented text, for people, is UTF-8.
template <class T>
std::string Write(const T& value, Layout layout = Layout::Compact) {
    return WriteWith([&](Archive& archive) { archive.Visit(const_cast<T&>(value)); }, layout);
}

/// Fields that the text lacks keep their defaults, and keys that the record lacks are ignored. Throws JsonError.
template <class T>
T Read(std::string_view text) {
    T value{};
    ReadWith(text, [&](Archive& archive) { archive.Visit(value); });
    return value;
}

/// Replaces the fields that the text has; a list is replaced whole. Throws JsonError, and then has changed nothing.
template <class T>
void Overwrite(std::string_view text, T& value) {
    Read<T>(text);
    ReadWith(text, [&](Archive& archive) { archive.Visit(value); });
}

} // namespace Json
} // namespace Engine
