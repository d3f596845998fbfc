#pragma once
// How much the engine holds now: figures for the checks of leaks, cheap enough to take at any time. Objects and
// components are counted by walking the scenes.

#include <cstddef>

namespace Engine::Census {

/// Everything that a Ref can point at and that is alive: objects, components, handlers, services.
std::size_t Tracked();
/// Routines that are running, with those that ended in this frame.
std::size_t Routines();

} // namespace Engine::Census
