/*
 * Keeps the polaroids on screen and the collectibles model in step. Polaroid::Initialize takes the
 * states from the model and draws them at once. After that a tap leads the other way: a pointer up
 * on an unlocked element reveals it, writes that to the model and tells the parent, which counts
 * the revealed elements there and, when none is left, completes the polaroid and raises
 * OnPolaroidCompleted. Looks change through animator bools and triggers, while scale and lean are
 * tweened here.
 */
#include "story/collectibles/polaroid.h"

#include "framework/core/delayed_calls.h"
#include "framework/sound/audio_manager.h"
#include "framework/text/writtable_text.h"
#include "framework/utils/porthaven_utils.h"
#include "gameplay/tutorial/ftue_controller.h"
#include "menus/badges/in_game_notification_view.h"
#include "story/collectibles/collectibles_meter.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/collectibles_screens.h"

using PorthavenGames::Utils::PorthavenUtils;

namespace Orvane::Collectibles {
namespace {

constexpr float UNLOCK_DELAY = 1;
constexpr float COLOR_TWEEN_TIME = 1;
constexpr float HAND_BRIGHTNESS = 0.2f;

void PlayEffect(std::string_view name) {
    AudioManager::Instance()->Play(name, SoundType::SFX);
}

} // namespace

void PolaroidElement::Initialize(int polaroidIndex, int elementIndex, bool scrapBook, Polaroid& parent) {
    PolaroidIndex = polaroidIndex;
    ElementIndex = elementIndex;
    ScrapBook = scrapBook;
    Parent = parent;
    SetInteractable(!scrapBook);
    SetState(CollectiblesModel::Instance()->GetElementState(polaroidIndex, elementIndex), true);
}

// Hidden comes with Locked, because the animator's "Unlocked" look asks only that Locked be off.
// The scrapbook shows an element as hidden until it is revealed: an unlocked one sets both bools
// there, but neither on the large screen.
void PolaroidElement::SetState(PolaroidElementState state, bool instant) {
    // A wait begun by UnlcokedAnimation would otherwise end later and set the element back to
    // unlocked.
    m_Unlocking.Kill();
    _CurrentState = state;
    const bool revealed = state == PolaroidElementState::Revealed;
    const bool hidden = ScrapBook ? !revealed : state == PolaroidElementState::Hidden;
    Animator->SetBool("Instant", instant);
    Animator->SetBool("Locked", hidden || state == PolaroidElementState::Locked);
    Animator->SetBool("Revealed", revealed);
    Animator->SetBool("Hidden", hidden);
}

void PolaroidElement::UnlcokedAnimation() {
    // This comes before the wait is stored, since SetState kills whatever m_Unlocking holds.
    SetState(PolaroidElementState::Locked, true);
    m_Unlocking = DelayedCallsManager::WaitForSeconds(
        Bind(this, [this] { SetState(PolaroidElementState::Unlcoked, false); }), UNLOCK_DELAY);
}

void PolaroidElement::OnPointerDown() {
    Log::Info("Pointer Down");
    Animator->SetTrigger("Press");
    _PointerDown = true;
}

void PolaroidElement::OnPointerExit() {
    Over = false;
    LetGo("Release");
}

void PolaroidElement::OnPointerUp() {
    Log::Info("Pointer Up");
    if (_CurrentState != PolaroidElementState::Unlcoked) {
        LetGo("Release");
        return;
    }
    SetState(PolaroidElementState::Revealed, false);
    // The model must have the new state before the parent is told, because the parent counts
    // revealed elements in the model and would miss this one.
    CollectiblesModel::Instance()->SetElemenstState(PolaroidIndex, ElementIndex, PolaroidElementState::Revealed);
    LetGo("Reveal");
    Parent->OnPolaroidElementRevealed();
}

void PolaroidElement::LetGo(std::string_view trigger) {
    // A press is answered once. If the pointer leaves and is then let go, the exit sends its
    // trigger and clears the flag, so the second call sends none.
    if (std::exchange(_PointerDown, false)) {
        Animator->SetTrigger(trigger);
    }
}

void PolaroidElement::PlayUnlockSound() const {
    PlayEffect(AudioConsts::COLLECTIBLES_UNLOCK);
}

void PolaroidElement::PlayRevealSound() const {
    PlayEffect(AudioConsts::COLLECTIBLES_REVEAL);
}

void Polaroid::Awake() {
    InitialScale = Owner().Scale();
    InitialRotation = Owner().Rotation();
    PorthavenUtils::SetAllMaskable(*PolaroidMask);
}

void Polaroid::Initialize(int polaroidIndex, bool scrapBook, float yPos) {
    const CollectiblesModel& model = *CollectiblesModel::Instance();
    // Index and flag are set ahead of the rest: SetPolaroidState writes to the model under this
    // index, and the choice of materials rests on ScrapBookPolaroid.
    PolaroidIndex = polaroidIndex;
    ScrapBookPolaroid = scrapBook;
    for (int e = 0; e < std::ssize(PolaroidElements); ++e) {
        PolaroidElements[e]->Initialize(polaroidIndex, e, scrapBook, *this);
    }
    if (scrapBook && model.HasUnlockedElements(polaroidIndex)) {
        PolaroidNotification->Show();
    } else {
        PolaroidNotification->Hide();
    }
    Animator->SetBool("ScrapBook", scrapBook);
    SetPolaroidState(model.GetPolaroidState(polaroidIndex), true);
    for (const MaterialPtr& material : {MaskedMaterial(), UnmaskedMaterial()}) {
        // The gradient scale follows the polaroid's own size: a MaterialScale of 0.4 on an object
        // scaled to 0.5 gives 0.2.
        material->SetFloat("_GradientScale", MaterialScale * Owner().Scale().y);
        material->SetFloat("_ObjectPosition", yPos);
    }
}

const ColorGradient* Polaroid::Colors() const {
    return CollectiblesModel::Data().PolaroidColor(PolaroidID, CurrentState);
}

void Polaroid::SetPolaroidState(PolaroidState state, bool instant) {
    // Colors() looks up the gradient by CurrentState, so this is set first. If the state has no
    // gradient, the earlier colours stay.
    CurrentState = state;
    Animator->SetBool("Instant", instant);
    Animator->SetBool("Locked", state == PolaroidState::Locked);
    Animator->SetBool("Completed", state == PolaroidState::Completed);
    if (const ColorGradient* colors = Colors()) {
        SetPolaroidColor(*colors, instant, COLOR_TWEEN_TIME);
    }
    CollectiblesModel::Instance()->SetPolaroidState(PolaroidIndex, state);
}

void Polaroid::SetPolaroidColor(const ColorGradient& gradient, bool instant, float tweenTime) {
    gradient.ApplyTo(*MaskedMaterial(), instant ? 0 : tweenTime);
    gradient.ApplyTo(*UnmaskedMaterial(), instant ? 0 : tweenTime);
    TitleText->SetMaterialColor(gradient.BottomColor, instant, tweenTime);
    CollectiblesMeter->SetCounterColor(gradient.BottomColor);
}

void Polaroid::SetCollectiblesMeter(bool enabled) {
    const CollectiblesModel& model = *CollectiblesModel::Instance();
    const int element = model.CurrentElement(PolaroidIndex);
    const int paid = enabled ? model.NumberOfFireflies(PolaroidIndex, element) : 0;
    const int price = enabled ? model.NumberOfNeededFireflies(PolaroidIndex, element) : 0;
    // A disabled meter gets 0 for both numbers, and as 0 is not below 0 it is hidden, like one
    // whose price is met. With 3 paid of 10 it is shown and filled to 3.
    CollectiblesMeter->Owner().SetActive(paid < price);
    if (paid < price) {
        CollectiblesMeter->SetFill(paid, price, true, 0);
    }
}

void Polaroid::OnPolaroidElementRevealed() {
    if (CollectiblesModel::Instance()->NumberOfRevealedElements(PolaroidIndex) >= std::ssize(PolaroidElements)) {
        SetPolaroidState(PolaroidState::Completed, false);
        OnPolaroidCompleted.Raise(PolaroidIndex);
    }
    if (PolaroidFTUE) {
        HideFTUE();
    }
}

void Polaroid::ShowFTUE(int elementIndex) {
    for (int e = 0; e < std::ssize(PolaroidElements); ++e) {
        PolaroidElements[e]->SetInteractable(e == elementIndex);
    }
    const ColorGradient* colors = CollectiblesModel::Data().PolaroidColor(PolaroidID, PolaroidState::Unlocked);
    const Color tint = PorthavenUtils::SetBrightness(colors ? colors->BottomColor : Color::WHITE, HAND_BRIGHTNESS);
    PolaroidFTUE =
        FTUEController::Instance()->ShowTapFTUE(PolaroidElements.at(elementIndex)->Owner().Position(), Owner(), tint);
}

void Polaroid::HideFTUE() {
    for (PolaroidElement* element : PolaroidElements) {
        element->SetInteractable(true);
    }
    if (FTUEView* hand = std::exchange(PolaroidFTUE, nullptr)) {
        FTUEController::Instance()->HideFTUE(*hand);
    }
    OnFTUEHidden.Raise();
}

void Polaroid::MoveTo(Vec2 scale, float rotation) {
    // A motion still running would pull at the same scale and rotation.
    m_Motion.Kill();
    m_Motion = Tween::Sequence(this)
                   .Append(Tween::To(Prop::ScaleXY(Owner()), scale, OffCenterTweenDuration))
                   .Join(Tween::To(Prop::Rotation(Owner()), rotation, OffCenterTweenDuration));
}

/// Polaroids that start in the same second lean alike. The stream is their own, and the run's shared chance is left
/// alone.
float Polaroid::RandomLean() const {
    return RandomStream(static_cast<std::uint64_t>(Clock::Time()))
        .Range(OffcenterRotationRange.x, OffcenterRotationRange.y);
}

void Polaroid::OnPolaroidCentered() {
    MoveTo(Vec2(1), 0);
}

void Polaroid::OnStartScroll() {
    MoveTo(Vec2(OffCenterScale), RandomLean());
}

void Polaroid::OnPointerDown() {
    Log::Info("PolaroidDown");
    Pressing = true;
    // Worked out from the resting scale and not the present one, so repeated presses do not shrink
    // it further: 0.5 at rest goes to 0.45 with the default 0.9.
    MoveTo(InitialScale * OffCenterScale, RandomLean());
}

void Polaroid::SettleBack() {
    Pressing = false;
    MoveTo(InitialScale, InitialRotation);
}

void Polaroid::OnPointerExit() {
    // Pointer up in the scrapbook calls this too. Without a press in progress there is nothing to
    // settle, and a hover that ends starts no tween.
    if (Pressing) {
        Log::Info("PolaroidExit");
        SettleBack();
    }
}

void Polaroid::OnPointerClick() {
    Log::Info("PolaroidClicked");
    SettleBack();
    CollectiblesController::Instance()->ShowPolaroidsScreenAt(PolaroidIndex, false);
    PlayEffect(AudioConsts::BASIC_BUTTON);
}

void Polaroid::WriteTitle() {
    TitleText->WriteFromBeggining();
}

void Polaroid::PlayCompletedSound() const {
    PlayEffect(AudioConsts::COLLECTIBLES_COMPLETE);
}

} // namespace Orvane::Collectibles
