#pragma once
// The box at the top of the board's screen in which an excerpt of the event's message appears when a whisper reaches
// it. It fits its width to the text, stays a few seconds, and goes at once when tapped.

#include "framework/core/scene_singleton.h"
#include "framework/sound/player.h"
#include "framework/text/ph_text_mesh.h"

namespace Orvane::LiveEvents {

class ExcerptView final : public Component {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr float FADE_TIME = 0.25f;
    /// Added to the text's own width, half on each side.
    static constexpr float PADDING = 100;

    /// It fills the box, less half the padding on each side. In a right-to-left language it is drawn by its twin, in
    /// the font that the text settings give that language.
    Ref<PHTextMesh> ExcerptText;
    /// Its box.
    Ref<Object> RectTransform;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Engine::Animator> Animator;
    Ref<Player> SoundPlayer;
    const SoundData* LiveEventSoundData = Resources::Load<SoundData>(SoundBanks::LIVE_EVENT);
    /// Seconds that an excerpt stays up.
    float Duration = 5;
    /// The widest that the box grows; a longer text wraps.
    float MaxWidth = 0;

    void ShowMessage(const std::string& message);
    void HideMessage() { FadeTo(0); }

private:
    void OnDisable() override;

    void FitWidth();
    Tween FadeTo(float alpha);

    Tween m_Fade;
    Tween m_Stay;
};

class ExcerptController final : public SceneSingleton<ExcerptController> {
public:
    Ref<ExcerptView> View;

    /// Where the middle of the box is in the world.
    Vec2 ExcertPosition() const { return View->RectTransform->WorldRect().Centre(); }
    /// Where the box appears to be in the world of `other`, which another camera may show.
    Vec2 ExcertPositionFor(const Object& other) const;

    void ShowMessage(const std::string& message) { View->ShowMessage(message); }
    /// The box was tapped.
    void OnClick() { View->HideMessage(); }
};

} // namespace Orvane::LiveEvents

using Orvane::LiveEvents::ExcerptController;
using Orvane::LiveEvents::ExcerptView;
