#pragma once

#include "engine/engine.h"

/// A bar with a count of the fireflies that an element has and needs.
class CollectiblesMeter : public Component {
public:
    static constexpr float TWEEN_TIME = 2;
    static constexpr const char* ADDED_FIREFLY_KEY = "AddFirefly";
    static constexpr const char* COMPLETE_KEY = "Complete";
    static constexpr const char* ADD_FIREFLY_STATE = "CollectiblesMeter_AddFirefly";
    /// A full bar is this much wider than its background.
    static constexpr float OVERHANG = 5;

    Event<> OnFillComplete;

    // A bar's fill is its width.
    Ref<Object> BackgroundBar;
    Ref<Object> FillBar;
    Ref<Object> PrevFillBar;
    Ref<Text> Counter;
    Ref<Engine::Animator> Animator;

    void SetCounter(int total, int needed);
    void SetPrevFill(int prevCollected, int needed);
    /// OnFillComplete follows when the bar has grown, or at once when it has no way to go.
    void SetFill(int collected, int needed, bool instant, int prevCollected, float tweenTime = TWEEN_TIME);
    void FillComplete() const { OnFillComplete.Raise(); }
    /// For a firefly that has just flown in.
    void AddFirefly(int index);
    void Show(bool show);
    void SetCompleted(bool complete);
    void SetCounterColor(Color color);

private:
    Vec2 SizeAt(int collected, int needed) const;
    void SetBars(int collected, int needed);

    Tween SetFillTween;
};

/// A firefly, a bar and the count, in a row about 70 high. It is shown until it is told otherwise, and fades out while
/// it is completed, to make way for whatever reveals the element.
CollectiblesMeter& BuildCollectiblesMeter(Object& parent, const Place& place, Color ink);
