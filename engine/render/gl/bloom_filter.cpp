#include "engine/render/gl/bloom_filter.h"

#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

/// Fixed, so that the glow reaches as far in a small window as in a large one.
constexpr int BLUR_HEIGHT = 260;

void Filter(const Program& program, Vec4 setting, const Surface& from, Surface& to) {
    to.BindAsTarget();
    from.BindAsTexture();
    program.Use();
    glUniform4fv(program.Uniform("u_Setting"), 1, &setting.x);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

BloomFilter::BloomFilter()
    : m_Extract(Shaders::COVER_VERTEX, {Shaders::BLOOM_COMMON, Shaders::BLOOM_EXTRACT}),
      m_Blur(Shaders::COVER_VERTEX, {Shaders::BLOOM_COMMON, Shaders::BLOOM_BLUR}),
      m_Add(Shaders::COVER_VERTEX, {Shaders::BLOOM_COMMON, Shaders::BLOOM_ADD}) {}

void BloomFilter::Apply(Surface& frame, const BloomSettings& settings) {
    const Int2 size(std::max(BLUR_HEIGHT * frame.Size.x / frame.Size.y, 1), BLUR_HEIGHT);
    if (!m_Bright || m_Bright->Size != size) {
        m_Bright.emplace(size);
        m_HalfBlurred.emplace(size);
    }
    const Vec2 texel = 1.0f / Vec2(size);
    const Color tint = settings.Tint * settings.Intensity;

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    Filter(m_Extract, {texel / 4.0f, settings.Threshold, 0}, frame, *m_Bright);
    Filter(m_Blur, {texel.x, 0, 0, 0}, *m_Bright, *m_HalfBlurred);
    Filter(m_Blur, {0, texel.y, 0, 0}, *m_HalfBlurred, *m_Bright);
    glEnable(GL_BLEND);
    // Added only as far as there is room, so that bright things keep their hue instead of burning out.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    Filter(m_Add, {tint.r, tint.g, tint.b, 0}, *m_Bright, frame);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Engine::Gl
