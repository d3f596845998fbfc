#pragma once
// What is on screen before the game: all of it is the same lantern and name on the same sky, so one melts into the
// next.

#include "engine/engine.h"

void BuildSplashScene(Object& root);
void BuildConsentScene(Object& root);
void BuildPreloaderScene(Object& root);
void BuildLoadingScene(Object& root);
