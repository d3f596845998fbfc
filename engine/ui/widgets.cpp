/*
 * Gives buttons their press animation, toggles their state and scroll views their motion. Scrolled
 * content is moved from two sides: Drag places it straight from the pointer, while Update measures
 * its speed during a drag and otherwise calls Glide, which plays out that speed, the wheel backlog
 * and the pull back from beyond the ends. Both go through MoveContent, which raises OnScrolled,
 * and both take the permitted range from Travel.
 */
#include "engine/ui/widgets.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

constexpr float RISE_TIME = 0.2f;

/// The share of a finger's travel that the content follows beyond its ends.
constexpr float OVERSCROLL = 0.35f;
constexpr float WHEEL_STEP = 220;
/// Slower than this, in units a second, a glide has stopped; nearer than this, the content has arrived.
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.1f;
// How fast things die away, per second.
constexpr float FRICTION = 2.4f;
constexpr float BRAKING = 28;
constexpr float SPRING = 12;
constexpr float WHEEL_EASING = 16;
constexpr float VELOCITY_SMOOTHING = 20;

/// The share of something that is gone after dying away at `rate` for so long.
float Decayed(float rate, float seconds) {
    // Independent of the frame rate: at rate 12 a frame of 1/60 s takes 1 - exp(-0.2), about 0.18,
    // and two half frames take the same.
    return 1 - std::exp(-rate * seconds);
}

Vec2 Within(const Rect& rect, Vec2 point) {
    return glm::clamp(point, rect.Min, rect.Max);
}

} // namespace

void Button::OnEnable() {
    PointerTarget::OnEnable();
    Listen(OnDown, &Button::Sink);
    Listen(OnUp, &Button::Rise);
}

void Button::OnDisable() {
    PointerTarget::OnDisable();
    m_Rise.Kill();
    if (Face) {
        Face->SetScale(1);
    }
}

void Button::Sink() {
    // A rise still running would overwrite the pressed scale.
    m_Rise.Kill();
    if (Face) {
        Face->SetScale(PressedScale);
    }
}

