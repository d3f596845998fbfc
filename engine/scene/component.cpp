/*
 * Hands a component's enabling and destruction to Lifecycle, and keeps the handles of its routines
 * so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace Engine {

// Before the component is awake this just stores the flag, which Lifecycle reads when the object
// becomes active.
void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_Owner && m_Awake) {
        Lifecycle::RefreshEnabled(*this);
    }
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Component::DestroyNow() {
    Lifecycle::DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Owner->ActiveInHierarchy()) {
        Log::Warning("A routine of {0} was not started: {1} is inactive", TypeName(typeid(*this)), m_Owner->Path());
        return {};
    }
    // The routine's first stretch may stop this component's routines, so it is listed before it runs.
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Routines::Start(std::move(routine), *this, &m_Routines);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that whatever a stopping routine does to m_Routines cannot
    // disturb this loop.
    for (const RoutineHandle& handle : std::exchange(m_Routines, {})) {
        handle.Stop();
    }
}

} // namespace Engine
