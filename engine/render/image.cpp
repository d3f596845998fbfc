/*
 * Turns images and lights into sprite quads by way of SpritePainter. An image first settles the
 * area that its whole picture would take, then narrows what shows of it with a window or a slice,
 * so that a partial fill cuts the picture instead of squeezing it.
 */
#include "engine/render/image.h"

#include "engine/render/sprite_painter.h"

namespace Engine {
namespace {

// A 50 by 50 picture in a 200 by 100 frame has scales of 4 and 2: Inside takes 2 and gives 100 by
// 100, Cover takes 4 and gives 200 by 200, centred.
Rect Fitted(const Rect& frame, Vec2 picture, Fit fit) {
    // A picture without size would divide by zero below.
    if (picture.x <= 0 || picture.y <= 0) {
        return frame;
    }
    const Vec2 scale = frame.Size() / picture;
    const Vec2 half = picture * (fit == Fit::Inside ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)) / 2.0f;
    return {frame.Centre() - half, frame.Centre() + half};
}

} // namespace

Image::Image(const Setup& setup)
    : Sprite(setup.Sprite), Fit(setup.Fit), Fill(setup.Fill), FillAmount(setup.FillAmount) {
    Color = setup.Color;
    Material = setup.Material;
    Additive = setup.Additive;
    RaycastTarget = setup.RaycastTarget;
}

void Image::Draw(MeshWriter& mesh) {
    const Rect frame = Owner().LocalRect();
    const Rect area = Fit == Fit::Stretch ? frame : Fitted(frame, Sprite.Size(), Fit);
    SpritePainter painter(mesh);
    if (Fit == Fit::Cover) {
        // Cuts off what a covering picture has beyond the frame.
        painter.Window = frame;
    }
    if (Fill == FillMethod::Radial && FillAmount < 1) {
        painter.Slice = {area.Centre(), FillAmount, !FillReversed};
    } else if (Fill != FillMethod::None && FillAmount < 1) {
        const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
        // Under Cover the fill is measured over the visible frame, not over the larger picture. At
        // 0.25 of a width of 200, 150 is taken off one side.
        Rect filled = painter.Window.value_or(area);
        const float empty = filled.Size()[axis] * (1 - FillAmount);
        if (FillReversed) {
            filled.Min[axis] += empty;
        } else {
            filled.Max[axis] -= empty;
        }
        painter.Window = filled;
    }
    painter.Paint(Sprite, area);
}

Light::Light(const Setup& setup) : Intensity(setup.Intensity), OuterRadius(setup.OuterRadius) {
    Color = setup.Color;
    Additive = true;
}

void Light::Draw(MeshWriter& mesh) {
    // The intensity goes in as the painter's alpha because the graphic's own alpha is clamped to 1
    // in MeshWriter::Write.
    SpritePainter(mesh, Color::WHITE.WithAlpha(Intensity)).PaintGlow({Vec2(-OuterRadius), Vec2(OuterRadius)});
}

} // namespace Engine
