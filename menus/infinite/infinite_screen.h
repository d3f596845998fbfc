#pragma once
// The menu's way into infinite mode: the number of the next level and the button that plays it, or else a lock.

#include "flow/screens/tabs.h"
#include "framework/text/ph_text_mesh.h"

class InfiniteLevelButton final : public Component {
public:
    /// A launch is under way, and further presses are ignored.
    bool LevelLoaded = false;
    float LoadLevelDelay = 0.25f;
    int Level = 0;
    /// May be left out.
    Ref<Text> LevelNumber;

    void Initialize(int index);
    void OnClick();
    void StartInfiniteMode();

private:
    Routine Launch();
};

class InfiniteScreen final : public Orvane::Tab::TabView {
public:
    static constexpr const char* LEVEL_KEY = "LEVEL";

    Ref<PHTextMesh> LevelNumber;
    Ref<::InfiniteLevelButton> InfiniteLevelButton;
    /// What is shown only once the mode is unlocked.
    std::vector<Ref<Object>> LockedElements;
    Ref<Object> LockOverlay;
    Ref<Engine::CanvasGroup> CanvasGroup;

    void Initialize();
    void Activate() override;
    void OnShown() override;
    void SetView(bool locked);

private:
    void OnEnable() override;

    std::string LevelBaseString;
};

class InfiniteScreenController final : public SceneSingleton<InfiniteScreenController> {
public:
    // For listeners; the tab itself raises none of them.
    static inline Event<bool> OnRoadMapShown;
    static inline Event<const std::string&> OnStoryShown;
    static inline Event<> OnInfiniteScreenOpened;

    ::InfiniteScreen& InfiniteScreen();
    bool InfiniteScreenOpened() { return InfiniteScreen().Owner().ActiveInHierarchy(); }

private:
    void Start() override { InfiniteScreen().Initialize(); }

    Ref<::InfiniteScreen> _InfiniteScreen;
};
