/*
 * Turns touches, clicks and swipes into requests to the selector controller, and keeps the paging
 * arrows in step with what it can do. A press is claimed when it starts, and clicks and swipes
 * count only while that claim lasts, so they must arrive before the end of the touch. The
 * controller's events refresh the arrows and switch the overlay's animation.
 */
#include "menus/selector/level_selector_navigation.h"

#include "gameplay/input/input_manager.h"
#include "menus/selector/level_selector_controller.h"
#include "menus/selector/road_map.h"

namespace {

constexpr float ARROW_FADE_TIME = 0.5f;

// The picture may be missing, but the button is required. An earlier fade is stopped first so that
// two do not pull at the same alpha, and the button switches at once while the picture is still
// fading.
void Offer(Image* arrow, PointerTarget& button, bool available) {
    if (arrow) {
        Tween::KillAll(arrow);
        Tween::To(Prop::Alpha(*arrow), available ? 1.0f : 0.0f, ARROW_FADE_TIME);
    }
    button.SetEnabled(available);
}

} // namespace

void PagingArrows::NextStory() {
    if (CanPage()) {
        LevelSelectorController::Instance()->NextStory();
    }
}

void PagingArrows::PreviousStory() {
    if (CanPage()) {
        LevelSelectorController::Instance()->PreviousStory();
    }
}

void PagingArrows::OpenRoadMap() {
    // Passed as a player's request, so the controller may ignore it or start level 1 instead.
    LevelSelectorController::Instance()->OpenRoadMap(false, false);
}

void PagingArrows::UpdateButtons() {
    UpdateNextButton();
    UpdatePreviousButton();
}

void PagingArrows::UpdateNextButton() {
    Offer(NextArrow, *NextButton, CanPage() && LevelSelectorController::Instance()->HasNextStory());
}

void PagingArrows::UpdatePreviousButton() {
    Offer(PreviousArrow, *PreviousButton, CanPage() && LevelSelectorController::Instance()->HasPreviousStory());
}

void LevelSelectorOverlay::OnEnable() {
    Listen(LevelSelectorController::OnRoadMapShown, [this](bool shown) { Animator->SetBool(RoadMapOpenKey, shown); });
}

void LevelSelectorNavigation::OnEnable() {
    // A press held when this was last disabled must not count after it is enabled again.
    m_OwnsPress = false;
    Listen(LevelSelectorController::OnLevelSelectorOpened, &LevelSelectorNavigation::UpdateButtons);
    Listen(LevelSelectorController::OnStoryShown, &LevelSelectorNavigation::UpdateButtons);
    Listen(LevelSelectorController::OnRoadMapShown, &LevelSelectorNavigation::RoadMapShown);
    Listen(InputManager::OnStartTouch, &LevelSelectorNavigation::OnStartTouch);
    Listen(InputManager::OnEndTouch, &LevelSelectorNavigation::OnEndTouch);
    Listen(InputManager::OnClick, &LevelSelectorNavigation::OnClick);
    Listen(InputManager::OnSwipe, &LevelSelectorNavigation::OnSwipe);
}

void LevelSelectorNavigation::EnableNavigation(bool on) {
    NavigationEnabled = on;
    Owner().Get<HitArea>()->SetEnabled(on);
    UpdateButtons();
}

// Sorts the pointer by ClickableArea. With x from 100 to 500 and y from 200 to 800, (60, 500) is
// Previous, (300, 500) Middle and (540, 500) Next, while a y of 800 or more gives None. The left
// and right edges themselves belong to Middle.
LevelSelectorNavigation::Zone LevelSelectorNavigation::PointerZone() const {
    if (!m_OwnsPress) {
        return Zone::None;
    }
    const Vec2 pointer = InputManager::Instance()->GetInputPosition();
    Log::Info("Mouse Position: {0}", fmt::format("({0:.1f}, {1:.1f})", pointer.x, pointer.y));
    const Rect area = EventSystem::ScreenRect(*ClickableArea);
    if (pointer.y <= area.Min.y || pointer.y >= area.Max.y) {
        return Zone::None;
    }
    if (pointer.x < area.Min.x) {
        return Zone::Previous;
    }
    return pointer.x > area.Max.x ? Zone::Next : Zone::Middle;
}

void LevelSelectorNavigation::OnStartTouch() {
    // Must be set before PointerZone is asked, which answers None for a press that is not owned.
    m_OwnsPress = NavigationEnabled && IsPointerOn(Owner());
    if (const Zone zone = PointerZone(); zone == Zone::Previous || zone == Zone::Next) {
        // Remembered so that the release restores this arrow even if the pointer has since moved
        // to another zone.
        m_HeldArrow = (zone == Zone::Next ? NextArrow : PreviousArrow)->Owner();
        ButtonDown(*m_HeldArrow);
    }
}

void LevelSelectorNavigation::OnEndTouch() {
    m_OwnsPress = false;
    if (m_HeldArrow) {
        ButtonUp(*m_HeldArrow);
        m_HeldArrow = nullptr;
    }
}

void LevelSelectorNavigation::OnClick() {
    switch (PointerZone()) {
    case Zone::Previous:
        return PreviousStory();
    case Zone::Middle:
        return OpenRoadMap();
    case Zone::Next:
        return NextStory();
    case Zone::None:
        return;
    }
}

// The page follows the finger: a swipe to the right brings back the previous story. No arrow was
// necessarily pressed, so the arrow's press is played here.
void LevelSelectorNavigation::OnSwipe(SwipeDirection direction) {
    if (m_OwnsPress && direction == SwipeDirection::Right) {
        AnimateButton(PreviousArrow->Owner());
        PreviousStory();
    } else if (m_OwnsPress && direction == SwipeDirection::Left) {
        AnimateButton(NextArrow->Owner());
        NextStory();
    }
}

void LevelSelectorNavigation::AnimateButton(Object& button) {
    ButtonDown(button).OnComplete(Bind(this, [this, pressed = Ref(&button)] { ButtonUp(*pressed); }));
}

// Stops the arrow's running tweens, so a quick second press starts from its present size. The
// tween is returned so that AnimateButton can chain the release to it.
Tween LevelSelectorNavigation::ButtonDown(Object& button) {
    Tween::KillAll(&button);
    return Tween::To(Prop::Scale(button), ButtonnAnimationScale, ButtonnAnimationTime).SetEase(Ease::InOutQuad);
}

void LevelSelectorNavigation::ButtonUp(Object& button) {
    Tween::KillAll(&button);
    // Returns to a scale of 1, so an arrow must have that size at rest.
    Tween::To(Prop::Scale(button), 1, ButtonnAnimationTime);
}
