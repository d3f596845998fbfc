#pragma once
// How the line looks: an amber body with a cream thread along it, in a soft glow, all in the mood's colours.
// Measures are in the units of the board's canvas.

#include "engine/engine.h"

class LineController;

/// Adds the segments' parent, the fade lines and the trail, with their controllers. It belongs under the cells.
LineController& BuildLine(Object& board);
/// Adds the head and its controller. It is drawn over everything else on the board.
void BuildLineHead(Object& board);
/// Adds the connector that a terminal cell carries.
void BuildHTCConnector(Object& terminal);
