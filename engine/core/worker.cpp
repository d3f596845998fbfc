#include "engine/core/worker.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Enough for the frame's thread to be chosen first nearly always, while the work still gets an idle core at once.
constexpr int NICENESS = 10;

} // namespace

void GiveWayToFrames() {
    // On this system a thread's own id names it alone; a failure leaves it as it was, which is only slower.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
}

} // namespace Engine
