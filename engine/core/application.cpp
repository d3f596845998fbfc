/*
 * Answers the game's questions about the program and the screen from the current Host, and keeps
 * the run's quit, pause and focus flags.
 */
#include "engine/core/application.h"

#include "engine/core/host.h"
#include "engine/render/display.h"

namespace Engine {
namespace {

PerRun<bool> s_Quitting;
PerRun<bool> s_Paused;
PerRun<bool> s_Focused{true};

} // namespace

const std::string& Application::ProductName() {
    return Host::Current().Options.ProductName;
}

const std::string& Application::Version() {
    return Host::Current().Options.Version;
}

bool Application::IsDeveloper() {
    return Host::Current().Options.Developer;
}

const std::filesystem::path& Application::ContentRoot() {
    return Host::Current().Options.ContentRoot;
}

void Application::Quit() {
    // Only sets the flag that IsQuitting reports, so the caller's code runs on.
    s_Quitting = true;
}

bool Application::IsQuitting() {
    return *s_Quitting;
}

void Application::SetFocused(bool focused) {
    // The new state is stored before the event is raised. Focus starts as true, so a first
    // SetFocused(true) raises nothing.
    if (std::exchange(*s_Focused, focused) != focused) {
        OnFocus.Raise(focused);
    }
}

void Application::SetPaused(bool paused) {
    // Calling this twice with true raises OnPause once; the voices listen to it to suspend
    // themselves.
    if (std::exchange(*s_Paused, paused) != paused) {
        OnPause.Raise(paused);
    }
}

int Screen::Width() {
    return Host::Current().Options.ScreenSize.x;
}

int Screen::Height() {
    return Host::Current().Options.ScreenSize.y;
}

Vec2 Screen::Size() {
    return Host::Current().Options.ScreenSize;
}

float Screen::Dpi() {
    return Host::Current().Options.Dpi;
}

Bitmap Screen::Capture() {
    Display* display = Host::Current().Display;
    return display ? display->Capture() : Bitmap();
}

} // namespace Engine
