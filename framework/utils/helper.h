#pragma once
// General helpers of the game: stepping through enumerations, the clear-path walk, layers and scales.

#include "engine/engine.h"
#include "framework/utils/declared_values.h"

#include <stdexcept>

namespace Orvane::Utils {

/// A listener, and the pointer event that it is meant for.
struct EventTriggerEntry {
    using Type = Event<const PointerEvent&> PointerTarget::*;
    using Listener = std::function<void(const PointerEvent&)>;

    Subscription AttachTo(PointerTarget& target) const { return (target.*EventType).Add(&target, Callback); }

    Type EventType;
    Listener Callback;
};

class Helper {
public:
    /// The declared value after this one, wrapping round. Values are ordered as unsigned, so -1 comes last.
    template <class T>
    static T Next(T value) {
        return Step(value, false);
    }
    template <class T>
    static T Previous(T value) {
        return Step(value, true);
    }

    /// Whether, at every step from `from` up to but not including `to`, the topmost image that the pointer would
    /// find and that is opaque there has the tag. A point with no such image passes.
    static bool DetectObjectTo(Vec2 from, Vec2 to, std::string_view objectTag, float stepSize);

    /// On the root and all below it, active or not.
    static void ChangeLayer(Object& root, std::string_view layerName);
    /// The scale that gives the object that world scale under its present parents.
    static Vec2 GetLocalScale(Object& object, Vec2 worldScale);
    static EventTriggerEntry GetEventTrigger(EventTriggerEntry::Type eventType, EventTriggerEntry::Listener listener) {
        return {eventType, std::move(listener)};
    }

    static void SetLeft(Object& rect, float left);
    static void SetRight(Object& rect, float right);
    static void SetTop(Object& rect, float top);
    static void SetBottom(Object& rect, float bottom);

    template <class Vector>
    static Vector Abs(Vector vector) {
        return glm::abs(vector);
    }
    static float RoundToClosestMultiple(float value, float multiple) { return std::rint(value / multiple) * multiple; }
    /// Without any match of the regular expression.
    static std::string StripText(const std::string& input, const std::string& pattern);

    /// Cuts a flat list into `height` rows.
    template <class T>
    static std::vector<std::vector<T>> Get2DArray(const std::vector<T>& input, int height, int width) {
        std::vector<std::vector<T>> rows(height);
        for (int i = 0; i < height * width; ++i) {
            rows[i / width].push_back(input.at(i));
        }
        return rows;
    }

private:
    template <class T>
    static T Step(T value, bool backwards) {
        if constexpr (std::is_enum_v<T>) {
            std::vector<T> values = DeclaredValues<T>();
            std::ranges::sort(values, {}, [](T item) { return static_cast<std::uint32_t>(item); });
            if (backwards) {
                std::ranges::reverse(values);
            }
            const auto found = std::ranges::find(values, value);
            return values.end() - found > 1 ? found[1] : values.at(0);
        } else {
            throw std::invalid_argument(fmt::format("Argument {0} is not an Enum", TypeName(typeid(T))));
        }
    }
};

} // namespace Orvane::Utils
