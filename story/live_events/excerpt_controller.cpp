#include "story/live_events/excerpt_controller.h"

#include "framework/sound/audio_consts.h"

namespace Orvane::LiveEvents {
namespace {

constexpr float WRAPPING_ROOM = 1.12f;

} // namespace

void ExcerptView::ShowMessage(const std::string& message) {
    Animator->SetTrigger(OPEN);
    ExcerptText->SetText(message);
    FadeTo(1);
    FitWidth();
    if (SoundPlayer && LiveEventSoundData) {
        SoundPlayer->Play(LiveEventSoundData->GetSound(AudioConsts::EXCERPTS_REVEAL));
    }
    m_Stay.Kill();
    m_Stay = Tween::Sequence(this).AppendWait(Duration).AppendCall(Bind(this, &ExcerptView::HideMessage));
}

/// The text fills the box less the padding. One too long for the widest box is given lines of about even length, with
/// room for the words to fall where they will.
void ExcerptView::FitWidth() {
    const float text = std::ceil(ExcerptText->Plain().PreferredSize(0).value_or(Vec2(0, 0)).x);
    float width = text + PADDING;
    if (MaxWidth > PADDING && width > MaxWidth) {
        const float lines = std::ceil(text / (MaxWidth - PADDING));
        width = std::min(MaxWidth, text / lines * WRAPPING_ROOM + PADDING);
    }
    RectTransform->SetSizeDelta({width, RectTransform->SizeDelta().y});
}

Tween ExcerptView::FadeTo(float alpha) {
    m_Fade.Kill();
    if (alpha == 0) {
        m_Stay.Kill();
    }
    m_Fade = Tween::To(Prop::Field(*CanvasGroup, &CanvasGroup::Alpha), alpha, FADE_TIME).SetEase(Ease::InOutSine);
    return m_Fade;
}

/// The box goes with the screen it is on, and is not there when that comes back.
void ExcerptView::OnDisable() {
    m_Fade.Kill();
    m_Stay.Kill();
    CanvasGroup->Alpha = 0;
}

Vec2 ExcerptController::ExcertPositionFor(const Object& other) const {
    return EventSystem::ScreenToWorld(other, EventSystem::WorldToScreen(*View->RectTransform, ExcertPosition()));
}

} // namespace Orvane::LiveEvents