void Button::Rise() {
    if (Face) {
        m_Rise = Tween::To(Prop::Scale(*Face), 1, RISE_TIME).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void Toggle::SetOn(bool on) {
    const bool changed = on != m_On;
    SetOnSilently(on);
    if (changed) {
        OnValueChanged.Raise(on);
    }
}

void Toggle::SetOnSilently(bool on) {
    m_On = on;
    if (Mark) {
        Mark->SetActive(on);
    }
}

void Toggle::OnEnable() {
    Button::OnEnable();
    Listen(OnClick, [this] { SetOn(!m_On); });
    // Brings Mark into line with m_On, without an event.
    SetOnSilently(m_On);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 position = Content->LocalPosition();
    // 0 is at travel.Max and 1 at travel.Min: with x from -300 to 0, a position of -75 gives 0.25.
    return {InverseLerp(travel.Max.x, travel.Min.x, position.x), InverseLerp(travel.Max.y, travel.Min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopGliding();
    const Rect travel = Travel();
    MoveContent(Within(travel, travel.Max - travel.Size() * position));
}

void ScrollView::StopGliding() {
    m_Velocity = {};
    m_WheelBacklog = {};
}

void ScrollView::OnEnable() {
    PointerTarget::OnEnable();
    Listen(OnBeginDrag, &ScrollView::BeginDrag);
    Listen(OnDrag, &ScrollView::Drag);
    Listen(OnEndDrag, [this] { m_Dragging = false; });
    Listen(OnWheel, &ScrollView::Spin);
}

void ScrollView::OnDisable() {
    PointerTarget::OnDisable();
    // A disabled view is not told of OnEndDrag, so the drag has to end here.
    m_Dragging = false;
    StopGliding();
}

void ScrollView::Update() {
    const float seconds = Clock::RealDelta();
    if (!Content || seconds <= 0) {
        return;
    }
    if (m_Dragging) {
        const Vec2 travelled = Content->LocalPosition() - std::exchange(m_LastPosition, Content->LocalPosition());
        // Smoothed over several frames; while the finger rests, the zeros mixed in wear the speed
        // down, so letting go then gives little or no fling.
        m_Velocity = Mix(m_Velocity, travelled / seconds, Decayed(VELOCITY_SMOOTHING, seconds));
        return;
    }
    // A finger catches the content even when it lands on a button, which then is the one to hear of the press.
    if (Input::PointerPressed() && EventSystem::ScreenRect(Owner()).Contains(Input::PointerPosition())) {
        StopGliding();
    }
    Glide(seconds);
}

void ScrollView::BeginDrag(const PointerEvent& pointer) {
    StopGliding();
    m_Dragging = true;
    m_LastPosition = Content->LocalPosition();
    // Measured from the press and not from where the drag was recognised, so the first Drag makes
    // up the threshold distance.
    m_Grip = m_LastPosition - ToView(pointer.PressPosition);
}

void ScrollView::Drag(const PointerEvent& pointer) {
    const Vec2 wanted = ToView(pointer.Position) + m_Grip;
    // Inside the range both positions agree; when the finger asks for 100 units beyond it, the
    // content goes 35.
    MoveContent(Mix(Within(Travel(), wanted), wanted, OVERSCROLL));
}

void ScrollView::Spin(float notches) {
    const Vec2 step = (Vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * WHEEL_STEP;
    const Vec2 position = Content->LocalPosition();
    m_Velocity = {};
    // Notches add up from the place being glided to, and the clamp keeps them from piling up at an
    // end: from 300 in a range of 0 to 400, two steps of -220 leave -300.
    m_WheelBacklog = Within(Travel(), position + m_WheelBacklog + step) - position;
}

void ScrollView::Glide(float seconds) {
    const Vec2 spun =
        m_WheelBacklog * (glm::length(m_WheelBacklog) < REST_DISTANCE ? 1 : Decayed(WHEEL_EASING, seconds));
    m_WheelBacklog -= spun;

    Vec2 position = Content->LocalPosition() + spun + m_Velocity * seconds;
    const Vec2 rest = Within(Travel(), position);
    for (const int axis : {0, 1}) {
        const float excess = std::abs(position[axis] - rest[axis]);
        // Taken per axis, so running past an end in one direction does not brake the other.
        m_Velocity[axis] *= 1 - Decayed(excess > 0 ? BRAKING : FRICTION, seconds);
        if (std::abs(m_Velocity[axis]) < REST_SPEED) {
            m_Velocity[axis] = 0;
        }
        position[axis] =
            excess < REST_DISTANCE ? rest[axis] : Mix(position[axis], rest[axis], Decayed(SPRING, seconds));
    }
    MoveContent(position);
}

void ScrollView::MoveContent(Vec2 position) {
    constexpr float LEAST_MOVE = 1e-3f;
    // The flags become 1 or 0 and so cancel movement along an axis that does not scroll.
    const Vec2 move = (position - Content->LocalPosition()) * Vec2(Horizontal, Vertical);
    if (glm::length(move) > LEAST_MOVE) {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
        OnScrolled.Raise(NormalizedPosition());
    }
}

Rect ScrollView::Travel() const {
    const Rect view = Content->Parent()->LocalRect();
    const Rect content = Content->LocalRect();
    const Vec2 atFarEnd = view.Max - content.Max * Content->Scale();
    const Vec2 atNearEnd = view.Min - content.Min * Content->Scale();
    // Content that fits has its ends the wrong way round, and only one place to be.
    const Vec2 fitted = glm::mix(atNearEnd, atFarEnd, Content->Placement().Pivot);
    // In a view from 0 to 100 with pivot 0, content 300 long may sit from -200 to 0; content 60
    // long has its ends at 40 and 0, and both limits collapse to 0.
    return {glm::min(atFarEnd, fitted), glm::max(atNearEnd, fitted)};
}

Vec2 ScrollView::ToView(Vec2 screen) const {
    return Content->Parent()->ToLocal(EventSystem::ScreenToWorld(Owner(), screen));
}

} // namespace Engine
