/*
 * Moves a strip of pages under a fixed centre mark. A touch that starts inside the draggable area
 * may drag the content through Move, and its release becomes a swipe, a glide or a snap to the
 * nearest page. Swipes, the end of a glide and outside calls to CenterAtElement all meet in GoTo,
 * which stores the index, moves the content and tells the listeners and the dots. A new touch
 * stops the glide and the tween first, so that they do not pull against the finger.
 */
#include "story/collectibles/polaroids_scroll.h"

#include "framework/utils/rect_extensions.h"
#include "gameplay/input/input_manager.h"

namespace {

constexpr float DOT_FADE_TIME = 0.5f;
constexpr float DOTS_FADE_TIME = 1;
constexpr float RESTING_SPEED = 0.1f;

} // namespace

// Fades only on a change, so a repeated call does not restart a fade that is still running.
void ScrollDot::SetOn(bool isOn) {
    if (std::exchange(on, isOn) != isOn) {
        Tween::KillAll(EnabledImage);
        Tween::To(Prop::Alpha(*EnabledImage), isOn ? 1 : 0, DOT_FADE_TIME);
    }
}

void ScrollDots::SetElement(int index) {
    // CurrentElement starts at -1, so the first call goes through even for page 0. Dots match
    // pages by their order among the children.
    if (std::exchange(CurrentElement, index) == index) {
        return;
    }
    const std::vector<ScrollDot*> ScrollDotList = Owner().GetAllInChildren<ScrollDot>();
    for (int i = 0; i < std::ssize(ScrollDotList); ++i) {
        ScrollDotList[i]->SetOn(i == index);
    }
}

void ScrollDots::Show() {
    Tween::To(Prop::Field(*CanvasGroup, &Engine::CanvasGroup::Alpha), 1, DOTS_FADE_TIME);
}

void ScrollDots::Hide() {
    // A fade from Show that is still running would raise the alpha again.
    Tween::KillAll(CanvasGroup);
    CanvasGroup->Alpha = 0;
}

void PolaroidsScroll::OnEnable() {
    Grabing = false;
    Dragging = false;
    Listen(InputManager::OnStartTouch, &PolaroidsScroll::OnStartTouch);
    Listen(InputManager::OnDrag, &PolaroidsScroll::OnDrag);
    Listen(InputManager::OnEndTouch, &PolaroidsScroll::OnEndTouch);
    Listen(InputManager::OnSwipe, &PolaroidsScroll::OnSwipe);
}

void PolaroidsScroll::StopMoving() {
    CenterToElementTween.Kill();
    m_Glide.Stop();
    // Glide clears this flag itself only when it runs to its end, so a glide that is cut short
    // needs it done here.
    Stoping = false;
}

void PolaroidsScroll::OnStartTouch() {
    if (!Interactable) {
        return;
    }
    IsSwipe = false;
    CurrentSpped = {0, 0};
    StopMoving();
    // The size delta holds both margins of an axis together. With (-100, -400) the margin is (50,
    // 200), and a touch counts from x 50 to 50 short of the screen's width.
    const Vec2 margin = glm::abs(DraggableArea->SizeDelta()) / 2.0f;
    Grabing = Rect{margin, Screen::Size() - margin}.Contains(InputManager::Instance()->GetInputPosition());
}

void PolaroidsScroll::OnDrag(Vec2 delta) {
    if (!Interactable || !Grabing) {
        return;
    }
    const Vec2 along = delta * Axes();
    if (Dragging) {
        Move(along * ScrollSpeed);
    } else if (std::max(std::abs(along.x), std::abs(along.y)) > MinScrollDelta) {
        // The movement that passes the threshold only starts the drag. The content follows from
        // the next one.
        Dragging = true;
        OnStartScroll.Raise(ClosestElementIndex);
    }
}

void PolaroidsScroll::OnEndTouch(Vec2 delta) {
    const bool dragged = std::exchange(Dragging, false);
    // A swipe comes just before the end of its touch, and a snap would undo it.
    if (!Interactable || IsSwipe || Elements.empty()) {
        return;
    }
    FindClosestElement();
    // The content's world scale is the length of one of its units, so a page less than one unit
    // from the mark counts as centred.
    const bool atRest = glm::distance(ClosestElement()->Position(), Center->Position()) < Content->WorldScale().x;
    // A plain tap on a centred page needs no movement. A swipe found here has already sent the
    // content on its way through OnSwipe.
    if ((atRest && !dragged) || (EndTouchSwipe && CheckEndTouchSwipe(delta))) {
        return;
    }
    if (Inertia) {
        m_Glide = StartRoutine(Glide());
    } else if (CenterToElement) {
        GoTo(ClosestElementIndex, Axes(), false);
    }
}

