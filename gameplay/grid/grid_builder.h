#pragma once

#include "engine/engine.h"

class GridManager;

/// Adds the empty board, "Grid", and its manager to the board's canvas. The cells' guide lines sort one order below
/// that canvas, which has order 0, so that the line runs between them and the cells.
GridManager& BuildGrid(Object& parent);
