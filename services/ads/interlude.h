#pragma once
// What a desktop shows in place of an ad: a notice from someone in the valley, for as long as it takes a lantern and
// the windows below it to light. Nothing beneath it gets the pointer or the back key. It leaves by itself, or earlier
// when it is closed, and destroys its object.

#include "engine/engine.h"

class InputManager;

class Interlude final : public Component {
public:
    static constexpr float WATCH_TIME = 5;
    /// How long the lit lantern stays.
    static constexpr float LINGER_TIME = 1.2f;
    static constexpr float FADE_TIME = Stock::SLOW;

    void Close();
    bool IsOver() const { return m_Over; }

    /// Every frame, with the share that has been watched.
    Event<float> OnProgress;
    /// Not after Close.
    Event<> OnWatched;
    Event<> OnGone;

    /// What fades. The blocking is on this object, so it holds from the first frame to the last.
    Ref<Object> Picture;

private:
    void Awake() override;
    void OnDestroy() override;

    void FadeTo(float opacity, Action then);
    void Leave();
    void ReleaseBoard();

    Tween m_Playing;
    Tween m_Fade;
    /// Set only if it was taking input when this appeared.
    Ref<InputManager> m_Board;
    bool m_Closing = false;
    bool m_Over = false;
};

/// Puts one on screen, above every scene. Successive turns bring different notices.
Interlude& BuildInterlude(int turn, bool rewarded);
