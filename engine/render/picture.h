#pragma once
// What a sprite stands for: a picture from a file or from memory, a shape, or a camera's texture.

#include "engine/render/bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class RenderTexture;

/// Something that can be turned into pixels at any size.
class Picture {
public:
    /// Shared within the run. None for a missing or broken file, which is logged once.
    static std::shared_ptr<Picture> Load(const std::string& path);

    explicit Picture(std::string svg);
    explicit Picture(Bitmap pixels);

    Vec2 Size() const { return m_Size; }
    /// All zero unless the picture is nine-sliced.
    const Margins& Border() const { return m_Border; }
    /// Whether a scale above 1 brings out more detail.
    bool IsVector() const { return !m_Svg.empty(); }
    /// With premultiplied alpha; empty when the picture cannot be read. A vector picture may be stretched, with a
    /// scale of its own across and down; other pictures keep their shape, at the larger of the two.
    Bitmap Rasterise(Vec2 scale) const;
    /// At its own size, with straight alpha.
    const Bitmap& Pixels();

    /// Never used for another picture.
    const std::uint64_t Id;

private:
    std::string m_Svg;
    Bitmap m_Pixels;
    Vec2 m_Size;
    Margins m_Border;
};

struct SpriteSource {
    enum class Kind { Picture, Circle, Rounded, Glow, Texture };

    /// Reads the file on first use. None when that fails, and for the other kinds.
    Engine::Picture* Load();

    Kind Is = Kind::Picture;
    float Radius = 0;
    float Outline = 0;
    std::shared_ptr<Engine::Picture> Picture;
    std::shared_ptr<RenderTexture> Texture;
    std::string Path;
};

} // namespace Engine
