#pragma once
// The objects that make the game heard and felt.

#include "engine/engine.h"

class LinePointSound;
class NodeSound;

/// The main scene's managers: sound channels, level music and haptics.
void BuildAudio(Object& parent);

/// Each adds a child that carries the component with its bank and its pool.
NodeSound& BuildNodeSound(Object& cell);
LinePointSound& BuildLinePointSound(Object& head);
