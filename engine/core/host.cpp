/*
 * Drives a frame through the engine's systems in one fixed order, moving the clocks first so that
 * the later steps read the same time. The constructor registers the single host, and the
 * destructor undoes the run in turn: scenes, then per-run state, then the registration.
 */
#include "engine/core/host.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/voices.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/display.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

#include <stdexcept>

namespace Engine {
namespace {

Host* s_Current = nullptr;

} // namespace

Host::Host(HostOptions options) : Options(std::move(options)) {
    // Throwing here leaves the first host registered, since no destructor runs for an object whose
    // constructor threw.
    if (s_Current) {
        throw std::logic_error("there is a host already");
    }
    s_Current = this;
    Random::Seed(Options.Seed);
    if (Options.SimulatedStart) {
        Clock::SimulateWall(*Options.SimulatedStart);
    }
}

Host::~Host() {
    Shutdown();
    // Comes before s_Current is cleared, so that callbacks at the end of the run can still reach
    // the host.
    Run::End();
    s_Current = nullptr;
}

Host& Host::Current() {
    if (!s_Current) {
        throw std::logic_error("there is no host");
    }
    return *s_Current;
}

void Host::Step(double realSeconds) {
    Clock::Advance(realSeconds);
    Input::Step();
    Application::OnFrame.Raise();
    // The frame that opens a scene has all of its Start calls to run, so the scene is first drawn in the next.
    m_HeldPicture = Scenes::StepOperations() && !m_HeldPicture;
    Lifecycle::StartNew();
    EventSystem::Step();

    StepFixed();
    Lifecycle::Update();
    Routines::Step();
    Tween::StepAll();
    // What was made in this frame starts before it is first seen.
    Lifecycle::StartNew();
    Animator::StepAll();
    Layout::Step();
    Voices::Step();

    if (Display && !m_HeldPicture) {
        Guarded("drawing", [this] { Display->Present(); });
    }
    Routines::StepEndOfFrame();
    Lifecycle::Sweep();
}

void Host::StepFixed() {
    // What is left carries over to the next frame: 0.05 s of game time runs two steps of 0.02 s
    // and leaves about 0.01 s.
    for (m_FixedBacklog += Clock::Delta(); m_FixedBacklog >= Clock::FIXED_DELTA; m_FixedBacklog -= Clock::FIXED_DELTA) {
        Lifecycle::FixedUpdate();
    }
}

void Host::Shutdown() {
    // The flag is set before anything is raised, so an OnQuit handler that calls Shutdown again
    // returns at once.
    if (!std::exchange(m_ShutDown, true)) {
        Application::Quit();
        Application::OnQuit.Raise();
        Scenes::DestroyAll();
    }
}

} // namespace Engine
