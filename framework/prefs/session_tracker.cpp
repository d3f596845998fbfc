#include "framework/prefs/session_tracker.h"

#include "platform/storage/preferences.h"

#include <limits>

using Platform::Preferences;

// Not flushed: the count goes to storage with the next save, and so with whatever the first boot grants. A stored
// count may be anything, so it stops at the largest.
void SessionTracker::Awake() {
    Preferences& preferences = Preferences::Current();
    const int sessions = preferences.GetInt(PrefConsts::SESSION);
    preferences.Set(PrefConsts::SESSION, sessions < std::numeric_limits<int>::max() ? sessions + 1 : sessions);
}

void SessionTracker::Start() {
    if (Preferences::Current().GetInt(PrefConsts::SESSION) == 1) {
        OnFirstBoot.Raise();
    }
}
