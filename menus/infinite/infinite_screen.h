#pragma once
// The menu's way into infinite mode: the number of the next level and the button that plays it, or else a lock. While
// a live event runs it shows the excerpts found, a bar and the time left, kept fresh every second; once an event is
// over and its message was read, a few words about it. The first press of play in an event opens its introduction.

#include "flow/screens/tabs.h"
#include "framework/text/ph_text_mesh.h"
#include "framework/ui/progress_bar.h"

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
    /// While the event's introduction is still to be seen, opens it and launches nothing.
    void StartInfiniteMode();

private:
    /// Touches nothing of the button's, which may go before it ends.
    static Routine Launch(float delay);
};

class InfiniteScreen final : public Orvane::Tab::TabView {
public:
    static constexpr const char* LEVEL_KEY = "LEVEL";
    static constexpr const char* LEVEL_NOT_MADE_KEY = "LEVEL_NOT_MADE";
    static constexpr const char* LEVEL_NOT_MADE_WORDS_KEY = "LEVEL_NOT_MADE_WORDS";
    static constexpr const char* PROCEED_KEY = "TAP_PROCEED";

    Ref<PHTextMesh> LevelNumber;
    Ref<::InfiniteLevelButton> InfiniteLevelButton;
    /// What is shown only once the mode is unlocked.
    std::vector<Ref<Object>> LockedElements;
    Ref<Object> LockOverlay;
    Ref<Engine::CanvasGroup> CanvasGroup;

    // The live event.
    Ref<Object> LiveEventSection;
    Ref<PHTextMesh> Synopsis;
    Ref<Text> WhispersCollectCount;
    Ref<PHTextMesh> EventDuration;
    Ref<Orvane::Utils::ProgressBar> EventProgress;

    void Initialize();
    void Activate() override;
    void OnShown() override;
    void SetView(bool locked);
    void SetLiveEventDescription();
    /// Restarts the count of the time left.
    void UpdateLiveEventTimer();
    static bool IsLiveEventControllerInitialized();
    /// The event's introduction was put away without playing: the tab and the bar take input again.
    void OnIntroductionClosed();

private:
    void OnEnable() override;
    Routine CountDown();

    std::string LevelBaseString;
    /// The tab has been drawn again once for the end of the event.
    bool isEventEndedUIUpdated = false;
    RoutineHandle m_Timer;
};

class InfiniteScreenController final : public SceneSingleton<InfiniteScreenController> {
public:
    // For listeners; the tab itself raises none of them.
    static inline Event<bool> OnRoadMapShown;
    static inline Event<const std::string&> OnStoryShown;
    static inline Event<> OnInfiniteScreenOpened;

    ::InfiniteScreen& InfiniteScreen();
    bool InfiniteScreenOpened() { return InfiniteScreen().Owner().ActiveInHierarchy(); }

    /// Given by the tab's builder; otherwise looked up in the scenes on first use.
    Ref<::InfiniteScreen> _InfiniteScreen;

    /// Whether the screen has a level that could not be made to tell of, once: true only the first time after.
    bool TakeLevelNotMade() { return std::exchange(m_LevelNotMade, false); }

private:
    void OnEnable() override;
    void Start() override { InfiniteScreen().Initialize(); }

    bool m_LevelNotMade = false;
};
