#pragma once
// What the game can ask of the program that runs it.

#include "engine/core/event.h"
#include "engine/math/math.h"

#include <filesystem>
#include <string>

namespace Engine {

struct Bitmap;

namespace Application {

const std::string& ProductName();
const std::string& Version();
/// Whether developer keys and tools are on.
bool IsDeveloper();
/// The folder of the built-in content.
const std::filesystem::path& ContentRoot();

/// Ends the run after this frame.
void Quit();
bool IsQuitting();

/// Raises OnFocus or OnPause when the state changes. Called by the window, and by whatever covers the game.
void SetFocused(bool focused);
void SetPaused(bool paused);

/// At the start of every frame; the place to poll the outside world.
inline Event<> OnFrame;
/// The run is about to end. Every scene is still whole.
inline Event<> OnQuit;
inline Event<bool> OnPause;
inline Event<bool> OnFocus;

inline PerRun<int> TargetFrameRate{60};
/// Level 0 leaves out the bloom.
inline PerRun<int> QualityLevel{1};

} // namespace Application

/// The logical screen, in pixels from its bottom-left corner. It keeps its size whatever the window does.
namespace Screen {

int Width();
int Height();
Vec2 Size();
float Dpi();
/// Draws the scenes as they are now and returns the picture; empty when nothing can draw.
Bitmap Capture();

} // namespace Screen
} // namespace Engine
