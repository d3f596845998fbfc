/*
 * Runs the opening and closing of the log's screen and tints it to the mood. Show measures the
 * canvas and resets the box, ShowBox then grows it in two steps, and Hide plays the same steps
 * backwards while the animator fades the screen. The controller is told only when that animation
 * ends, and it is the controller that switches the screen off.
 */
#include "story/log/log_screen.h"

#include "framework/popups/system_back.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/mood/mood_controller.h"
#include "story/dialogue/dialogue_screen.h"
#include "story/log/story_log.h"

namespace Orvane::Story {

Tween DialogueLogBox::GrowTo(float height, float seconds, Ease ease) const {
    return Tween::To(Prop::SizeDelta(Owner()), {Owner().SizeDelta().x, height}, seconds).SetEase(ease);
}

void DialogueLogBox::Show(float height, float titleHeight, float maxHeight) {
    Height = height;
    TitleHeight = titleHeight;
    MaxHeight = maxHeight;
    // A sequence left from an earlier closing would go on resizing the box.
    ShowSequence.Kill();
    Owner().SetSizeDelta({Owner().SizeDelta().x, 0});
}

void DialogueLogBox::ShowBox() {
    // On a canvas 1920 high with 400 left free, the box grows to 170 for the title and then to
    // 1350 + 170 = 1520.
    ShowSequence = Tween::Sequence(this)
                       .Append(GrowTo(TitleHeight, ShowTitleTime, TitleEase))
                       .Append(GrowTo(std::clamp(Height + TitleHeight, 0.0f, MaxHeight), ShowHeightTime, VerticalEase));
}

void DialogueLogBox::HideBox() {
    // Closing may interrupt the opening, so that sequence is stopped first and the box shrinks
    // from whatever height it has reached.
    ShowSequence.Kill();
    ShowSequence = Tween::Sequence(this)
                       .Append(GrowTo(TitleHeight, ShowHeightTime, VerticalEase))
                       .Append(GrowTo(0, ShowTitleTime, TitleEase));
}

void StoryBackground::OnEnable() {
    Listen(MoodController::OnMoodChanged, &StoryBackground::Tint);
}

void StoryBackground::Tint(const Mood& mood) {
    TintFromMood(BackgroundLight, mood);
    TintFromMood(BackgroundDark, mood);
}

void DialogueLogScreen::OnEnable() {
    Listen(MoodController::OnMoodChanged, &DialogueLogScreen::OnMoodChanged);
    Listen(SystemBackHandler->OnSystemBack, &DialogueLogScreen::Hide);
}

void DialogueLogScreen::OnMoodChanged(const Mood& mood) {
    TintFromMood(BoxFront, mood);
    StoryBackground->Tint(mood);
}

void DialogueLogScreen::Show(std::string title) {
    // Without this reset, Hide would return at once from the second opening on.
    m_Closing = false;
    // Applied by hand, so the colours are right without waiting for the next mood change.
    OnMoodChanged(MoodController::CurrentMood());
    TitleText->SetText(std::move(title));
    // The canvas has just been switched on, so its layout is brought up to date before its size is
    // read.
    Layout::Rebuild(Owner());
    const float maxHeight = Owner().Size().y - MinLowerMargin;
    DialogueLogBox->Show(maxHeight - TitleHeight, TitleHeight, maxHeight);
    // The lines keep their full height, and the box uncovers them.
    DialogueContainerRect->SetPlacement(Place::Band(Anchor::TOP, -TitleHeight, maxHeight - TitleHeight));
    ScrollRect->SetNormalizedPosition({0, 0});
}

void DialogueLogScreen::ShowBox() {
    DialogueLogBox->ShowBox();
    OnShownEvent.Raise();
}

void DialogueLogScreen::Hide() {
    // The close button, the background and system back all lead here; only the first call of an
    // opening plays the sound and starts the animation.
    if (std::exchange(m_Closing, true)) {
        return;
    }
    AudioManager::Instance()->Play(AudioConsts::STORY_LOG_OUT, SoundType::SFX);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    OnHiddenEvent.Raise();
    Animator->SetTrigger("Hide");
    DialogueLogBox->HideBox();
}

void DialogueLogScreen::OnHidden() const {
    DialogueLogController::Instance()->ScreenHidden();
}

} // namespace Orvane::Story
