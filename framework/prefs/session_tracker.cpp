#include "framework/prefs/session_tracker.h"

#include "platform/storage/preferences.h"

using Platform::Preferences;

// Not flushed: the count goes to storage with the next save, and so with whatever the first boot grants.
void SessionTracker::Awake() {
    Preferences& preferences = Preferences::Current();
    preferences.Set(PrefConsts::SESSION, preferences.GetInt(PrefConsts::SESSION) + 1);
}

void SessionTracker::Start() {
    if (Preferences::Current().GetInt(PrefConsts::SESSION) == 1) {
        OnFirstBoot.Raise();
    }
}
