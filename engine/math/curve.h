#pragma once
// Values over time: the named eases, keyed curves and colour gradients.

#include "engine/math/color.h"

#include <initializer_list>
#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    Step, ///< holds the start and jumps at the very end
};

/// Shapes `t` in [0, 1]. Every ease maps 0 to 0 and 1 to 1 exactly.
float Eased(Ease ease, float t);

/// A number keyed over time; level before the first key and after the last, and 0 with no keys.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        Engine::Ease Ease = Ease::Linear; ///< of the stretch that ends at this key
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Keys(keys) {}
    static Curve Constant(float value) { return {Key{0, value}}; }

    float Evaluate(float time) const;

    std::vector<Key> Keys; ///< in order of time
};

/// A colour keyed over [0, 1], with its alpha keyed apart. Keys may stand in any order; with none it is white.
struct Gradient {
    struct ColorKey {
        Engine::Color Color;
        float Time = 0;
    };
    struct AlphaKey {
        float Alpha = 1;
        float Time = 0;
    };

    static Gradient Between(Color start, Color end);

    Color Evaluate(float time) const;

    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;
};

} // namespace Engine
