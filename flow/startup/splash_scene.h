#pragma once

#include "engine/engine.h"

/// The first thing on screen: a lamp that catches, and the game's name.
void BuildSplashScene(Object& root);
