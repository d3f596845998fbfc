#pragma once
// Two plainer ways into the game than the splash. Both go by positions in the scene list.

#include "engine/engine.h"

namespace Modules::Splash_Screen::Scripts {

/// After a pause loads the next scene, or the one after it once the privacy policy has been accepted.
class Preloader : public Component {
private:
    void Awake() override;
    void Start() override { StartRoutine(LoadAfterPause()); }
    Routine LoadAfterPause();
};

} // namespace Modules::Splash_Screen::Scripts

/// Fills a bar while the next scene loads, and fades before letting it in.
class GameSplash : public Component {
public:
    static constexpr const char* FADE = "fade";
    static constexpr float FADE_TIME = 0.5f;

    Ref<Image> LoadingBar;
    Ref<Engine::Animator> Animator;
    float LoadDelay = 1;
    Ref<Object> Holder;

private:
    void Start() override { StartRoutine(Load()); }
    Routine Load();
};
