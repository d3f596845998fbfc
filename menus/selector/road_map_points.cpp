/*
 * Passes the state of a road map's points on to their animators and turns a press on a button into
 * a delayed launch. SetState records the state in the base class, where a level button later reads
 * it to decide whether a press may launch. Leaving the button before the pointer is lifted ends
 * the press. An accepted press starts a routine that waits and then calls the button's own Launch.
 */
#include "menus/selector/road_map_points.h"

#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/level_selector_controller.h"

void RoadMapCorner::SetState(RoadMapPointState state) {
    IRoadMapPoint::SetState(state);
    if (Animator) {
        Animator->SetBool(EnabledKey, state != RoadMapPointState::Locked);
    }
}

void RoadMapButton::OnEnable() {
    _Pressed = false;
    _PointerDown = false;
}

void RoadMapButton::SetState(RoadMapPointState state) {
    _Pressed = false;
    IRoadMapPoint::SetState(state);
}

void RoadMapButton::OnPointerDown() {
    Log::Info("Pointer Down");
    Animator->SetTrigger(PRESS);
    _PointerDown = true;
}

void RoadMapButton::OnPointerEnter() {
    Over = true;
    Log::Info("Pointer Enter");
}

void RoadMapButton::OnPointerExit() {
    Over = false;
    LetGo();
    Log::Info("Poimter Exit");
}

void RoadMapButton::OnPointerUp() {
    Log::Info("Pointer Up");
    // Leaving the button has cleared _PointerDown through LetGo, so a pointer lifted elsewhere
    // ends here without launching.
    if (!_PointerDown || (_Pressed && !Over)) {
        return;
    }
    if (!CanLaunch()) {
        LetGo();
        return;
    }
    _Pressed = true;
    _PointerDown = false;
    StartRoutine(LaunchSoon());
    Animator->SetTrigger(OPEN);
}

void RoadMapButton::LetGo() {
    // The exchange clears the flag as it reads it, so leaving and then lifting the pointer
    // triggers RELEASE once. An accepted press has already cleared it and gets no RELEASE after
    // OPEN.
    if (std::exchange(_PointerDown, false)) {
        Animator->SetTrigger(RELEASE);
    }
}

Routine RoadMapButton::LaunchSoon() {
    co_await Seconds(LoadLevelDelay);
    Launch();
}

void RoadMapLevelButton::OnEnable() {
    RoadMapButton::OnEnable();
    Listen(LevelSelectorColorController::OnColorChanged, &RoadMapLevelButton::OnColorChange);
}

void RoadMapLevelButton::Initialize(int index) {
    RoadMapButton::Initialize(index);
    if (LevelNumber) {
        LevelNumber->Content = fmt::format("{0:02}", index);
    }
}

void RoadMapLevelButton::SetState(RoadMapPointState state) {
    RoadMapButton::SetState(state);
    Animator->SetBool(LockedKey, state == RoadMapPointState::Locked);
    Animator->SetBool(SelectedKey, state == RoadMapPointState::Selected);
}

void RoadMapLevelButton::SetFireflies(int count) {
    for (const Ref<Image>& firefly : Fireflies) {
        // With a count of 2 and three fireflies, 2, 1 and 0 are compared with zero, so the first
        // two light up. A count of zero or less lights none.
        firefly->Color = count-- > 0 ? FireflyEnabledColor : FieflyDisabeldColor;
    }
}

/// The arrow's tip stands out beyond the point's disc, where the path has begun to turn towards the next level: it
/// aims at the first point of the path past its reach, and so lies on the line it points along.
void RoadMapLevelButton::SetSelectedArrow(std::span<const Ref<IRoadMapPoint>> ahead) {
    const Vec2 here = Owner().Position();
    const float reach = glm::distance(Arrow->ChildAt(0).Position(), Arrow->Position());
    const IRoadMapPoint* aim = nullptr;
    // With a reach of 100 and points 40, 90 and 130 away, the third is taken. If none is that far,
    // the last one is; if the span is empty, the arrow keeps its direction.
    for (const Ref<IRoadMapPoint>& point : ahead) {
        aim = point.Get();
        if (glm::distance(aim->Owner().Position(), here) >= reach) {
            break;
        }
    }
    if (aim != nullptr) {
        Arrow->PointUpAlong(Normalized(aim->Owner().Position() - here));
    }
}

void RoadMapLevelButton::OnColorChange(const StoryColors& colors) {
    if (const auto highlight = colors.GetColor(BUTTON_HIGHLIGHT_KEY)) {
        SetHighlightColor(*highlight);
    }
}

void RoadMapLevelButton::SetHighlightColor(Color color) {
    for (Image* part :
         {SelectedCore.Get(), SelectedCore1.Get(), SelectedLight.Get(), SelectedBase.Get(), ArrowHead.Get()}) {
        if (!part) {
            continue;
        }
        // Ends the tweens still running on the image, so that a second colour change does not
        // compete with the first.
        Tween::KillAll(part);
        Tween::To(Prop::Color(*part), color, LevelSelectorColorController::ColorLerpTime);
    }
    LightParticles->Settings.StartColor = color;
}

void RoadMapLevelButton::Launch() {
    LevelSelectorController::Instance()->LoadLevel(Level);
}

void RoadMapTutorialButton::Launch() {
    LevelSelectorController::Instance()->LoadTutorial();
}
