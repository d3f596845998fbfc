#pragma once
// A sprite names a picture. It is a cheap value, and nothing is rasterised until it is drawn; vector pictures are
// rasterised for the size at which they appear in the window, and packed into atlases.

#include "engine/math/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct Bitmap;
class RenderTexture;
struct SpriteSource;

class Sprite {
public:
    /// No picture: an Image without one is a plain rectangle.
    Sprite() = default;
    /// "<content>/pictures/<path>.svg" or ".png". A missing picture is logged once and draws nothing.
    /// An SVG whose root has `data-border="left bottom right top"` is drawn nine-sliced.
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}

    // White shapes that are sharp at any size. Measures are in the image's own units; an outline of 0 fills.
    static Sprite Circle(float outline = 0);
    static Sprite Rounded(float radius, float outline = 0);
    /// A round light that fades from its centre to nothing at its edge.
    static Sprite Glow();

    static Sprite FromBitmap(Bitmap bitmap);
    /// Shows whatever a camera last drew into the texture.
    static Sprite FromTexture(std::shared_ptr<RenderTexture> texture);

    explicit operator bool() const { return m_Source != nullptr; }
    bool operator==(const Sprite& other) const;

    const std::string& Path() const;
    /// The size that the picture was drawn at, in pixels.
    Vec2 Size() const;
    /// The alpha of one of those pixels, counted from the bottom-left corner.
    float AlphaAt(int x, int y) const;

    SpriteSource* Source() const { return m_Source.get(); }

private:
    explicit Sprite(std::shared_ptr<SpriteSource> source) : m_Source(std::move(source)) {}

    std::shared_ptr<SpriteSource> m_Source;
};

} // namespace Engine
