/*
 * Dresses the dot and the hole, answers a press on the start, and drives the lamp at the end. The
 * lamp's lock lives in m_State and is mirrored to the animator and to OnUnlocked by SetUnlocked.
 */
#include "gameplay/cells/plain_cells.h"

#include "framework/sound/audio_consts.h"
#include "framework/sound/audio_manager.h"

namespace {

constexpr float PROGRESS_TIME = 0.5f;

} // namespace

void Default::SetupNode() {
    if (!Connector) {
        return;
    }
    Connector->SetEnabled(true);
    // The mood paints over all but the alpha, and a reset must not undo that.
    Connector->Color = MoodSet ? Connector->Color.WithAlpha(DotColor.a) : DotColor;
    Object& dot = Connector->Owner();
    dot.SetScale(1);
    dot.SetRotation(0);
    dot.SetSize(Connector->Sprite.Size());
}

void Disabled::SetupNode() {
    if (Connector) {
        Connector->SetEnabled(false);
    }
}

void Start::OnClick() {
    PlaySound("Click_Source");
    SetActivated(true);
}

void End::Initialize() {
    // With the line gone, a lamp that stayed open would let the player skip the level.
    if (IsUnlocked()) {
        SetUnlocked(false);
    }
    SetProgress(0);
    Node::Initialize();
}

void End::SetUnlocked(bool state) {
    m_State.IsUnlocked = state;
    SetBool(UnlockedKey, state);
    // The sound plays at the first unlocking only. Locking stops at the && and leaves the flag
    // alone, and Initialize does not clear it.
    if (state && !std::exchange(PlayedReceiverOpen, true)) {
        AudioManager::Instance()->Play(AudioConsts::RECEIVER_OPEN, SoundType::SFX);
    }
    OnUnlocked.Raise(state);
}

void End::SetProgress(float progress) {
    for (Image* bar : {ProgressBar.Get(), WhiteProgressBar.Get()}) {
        if (bar) {
            // Otherwise an earlier tween could still be pulling the same bar to its old value.
            Tween::KillAll(bar);
            Tween::To(Prop::FillAmount(*bar), progress, PROGRESS_TIME);
        }
    }
}

void End::ReceiverFeedback() {
    PlayFeedback(FEEDBACK);
    PlaySound(AudioConsts::HIT_RECEIVER);
}

void End::ReceiverBackTrackFeedback() {
    PlayFeedback(BACKTRACK_FEEDBACK);
}

void End::PlayFeedback(std::string_view state) {
    if (Animator) {
        Animator->Play(state, FEEDBACK_LAYER);
    }
}
