#pragma once
// The hands that show a new player what to do. Each is driven by its animator's bool "Show", and its hide animation
// ends by calling OnHidden. Positions are world points.

#include "gameplay/mood/colored_object.h"

class FTUEView : public ColoredObject {
public:
    static constexpr std::string_view SHOW_KEY = "Show";

    virtual void Show(Vec2 position);
    virtual void Hide();
    void OnHidden() { OnFTUEHiden.Raise(*this); }

    /// A coloured hand is cool, to stand apart from the line; a plain one is as warm as a lit cell.
    bool Colored() const { return m_Colored; }
    void SetColored(bool colored);

    Event<FTUEView&> OnFTUEHiden;

protected:
    void Awake() override { m_Animator = Owner().Get<Animator>(); }

private:
    Ref<Animator> m_Animator;
    bool m_Colored = false;
};

/// Taps in place.
class FTUETap : public FTUEView {};

/// Sweeps across its own rectangle, which reaches from the start of the swipe to its end.
class FTUESwipe : public FTUEView {
public:
    using FTUEView::Show;
    void Show(Vec2 start, Vec2 end);
};

/// Follows a path, over and over.
class FTUEMovement : public FTUEView {
public:
    static constexpr float FADE_TIME = 0.5f;

    using FTUEView::Show;
    /// Each move takes `movementTime` divided by the number of positions.
    void Show(const std::vector<Vec2>& positions, float movementTime);

    Ref<Image> Finger;
    Tween MovementTween;
};
