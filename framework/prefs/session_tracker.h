#pragma once

#include "engine/engine.h"

namespace PrefConsts {

inline constexpr std::string_view SESSION = "session";

} // namespace PrefConsts

/// Counts launches, and announces the very first. It belongs in a scene that is loaded once in a run.
class SessionTracker : public Component {
public:
    static inline Event<> OnFirstBoot;

private:
    void Awake() override;
    void Start() override;
};
