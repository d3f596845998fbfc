#pragma once

#include "engine/engine.h"

namespace PorthavenGames {

/// Sets the target frame rate, and shows the smoothed frame time in the screen's top right corner. A run in developer
/// mode counts as an editor.
class FPSDisplay final : public Component {
public:
    bool showOnWindowsEditor = false;
    bool showOnOSXEditor = false;
    bool showOnAndroid = false;
    bool showOnIPhonePlayer = false;
    int MaxFPS = 60;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsWanted() const;

    float deltaTime = 0;
    Ref<Text> m_Label;
};

} // namespace PorthavenGames
