#pragma once
// Paints the images of an object tree by their objects' tags. A tagged object heads a group: all below it takes its
// colour, whatever its own tag, except what has a ColoredObject of its own. Images keep their alpha, and a tag that
// the mood lacks paints nothing.

#include "gameplay/mood/color_palette.h"

namespace Colorizer {

/// Paints a tagged object as a group, and searches an untagged one for groups.
Object& PaintObject(Object& object, const Mood& mood);
void PaintObject(Object& object, Color color);
void FindTag(Object& root, const Mood& mood);
void FindTag(Object& root, Color color);
void PaintGroup(Object& node, const Mood& mood);
void PaintGroup(Object& node, Color color);
void Paint(Object& root, Color color);

/// Sets the start colour, alpha included.
void PaintParticles(ParticleSystem& particles, const Mood& mood);
void PaintTrailRenderer(TrailRenderer& trail, const Mood& mood);

} // namespace Colorizer
