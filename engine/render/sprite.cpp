/*
 * Makes sprites as handles on a shared source and answers questions about them without drawing.
 * The factories only fill in that source; a picture is loaded when its size or alpha is first
 * needed, and shapes are worked out by formula on a fixed square. Copies of a sprite point to the
 * same source.
 */
#include "engine/render/sprite.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"

namespace Engine {
namespace {

using Kind = SpriteSource::Kind;

/// Shapes have no size of their own; this is what they answer when asked for one.
constexpr float SHAPE_SIZE = 128;

std::shared_ptr<SpriteSource> Share(SpriteSource source) {
    return std::make_shared<SpriteSource>(std::move(source));
}

float ShapeAlpha(const SpriteSource& shape, Vec2 fromCentre) {
    constexpr float HALF = SHAPE_SIZE / 2;
    if (shape.Is == Kind::Glow) {
        return std::pow(Clamp01(1 - glm::dot(fromCentre, fromCentre) / (HALF * HALF)), 3.0f);
    }
    const float radius = shape.Is == Kind::Circle ? HALF : std::min(shape.Radius, HALF);
    const Vec2 corner = glm::abs(fromCentre) - (HALF - radius);
    // Depth is the distance inwards from the edge, negative outside. With a radius of 10, the
    // point (60, 0) gives a corner of (6, -54) and so a depth of 4, which an outline of 4 covers
    // and one of 3 does not.
    const float depth = radius - glm::length(glm::max(corner, 0.0f)) - std::min(std::max(corner.x, corner.y), 0.0f);
    return depth >= 0 && (shape.Outline <= 0 || depth <= shape.Outline) ? 1 : 0;
}

} // namespace

Sprite::Sprite(std::string_view path) : m_Source(path.empty() ? nullptr : Share({.Path = std::string(path)})) {}

Sprite Sprite::Circle(float outline) {
    return Sprite(Share({.Is = Kind::Circle, .Outline = outline}));
}

Sprite Sprite::Rounded(float radius, float outline) {
    return Sprite(Share({.Is = Kind::Rounded, .Radius = radius, .Outline = outline}));
}

Sprite Sprite::Glow() {
    return Sprite(Share({.Is = Kind::Glow}));
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    return Sprite(Share({.Picture = bitmap.IsEmpty() ? nullptr : std::make_shared<Picture>(std::move(bitmap))}));
}

Sprite Sprite::FromTexture(std::shared_ptr<RenderTexture> texture) {
    // A null texture becomes a picture without a path, because Size reads through the pointer of a
    // Texture source. The braces evaluate in order, so the test comes before the move.
    return Sprite(Share({.Is = texture ? Kind::Texture : Kind::Picture, .Texture = std::move(texture)}));
}

bool Sprite::operator==(const Sprite& other) const {
    if (!m_Source || !other.m_Source) {
        return m_Source == other.m_Source;
    }
    const SpriteSource& a = *m_Source;
    const SpriteSource& b = *other.m_Source;
    // Of two sprites that name one file, only one may have read it yet.
    const bool samePicture = a.Path == b.Path && (!a.Path.empty() || a.Picture == b.Picture);
    return samePicture && a.Is == b.Is && a.Radius == b.Radius && a.Outline == b.Outline && a.Texture == b.Texture;
}

const std::string& Sprite::Path() const {
    // Static because a reference to it is returned.
    static const std::string NONE;
    return m_Source ? m_Source->Path : NONE;
}

Vec2 Sprite::Size() const {
    if (!m_Source) {
        return {};
    }
    if (m_Source->Is == Kind::Picture) {
        const Picture* picture = m_Source->Load();
        return picture ? picture->Size() : Vec2();
    }
    return m_Source->Is == Kind::Texture ? Vec2(m_Source->Texture->Size) : Vec2(SHAPE_SIZE);
}

float Sprite::AlphaAt(int x, int y) const {
    if (!m_Source || m_Source->Is == Kind::Texture) {
        return 1;
    }
    if (m_Source->Is != Kind::Picture) {
        return ShapeAlpha(*m_Source, Vec2(x, y) + 0.5f - SHAPE_SIZE / 2);
    }
    Picture* picture = m_Source->Load();
    // Bitmap rows run from the top while y counts from the bottom: in a height of 10, y = 0 reads
    // row 9. Shapes need no such flip, being symmetrical.
    return picture ? picture->Pixels().At(x, picture->Pixels().Height - 1 - y).a : 0;
}

} // namespace Engine
