/*
 * Runs a story's road map: it numbers the points, lights the path, scrolls the picture and opens
 * and closes the page. Initialize collects the points that Refresh later walks, setting each one's
 * state from the player's figures and, on the way, the scroll position and the lit length. Input
 * moves the picture through Scroll, whether it comes from a finger, from the glide after a release
 * or from the wheel. Opening and closing only set animator parameters; the animation's events then
 * report back through Shown and Hidden.
 */
#include "menus/selector/road_map.h"

#include "flow/progress/level_packs_model.h"
#include "framework/sound/audio_manager.h"
#include "framework/ui/kit.h"
#include "framework/utils/line_extensions.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/input/input_manager.h"
#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/level_selector_controller.h"

using PorthavenGames::Utils::LineRendererExtensions;

namespace {

/// The share of the path over which the dots grow to their size.
constexpr float DOTS_LEAD_IN = 0.001f;
// Rates are in 1/s, speeds in pixels a second.
constexpr float VELOCITY_SMOOTHING = 18;
constexpr float GLIDE_FRICTION = 3.5f;
constexpr float REST_SPEED = 8;
constexpr float WHEEL_SPEED = 700;

} // namespace

bool IsPointerOn(const Object& object) {
    const std::vector<RayHit> hits = EventSystem::RaycastAll(Input::PointerPosition());
    return !hits.empty() && hits.front().Target->IsWithin(object);
}

void RoadMapLines::OnEnable() {
    Listen(LevelSelectorColorController::OnColorChanged, &RoadMapLines::SetColor);
}

void RoadMapLines::Initialize(const RoadMapPath& points) {
    std::vector<Object*> objects;
    for (const Ref<IRoadMapPoint>& point : points) {
        objects.push_back(&point->Owner());
    }
    SetPositions(objects);
    LineRendererExtensions::SetPositions(*GlowLine, objects);
}

void RoadMapLines::SetPositions(const std::vector<Object*>& objects) {
    LineRendererExtensions::SetPositions(*FilledLine, objects);
    LineRendererExtensions::SetPositions(*DottedLine, objects);
}

void RoadMapLines::SetFill(int index) {
    const float total = LineRendererExtensions::Lenght(*FilledLine);
    // A share of length, not of the number of points: if the stretches measure 100, 100 and 200,
    // index 2 gives 200 / 400 = 0.5. A path without length gives 0 instead of a division by zero.
    const float fill = total > 0 ? LineRendererExtensions::Lenght(*FilledLine, index) / total : 0;
    FilledLine->Material->SetFloat(Material::LINE_FILL, fill);
    GlowLine->Material->SetFloat(Material::LINE_FILL, fill);
    // The dots have no width up to the lit end and reach full width just past it, so they mark
    // only the way ahead.
    DottedLine->WidthCurve = {{fill, 0}, {fill + DOTS_LEAD_IN, 1}};
}

void RoadMapLines::SetColor(const StoryColors& colors) {
    if (const auto glow = colors.GetColor(StoryColors::POST_PROCESS_KEY)) {
        LevelSelectorColorController::Instance()->LerpGradient(*GlowLine->Material, {{}, *glow, *glow});
    }
}

void RoadMapScroll::Initialize() {
    Touching = false;
    ScrollVelocity = {0, 0};
}

void RoadMapScroll::OnEnable() {
    // Drops a press or a glide left over from the last time the map was open.
    Initialize();
    Listen(InputManager::OnStartTouch, &RoadMapScroll::OnStartTouch);
    Listen(InputManager::OnDrag, &RoadMapScroll::OnDrag);
    Listen(InputManager::OnEndTouch, &RoadMapScroll::OnEndTouch);
}

void RoadMapScroll::OnStartTouch() {
    Touching = IsPointerOn(*Container);
    // Any touch stops the glide, even one that is not on the map.
    ScrollVelocity = {0, 0};
}

void RoadMapScroll::OnDrag(Vec2 delta) {
    if (!Touching) {
        return;
    }
    Scroll(delta);
    if (const float seconds = Clock::Delta(); seconds > 0) {
        // Smooths the speed over several frames, so that one jerky frame does not decide the
        // glide. At 60 frames a second the weight is 18 / 60 = 0.3: a drag of 10 pixels in a frame
        // is 600 pixels a second, and lifts a velocity of 0 to 180.
        ScrollVelocity = Lerp(ScrollVelocity, delta / seconds, VELOCITY_SMOOTHING * seconds);
    }
}

void RoadMapScroll::OnEndTouch(Vec2 delta) {
    // Only a press that began on the map applies its last movement. ScrollVelocity is kept, and
    // Update glides on with it.
    if (std::exchange(Touching, false)) {
        Scroll(delta);
    }
}

void RoadMapScroll::Spin(float notches) {
    // The wheel adds speed and leaves the movement to Update, so quick notches add up. One notch
    // from rest travels about 700 / 3.5 = 200 pixels.
    ScrollVelocity.y -= notches * WHEEL_SPEED;
}

void RoadMapScroll::Update() {
    if (!Touching && std::abs(ScrollVelocity.y) > REST_SPEED) {
        Scroll(ScrollVelocity * Clock::Delta());
        // The exponential makes the glide slow down at the same rate whatever the frame time.
        ScrollVelocity *= std::exp(-GLIDE_FRICTION * Clock::Delta());
    }
}

