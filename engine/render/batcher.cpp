#include "engine/render/batcher.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/graphic.h"
#include "engine/render/mesh_writer.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace Engine {
namespace {

/// Anything fainter would not change a pixel.
constexpr float MIN_ALPHA = 0.5f / 255;

Affine ViewToPixels(const Rect& view, Vec2 size) {
    const Vec2 scale = size / view.Size();
    return {{scale.x, 0}, {0, scale.y}, -view.Min * scale};
}

std::optional<BloomSettings> CurrentBloom() {
    const Bloom* bloom = Bloom::Current();
    if (!bloom || *Application::QualityLevel == 0 || bloom->Intensity <= 0) {
        return std::nullopt;
    }
    return BloomSettings{bloom->Tint, bloom->Threshold, bloom->Intensity};
}

ClipRegion Narrowed(ClipRegion clip, const Mask& mask, const Affine& worldToPixels) {
    const Affine toPixels = worldToPixels * mask.Owner().LocalToWorld();
    const Rect rect = mask.Owner().LocalRect();
    const Rect bounds = toPixels.Bounds(rect);
    clip.Bounds = {glm::max(clip.Bounds.Min, bounds.Min), glm::min(clip.Bounds.Max, bounds.Max)};
    const bool upright = toPixels.X.y == 0 && toPixels.Y.x == 0;
    if (upright && mask.CornerRadius <= 0 && mask.Softness == Vec2()) {
        return clip;
    }
    const Vec2 scale(glm::length(toPixels.X), glm::length(toPixels.Y));
    const Vec2 half = rect.Size() * scale / 2.0f;
    std::shift_right(clip.Shapes.begin(), clip.Shapes.end(), 1);
    clip.Shapes[0] = {.FromPixels = Affine::From(-rect.Centre() * scale, 0, scale) * toPixels.Inverse(),
                      .HalfSize = half,
                      .CornerRadius = std::min({mask.CornerRadius * std::min(scale.x, scale.y), half.x, half.y}),
                      .Softness = mask.Softness * scale};
    clip.ShapeCount = std::min(clip.ShapeCount + 1, ClipRegion::MAX_SHAPES);
    return clip;
}

} // namespace

const DrawList& Batcher::Build(Int2 screenSize) {
    m_List.Reset(screenSize);
    m_Pictures.BeginFrame();
    m_Items.clear();
    m_Masks.clear();
    for (const Object* root : Scenes::Roots()) {
        Gather(*root, {});
    }
    const auto sortKey = [](const Item& item) { return item.From.Showing.Sort; };
    if (!std::ranges::is_sorted(m_Items, {}, sortKey)) {
        std::ranges::stable_sort(m_Items, {}, sortKey);
    }

    m_Order.Clear();
    MeshWriter mesh(m_List, m_Order, m_Pictures, screenSize.y / Screen::Size().y);
    const std::vector<Camera*> cameras = Camera::All();
    mesh.BeginPass({.Clear = Color::BLACK}, screenSize, {});
    for (const Camera* camera : cameras) {
        if (!camera->Target) {
            WriteCamera(mesh, *camera, {});
        }
    }
    WritePass(mesh, nullptr, {.Bloom = m_List.Calls.empty() ? std::nullopt : CurrentBloom()});

    // Textures are written last, when it is known which of them are on show, and are then moved to the front.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const std::shared_ptr<RenderTexture>& target = (*camera)->Target;
        if (target && m_Pictures.IsWanted(target)) {
            const bool isFirst = std::none_of(camera + 1, cameras.rend(),
                                              [&](const Camera* earlier) { return earlier->Target == target; });
            WriteCamera(mesh, **camera,
                        {.Target = &m_Pictures.Find(target, mesh.ScreenScale),
                         .Clear = isFirst ? std::optional(Color::CLEAR) : std::nullopt});
            std::ranges::rotate(m_List.Passes, m_List.Passes.end() - 1);
        }
    }
    m_Order.Finish(m_List);
    return m_List;
}

void Batcher::Gather(const Object& object, Inherited inherited) {
    const Object::Parts& parts = object.Visuals;
    if (parts.Group) {
        inherited.Alpha *= Clamp01(parts.Group->Alpha);
    }
    if (inherited.Alpha < MIN_ALPHA || !inherited.Showing.Enter(object)) {
        return;
    }
    if (parts.Graphic && parts.Graphic->Color.a * inherited.Alpha >= MIN_ALPHA) {
        m_Items.push_back({parts.Graphic, inherited});
    }
    if (parts.Mask) {
        m_Masks.push_back({parts.Mask, inherited.Mask});
        inherited.Mask = static_cast<int>(m_Masks.size()) - 1;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Gather(object.ChildAt(i), inherited);
    }
}

void Batcher::WriteCamera(MeshWriter& mesh, const Camera& camera, RenderPass pass) {
    if (const std::optional<Color>& background = camera.Background) {
        pass.Clear = (*background * background->a).WithAlpha(background->a);
    }
    WritePass(mesh, &camera, pass);
}

void Batcher::WritePass(MeshWriter& mesh, const Camera* camera, const RenderPass& pass) {
    const Vec2 size = pass.Target ? pass.Target->Size : m_List.ScreenSize;
    const Affine worldToPixels = ViewToPixels(camera ? camera->ViewRect() : Rect{{0, 0}, Screen::Size()}, size);
    mesh.BeginPass(pass, size, worldToPixels);
    m_MaskClips.assign(m_Masks.size() + 1, NONE);
    m_MaskClips.front() = static_cast<int>(m_List.Clips.size());
    m_List.Clips.push_back({.Bounds = {{0, 0}, size}});

    for (const Item& item : m_Items) {
        Graphic& graphic = *item.Graphic;
        const Showing& showing = item.From.Showing;
        if (camera ? showing.IsSeenBy(*camera, graphic.Owner()) : showing.IsOverlay()) {
            const int clip = ClipOf(graphic.Maskable ? item.From.Mask : NONE, worldToPixels);
            Guarded("drawing a graphic", [&] { mesh.Write(graphic, item.From.Alpha, clip); });
        }
    }
}

int Batcher::ClipOf(int mask, const Affine& worldToPixels) {
    int& clip = m_MaskClips[mask + 1];
    if (clip == NONE) {
        const int outer = ClipOf(m_Masks[mask].Outer, worldToPixels);
        clip = static_cast<int>(m_List.Clips.size());
        m_List.Clips.push_back(Narrowed(m_List.Clips[outer], *m_Masks[mask].Mask, worldToPixels));
    }
    return clip;
}

} // namespace Engine
