#pragma once

#include "engine/engine.h"
#include "gameplay/content/node_type.h"

class Node;

/// From one cell's centre to the next, in the units of the board's canvas.
inline constexpr float CELL_PITCH = 150;

/// Makes `root` a cell of that type: its rules, looks, motion, touch target and guide lines.
Node& BuildCell(Object& root, NodeType type);
