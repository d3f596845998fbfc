#pragma once

#include "engine/engine.h"

/// Adds the settings screen, switched off, and gives the object that opens it.
Object& BuildSettingsScreen(Object& root);