bool PolaroidsScroll::CheckEndTouchSwipe(Vec2 delta) {
    if (std::abs(delta.x) > EndTouchSwipeMin) {
        OnSwipe(delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    } else if (std::abs(delta.y) > EndTouchSwipeMin) {
        OnSwipe(delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    }
    // Stays false when OnSwipe turned the swipe down, for instance because Swipe is off, and the
    // release then goes on to glide or snap.
    return IsSwipe;
}

void PolaroidsScroll::OnSwipe(SwipeDirection direction) {
    if (!Swipe || !Interactable || Elements.empty()) {
        return;
    }
    IsSwipe = true;
    // Left gives 1, right gives -1, and up or down gives 0, which centres the current page again.
    // On the last page a left swipe is clamped back to that page.
    const int step = (direction == SwipeDirection::Left) - (direction == SwipeDirection::Right);
    CenterAtElement(std::clamp(ClosestElementIndex + step, 0, static_cast<int>(Elements.size()) - 1), false);
}

bool PolaroidsScroll::Move(Vec2 movement) {
    CurrentSpped = movement * Axes();
    Content->SetAnchoredPosition(Content->AnchoredPosition() + CurrentSpped);
    const bool insideX = ClampX && ScrollX && Clamp(RectTransformExtensions::ExceedsWidth(*Content, *Viewport), {1, 0});
    const bool insideY =
        ClampY && ScrollY && Clamp(RectTransformExtensions::ExceedsHeight(*Content, *Viewport), {0, 1});
    return insideX || insideY;
}

bool PolaroidsScroll::Clamp(Vec2 excess, Vec2 axis) {
    // An excess of {30, 0} gives a gap of 30, and {0, -30} gives -30. With an elasticity of 0.2
    // the first moves the content back by 6, otherwise by the full 30.
    const float gap = excess.x > 0 ? excess.x : std::min(excess.y, 0.0f);
    Content->SetPosition(Content->Position() - axis * gap * (Elastic ? Elasticity : 1));
    return gap == 0;
}

Routine PolaroidsScroll::Glide() {
    Stoping = true;
    const float slowest = CenterToElement ? CenterMinSpeed : RESTING_SPEED;
    while (Move(CurrentSpped)) {
        // The speed is a movement for each frame, but its loss depends on time: at a rate of
        // 0.135, a speed of 20 is down to about 7.3 after half a second.
        CurrentSpped *= std::pow(DecelerationRate, Clock::Delta());
        if (glm::length(CurrentSpped) < slowest) {
            break;
        }
        co_await NextFrame();
    }
    Stoping = false;
    if (CenterToElement) {
        FindClosestElement();
        GoTo(ClosestElementIndex, Axes(), false);
    }
}

void PolaroidsScroll::FindClosestElement() {
    const auto distance = [this](const Object* element) {
        return glm::distance(element->Position(), Center->Position());
    };
    ClosestElementIndex = static_cast<int>(std::ranges::min_element(Elements, {}, distance) - Elements.begin());
}

void PolaroidsScroll::CenterAtElement(int index, bool instant) {
    // Pages are measured by where they stand, so the layout has to be up to date before GoTo reads
    // their positions.
    Layout::Rebuild(*Content);
    if (index < 0 || index >= std::ssize(Elements)) {
        Log::Error("No Element with index:{0}", index);
        return;
    }
    GoTo(index, Swipe ? Vec2(1) : Axes(), instant);
}

// In the content's own frame, so that it arrives right even while the screen is sliding or swelling into view.
void PolaroidsScroll::GoTo(int index, Vec2 axes, bool instant) {
    StopMoving();
    ClosestElementIndex = index;
    const Object& frame = *Content->Parent();
    // With the mark at (0, 0), a page at (300, 40) and axes (1, 0), the way is (-300, 0). At 600
    // units a second the tween takes half a second.
    const Vec2 way = (frame.ToLocal(Center->Position()) - frame.ToLocal(Elements[index]->Position())) * axes;
    const Vec2 target = Content->AnchoredPosition() + way;
    if (instant) {
        Content->SetAnchoredPosition(target);
    } else {
        CenterToElementTween =
            Tween::To(Prop::AnchoredPosition(*Content), target, glm::length(way) / CenterToElementSpeed)
                .SetEase(CenterToElementEase);
    }
    // Raised as the move begins, not on arrival. The index is already stored, so ClosestElement
    // gives a listener the new page.
    OnCenterAtElement.Raise(index);
    if (HasDots) {
        ScrollDots->SetElement(index);
    }
}
