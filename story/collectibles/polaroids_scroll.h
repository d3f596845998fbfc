#pragma once
// A scroller of pages: it drags, glides, snaps a page to a centre mark, and steps one page for each swipe.

#include "engine/engine.h"

enum class SwipeDirection;

class ScrollDot : public Component {
public:
    Ref<Image> EnabledImage;

    void SetOn(bool isOn);

private:
    bool on = false;
};

class ScrollDots : public Component {
public:
    Ref<Engine::CanvasGroup> CanvasGroup;

    void SetElement(int index);
    /// They fade in, and vanish at once.
    void Show();
    void Hide();

private:
    int CurrentElement = -1;
};

class PolaroidsScroll : public Component {
public:
    /// With the page's index: when one is sent to the centre, and when a drag takes the current one away.
    Event<int> OnCenterAtElement;
    Event<int> OnStartScroll;

    Ref<Object> Content;
    Ref<Object> Viewport;
    /// Stretched over the screen; a touch within its margins does not scroll.
    Ref<Object> DraggableArea;
    Ref<Object> Center;
    std::vector<Ref<Object>> Elements;

    bool ScrollX = false;
    bool ScrollY = false;
    bool ClampX = false;
    bool ClampY = false;
    /// Content units for each pixel that the finger moves.
    float ScrollSpeed = 1;
    float MinScrollDelta = 0.1f;
    /// An elastic clamp takes back only this share of an excess at each step.
    bool Elastic = false;
    float Elasticity = 0;
    bool Inertia = false;
    /// The share of its speed that a glide keeps after a second.
    float DecelerationRate = 0.135f;
    bool CenterToElement = false;
    float CenterMinSpeed = 1;
    /// Content units a second.
    float CenterToElementSpeed = 2;
    Curve CenterToElementEase{{0, 0}, {1, 1, Ease::OutCubic}};
    bool Swipe = false;
    bool EndTouchSwipe = false;
    float EndTouchSwipeMin = 1;
    bool HasDots = false;
    Ref<::ScrollDots> ScrollDots;
    bool Interactable = true;

    void CenterAtElement(int index, bool instant);
    Object* ClosestElement() const { return Elements.empty() ? nullptr : Elements[ClosestElementIndex].Get(); }
    /// Takes the last movement of a touch for a swipe, when it is long enough. Returns whether it was.
    bool CheckEndTouchSwipe(Vec2 delta);
    void ShowScrollDots() { ScrollDots->Show(); }
    void HideScrollDots() { ScrollDots->Hide(); }

private:
    void OnEnable() override;

    void OnStartTouch();
    void OnDrag(Vec2 delta);
    void OnEndTouch(Vec2 delta);
    void OnSwipe(SwipeDirection direction);

    Vec2 Axes() const { return {ScrollX ? 1 : 0, ScrollY ? 1 : 0}; }
    /// True when a clamp found the content within its bounds.
    bool Move(Vec2 movement);
    bool Clamp(Vec2 excess, Vec2 axis);
    Routine Glide();
    void StopMoving();
    void FindClosestElement();
    void GoTo(int index, Vec2 axes, bool instant);

    Vec2 CurrentSpped{0, 0};
    bool Stoping = false;
    bool Dragging = false;
    bool Grabing = false;
    bool IsSwipe = false;
    int ClosestElementIndex = 0;
    Tween CenterToElementTween;
    RoutineHandle m_Glide;
};