void RoadMapScroll::Scroll(Vec2 delta) {
    const float travel = delta.y * Kit::UnitsPerPixel();
    MoveContentTo(Content->AnchoredPosition().y + travel * ScrollSpeed);
    const float elementsY = RoadMapElements->AnchoredPosition().y + travel * ElementsScrollSpeed;
    RoadMapElements->SetAnchoredPosition({0, std::clamp(elementsY, MinElementsY, MaxElememtsY)});
}

void RoadMapScroll::SetPosition(const IRoadMapPoint& point) {
    // Both heights are taken in Container's space, so their difference is how far Content has to
    // move. Near the ends of the path the clamp in MoveContentTo can keep the point off centre.
    const float rise = Container->ToLocal(Center->Position()).y - Container->ToLocal(point.Owner().Position()).y;
    MoveContentTo(Content->AnchoredPosition().y + rise);
}

void RoadMapScroll::MoveContentTo(float y) {
    // At 0 the bottom of the map shows, at the lowest value its top: a Container of 2000 and a
    // Content of 3000 allow -1000 to 0. The min pins a shorter map at 0, and keeps the clamp's
    // lower bound from passing its upper one.
    const float lowest = std::min(0.0f, Container->Size().y - Content->Size().y);
    Content->SetAnchoredPosition({0, std::clamp(y, lowest, 0.0f)});
}

Vec2 RoadMapScroll::WorldMousePositon() const {
    return EventSystem::ScreenToWorld(Owner(), Input::PointerPosition());
}

void RoadMapScroll::SetupRoadMapScroll(const RoadMapPath& points) {
    // Needs at least two points; at() throws on fewer.
    const float height = points.at(1)->Owner().AnchoredPosition().y - points.back()->Owner().AnchoredPosition().y;
    Content->SetSizeDelta({Content->SizeDelta().x, std::abs(height)});
}

void RoadMap::Initialize(std::string storyID) {
    StoryID = std::move(storyID);
    RoadMapPoints.clear();
    int number = 1;
    for (IRoadMapPoint* point : RoadMapPointContainer->GetAllInChildren<IRoadMapPoint>()) {
        RoadMapPoints.emplace_back(point);
        point->Initialize(number);
        // The number rises only after a level, so the bends that lead to a level carry its number:
        // after level 1 come bends numbered 2, then level 2 itself.
        number += point->IsLevel() ? 1 : 0;
    }
    RoadMapLines->Initialize(RoadMapPoints);
    RoadMapScroll->Initialize();
    _Initialized = true;
}

void RoadMap::Show(const StoryFigures& figures, AnimationDirection direction) {
    if (!_Initialized) {
        Log::Error("Road map not intialized, initialize it before showing");
        return;
    }
    Move(direction, true);
    Refresh(figures);
}

void RoadMap::Move(AnimationDirection direction, bool open) {
    AudioManager::Instance()->Play(AudioConsts::ENTER_STORY, SoundType::SFX);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    SetAnimationDirection(direction);
    Animator->SetBool(SHOW, open);
}

void RoadMap::Refresh(const StoryFigures& figures) {
    const LevelPacksModel& packs = *LevelPacksModel::Instance();
    const int count = static_cast<int>(RoadMapPoints.size());
    for (int i = 0; i < count; ++i) {
        IRoadMapPoint& point = *RoadMapPoints[i];
        if (point.Level > figures.MaxLevel) {
            // With MaxLevel 5, points numbered 6 and up are locked and those up to 4 are unlocked.
            // Those numbered 5 are selected until level 5 is completed, and unlocked from then on.
            point.SetState(RoadMapPointState::Locked);
        } else if (point.Level < figures.MaxLevel || packs.IsLevelCompleted(StoryID, point.Level)) {
            point.SetState(RoadMapPointState::Unlcoked);
            point.SetFireflies(packs.NumCollectedFirefliesAtLevel(StoryID, point.Level));
        } else {
            point.SetState(RoadMapPointState::Selected);
            // For the last point this is an empty span, which subspan allows.
            point.SetSelectedArrow(std::span(RoadMapPoints).subspan(i + 1));
        }
        // The level's own point comes after the bends that share its number, so it has the last word.
        if (point.Level == figures.CurrentLevel) {
            RoadMapScroll->SetPosition(point);
        }
        if (point.Level == figures.MaxLevel) {
            RoadMapLines->SetFill(i);
        }
    }
}

void RoadMap::Hidden() {
    OnHidden.Raise();
    Owner().SetActive(false);
}

void RoadMapCloseButton::OnEnable() {
    PorthavenButton::OnEnable();
    m_Back = SystemBackHandler->OnSystemBack.Add(this, &RoadMapCloseButton::OnButtonClick);
}

void RoadMapCloseButton::OnDisable() {
    PorthavenButton::OnDisable();
    m_Back.Cancel();
}

void RoadMapCloseButton::OnButtonClick() {
    // Taps and the back key both arrive here. Cancelling first keeps a second back press from
    // asking again while the map closes; OnEnable subscribes anew.
    m_Back.Cancel();
    PorthavenButton::OnButtonClick();
    LevelSelectorController::Instance()->CloseRoadMap();
}
