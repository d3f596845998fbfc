#pragma once
// Small helpers for colours, graphics, layers and numbers written as text.

#include "engine/engine.h"

namespace PorthavenGames::Utils {

class PorthavenUtils {
public:
    /// An inactive child is given the layer, but what lies below it is not.
    static void SetGameLayerRecursive(Object& object, int layer);

    static Color NewColorWithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    static Color SetColor(Color toChange, Color color, bool keepAlpha) {
        return keepAlpha ? color.WithAlpha(toChange.a) : color;
    }
    static Image& SetColor(Image& image, Color color, bool keepAlpha);
    static Image& SetAlpha(Image& image, float alpha);
    /// The opaque colour of the same hue and saturation; `brightness` may exceed 1.
    static Color SetBrightness(Color color, float brightness);

    /// Logs an error and gives 0 for no text, and -1 for text that is not a number.
    static int ToInt(std::string_view text);

    static void AssignSelected(Object& object, MaterialPtr material);
    /// The active images at and below the object.
    static void SetAllUnmaskable(Object& object);
    /// All images at and below the object, active or not.
    static void SetAllMaskable(Object& object);

    /// The point in the camera's viewport, plus the camera's own position.
    static Vec2 WorldToViewTrasnfromation(const Camera& camera, Vec2 point) {
        return camera.WorldToViewport(point) + camera.Owner().Position();
    }
};

class TextMeshProExtensions {
public:
    static Text& SetColor(Text& text, Color color, bool preserveAlpha);
};

/// Orders words first, without regard to case, and then whole numbers by value: "Infinite_1", "t", "0", "2", "10".
class SemiNumericComparer {
public:
    static bool IsNumeric(std::string_view text);
    /// -1, 0 or 1.
    static int Compare(std::string_view a, std::string_view b);

    /// What a text is ordered by: keys compare as their texts do, so a long list is sorted by keys made once.
    struct Key {
        std::optional<int> Number;
        std::string Word; ///< lowered, and empty for a number
        auto operator<=>(const Key&) const = default;
    };
    static Key KeyOf(std::string_view text);

    /// For the standard sorts and containers.
    bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
};

} // namespace PorthavenGames::Utils
