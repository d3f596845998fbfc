#pragma once
// A material is a way of shading with named properties. Graphics share one by holding the same pointer, and all
// follow when a property changes. Materials never break a batch.

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whatever the shader, text is multiplied by "_FaceColor", and a line is drawn only up to the fraction "_LineFill".
enum class Shader {
    Plain,
    Gradient,       ///< times a blend from "_ColorBot" to "_ColorTop" up the graphic itself
    ScreenGradient, ///< the same, up the screen
};

class Material final : public Tracked {
public:
    static constexpr std::string_view COLOR_TOP = "_ColorTop";
    static constexpr std::string_view COLOR_BOTTOM = "_ColorBot";
    static constexpr std::string_view FACE_COLOR = "_FaceColor";
    static constexpr std::string_view LINE_FILL = "_LineFill";

    explicit Material(Engine::Shader shader = Shader::Plain) : Shader(shader) {}

    static std::shared_ptr<Material> Make(Engine::Shader shader = Shader::Plain);
    static std::shared_ptr<Material> MakeGradient(Color top, Color bottom, Engine::Shader shader = Shader::Gradient);
    /// From a built-in shader's name: "Sprites/Default", "Sprites/Gradient" or "Sprites/ScreenGradient".
    static std::shared_ptr<Material> Make(std::string_view shaderName);

    bool Has(std::string_view name) const;
    // A property that was never set reads white, 0 or zero.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    /// Sets every property that both materials have to their blend; `t` may leave [0, 1].
    void Blend(const Material& from, const Material& to, float t);

    Engine::Shader Shader;

private:
    std::vector<std::pair<std::string, Vec4>> m_Properties;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
