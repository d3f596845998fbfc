#pragma once
// The two power-up buttons. Each has its centre `offset` away from its parent's.

#include "engine/engine.h"

/// Its sparks fly on `board`.
Button& BuildOverloadButton(Object& parent, Vec2 offset, Object& board);
Button& BuildCompassButton(Object& parent, Vec2 offset);
