/*
 * Spreads colours over object trees in two phases. PaintOrSearch and FindTag call each other down
 * through untagged objects until they meet a tagged one; PaintGroup then settles one colour for
 * it, and Paint carries that colour down without looking up further tags.
 */
#include "gameplay/mood/colorizer.h"

#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/colored_object.h"

namespace Colorizer {
namespace {

/// `paint` is a Mood or a Color.
template <class Source>
void PaintOrSearch(Object& object, const Source& paint) {
    // With a root that is untagged, a child tagged A and a grandchild tagged B below it, the
    // search stops at A and both take A's colour. Were the child untagged, the grandchild would
    // head a group of its own.
    if (object.Tag == Object::UNTAGGED) {
        FindTag(object, paint);
    } else {
        PaintGroup(object, paint);
    }
}

template <class Source>
void SearchChildren(Object& root, const Source& paint) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        PaintOrSearch(root.ChildAt(i), paint);
    }
}

} // namespace

Object& PaintObject(Object& object, const Mood& mood) {
    PaintOrSearch(object, mood);
    return object;
}

void PaintObject(Object& object, Color color) {
    PaintOrSearch(object, color);
}

void FindTag(Object& root, const Mood& mood) {
    SearchChildren(root, mood);
}

void FindTag(Object& root, Color color) {
    SearchChildren(root, color);
}

void PaintGroup(Object& node, const Mood& mood) {
    if (const std::optional<Color> color = mood.Color(node.Tag)) {
        Paint(node, *color);
    }
}

void PaintGroup(Object& node, Color color) {
    Paint(node, color);
}

void Paint(Object& root, Color color) {
    // This tag spares only the object's own image; the walk still goes on to its children.
    if (root.Tag != ColorTags::NO_PAINT) {
        if (Image* image = root.Get<Image>()) {
            image->Color = color.WithAlpha(image->Color.a);
        }
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        // The test is on children and not on the root, so a ColoredObject can paint its own tree
        // while a parent's paint leaves that whole branch alone.
        if (Object& child = root.ChildAt(i); !child.Get<ColoredObject>()) {
            Paint(child, color);
        }
    }
}

void PaintParticles(ParticleSystem& particles, const Mood& mood) {
    if (const std::optional<Color> color = mood.Color(particles.Owner().Tag)) {
        particles.Settings.StartColor = *color;
    }
}

void PaintTrailRenderer(TrailRenderer& trail, const Mood& mood) {
    if (const std::optional<Color> color = mood.Color(trail.Owner().Tag)) {
        // Each end keeps its own alpha, so a trail that fades from 1 to 0 still does.
        trail.SetStartColor(color->WithAlpha(trail.StartColor().a));
        trail.SetEndColor(color->WithAlpha(trail.EndColor().a));
    }
}

} // namespace Colorizer
