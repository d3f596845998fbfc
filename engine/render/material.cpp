/*
 * Stores a material's named properties as four-part vectors in a short list that is searched from
 * the front. Colours and single numbers are converted on the way in and out, so all setters end in
 * SetVector, and a name holds one value whichever setter wrote it.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine {
namespace {

// The pointer leads into the list and holds only until a property is added. It is const when the
// list is.
auto FindProperty(auto& properties, std::string_view name) {
    const auto found = std::ranges::find_if(properties, [&](const auto& property) { return property.first == name; });
    return found == properties.end() ? nullptr : &found->second;
}

} // namespace

MaterialPtr Material::Make(Engine::Shader shader) {
    return std::make_shared<Material>(shader);
}

MaterialPtr Material::MakeGradient(Color top, Color bottom, Engine::Shader shader) {
    MaterialPtr material = Make(shader);
    material->SetColor(COLOR_TOP, top);
    material->SetColor(COLOR_BOTTOM, bottom);
    return material;
}

MaterialPtr Material::Make(std::string_view shaderName) {
    if (shaderName == "Sprites/Gradient") {
        // White at both ends leaves the graphic's colours unchanged until the properties are set.
        return MakeGradient(Color::WHITE, Color::WHITE);
    }
    if (shaderName == "Sprites/ScreenGradient") {
        return MakeGradient(Color::WHITE, Color::WHITE, Shader::ScreenGradient);
    }
    if (shaderName != "Sprites/Default") {
        Log::Warning("There is no shader \"{}\"; using the plain one", shaderName);
    }
    return Make();
}

bool Material::Has(std::string_view name) const {
    return FindProperty(m_Properties, name) != nullptr;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4* value = FindProperty(m_Properties, name);
    return value ? Color{value->x, value->y, value->z, value->w} : Color::WHITE;
}

void Material::SetColor(std::string_view name, Color color) {
    SetVector(name, {color.r, color.g, color.b, color.a});
}

float Material::GetFloat(std::string_view name) const {
    // A number lies in x, so reading a colour this way gives its red.
    return GetVector(name).x;
}

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, {value, 0, 0, 0});
}

Vec4 Material::GetVector(std::string_view name) const {
    const Vec4* value = FindProperty(m_Properties, name);
    return value ? *value : Vec4();
}

// Adding a property copies its name, so the caller's text need not last.
void Material::SetVector(std::string_view name, Vec4 value) {
    if (Vec4* property = FindProperty(m_Properties, name)) {
        *property = value;
    } else {
        m_Properties.emplace_back(name, value);
    }
}

// Properties that only one of them has are left alone. Blending 0 and 8 at 0.25 gives 2. This
// material may itself be `from` or `to`: the names set are then present already, so the list being
// walked does not grow.
void Material::Blend(const Material& from, const Material& to, float t) {
    for (const auto& [name, start] : from.m_Properties) {
        if (const Vec4* end = FindProperty(to.m_Properties, name)) {
            SetVector(name, Mix(start, *end, t));
        }
    }
}

} // namespace Engine
