/*
 * Runs the overlay that covers a level while its lines play. The screen passes taps to
 * DialogueController, but only from the end of its show animation until Hide, and turns animation
 * callbacks into static events once a closing or kept screen has been logged. The column moves its
 * bubbles frame by frame on its own. The see-all button, the arrow and the tap prompt follow
 * DialogueController's events, so they change with the lines and not with the screen's animation.
 */
#include "story/dialogue/dialogue_screen.h"

#include "framework/popups/system_back.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "services/analytics/analytics_controller.h"
#include "story/dialogue/dialogue_controller.h"

namespace Orvane::Story {

// A null graphic, or a tag for which the mood has no colour, is left as it is.
void TintFromMood(Graphic* graphic, const Mood& mood) {
    if (const std::optional<Color> color = graphic ? mood.Color(graphic->Owner().Tag) : std::nullopt) {
        graphic->Color = color->WithAlpha(graphic->Color.a);
    }
}

void DialogueScreen::OnEnable() {
    Listen(MoodController::OnMoodChanged, &DialogueScreen::OnMoodChanged);
}

void DialogueScreen::OnMoodChanged(const Mood& mood) {
    TintFromMood(BoxBack, mood);
    TintFromMood(BoxFront, mood);
    TintFromMood(TapToSkip, mood);
}

void DialogueScreen::Show() {
    // A level without lines hides the screen while it is switched off.
    Animator->ResetTrigger("Hide");
    // Taps and timer start afresh together, since ReportClose logs both for the same showing.
    _NumberOfTaps = 0;
    ScreenDisplayTime.StartTimer();
}

void DialogueScreen::Hide() {
    // Cleared before the animation starts, so taps during the hide are neither counted nor passed
    // on.
    Shown = false;
    Animator->SetTrigger("Hide");
}

void DialogueScreen::OnPoiinterClick() {
    if (Shown) {
        ++_NumberOfTaps;
        DialogueController::Instance()->OnScreenPressed();
    }
}

void DialogueScreen::OnShowCompleted() {
    Shown = true;
    OnScreenShown.Raise();
}

void DialogueScreen::OnHiddenCompleted() {
    // Logged before the event is raised: a listener that showed the screen again would reset the
    // tap count and the timer.
    ReportClose();
    OnScreenHidden.Raise();
    Owner().SetActive(false);
}

void DialogueScreen::OnKeptOnScreen() {
    ReportClose();
    OnScreenKept.Raise();
}

void DialogueScreen::ReportClose() {
    AnalyticsController::Instance->LogDialogueClose(LevelManager::Instance()->CurrentLevelIDT.Number, _NumberOfTaps,
                                                    ScreenDisplayTime.StopTimer());
}

void DialogueColumn::Update() {
    constexpr float FOLLOW_RATE = 9;
    Object& column = Owner();
    // A column 900 high in a parent of 600 has an excess of 300. With a Clearance of 100 it rests
    // at 400, or at 300 when docked. A column of 300 stays at 0 until docked, then goes to -300,
    // which brings its last bubble to the lower edge.
    const float excess = column.Size().y - column.Parent()->Size().y;
    const float rest = Docked ? excess : std::max(excess + Clearance, 0.0f);
    // The exponential keeps the speed the same at any frame rate: a frame of 1/60 s covers about
    // 14% of the way left. An empty column jumps straight to 0, so the next lines do not slide in
    // from the old place.
    const float share = column.ChildCount() == 0 ? 1 : 1 - std::exp(-FOLLOW_RATE * Clock::Delta());
    column.SetAnchoredPosition({0, column.ChildCount() == 0 ? 0 : Mix(column.AnchoredPosition().y, rest, share)});
    // The last child is the newest and is left out. The others go from full to clear in 1/9 of a
    // second.
    for (int i = 0; Docked && i < column.ChildCount() - 1; ++i) {
        float& alpha = column.ChildAt(i).Ensure<CanvasGroup>().Alpha;
        alpha = std::max(alpha - Clock::Delta() * FOLLOW_RATE, 0.0f);
    }
}

void DialogueSeeAllButton::OnEnable() {
    PorthavenButton::OnEnable();
    Listen(DialogueController::Completed, &DialogueSeeAllButton::OnCompleted);
    Listen(SystemBackHandler->OnSystemBack, &DialogueSeeAllButton::SeeAll);
    // Starts as if all lines were shown, so the button stays away until a level's lines begin.
    OnCompleted(true);
}

/// The handler is off whenever the button is, or it would swallow the key while the screen stays up in the tutorial.
void DialogueSeeAllButton::OnCompleted(bool completed) {
    SystemBackHandler->SetEnabled(!completed);
    if (completed) {
        Hide();
    } else {
        // Undoes what Hidden did; the button would otherwise show but let presses through.
        CanvasGroup().BlocksRaycasts = true;
        Show();
    }
}

void DialogueSeeAllButton::Hidden() {
    CanvasGroup().BlocksRaycasts = false;
}

void DialogueSeeAllButton::SeeAll() {
    DialogueController& dialogue = *DialogueController::Instance();
    // The press and the back key both end here, so a second one for the same lines must not log
    // and sound again.
    if (dialogue.hasSkipped || !dialogue.IsPlaying()) {
        return;
    }
    dialogue.SeeAll();
    AnalyticsController::Instance->LogDialogueSkip(LevelManager::Instance()->CurrentLevelIDT.Number, true);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);
    dialogue.hasSkipped = true;
}

void DialogueScreenArrow::OnEnable() {
    Listen(DialogueController::Completed, &DialogueScreenArrow::OnCompleted);
}

void DialogueScreenArrow::OnCompleted(bool completed) {
    constexpr float FADE_TIME = 0.5f;
    constexpr float BLINK_TIME = 1;
    constexpr float DIM = 0.5f;
    // The blink loops forever and would go on fighting the new fade for the same alpha.
    ArrowFlickering.Kill();
    // An earlier completion may have switched the image off, and the fade would not be seen.
    Image->SetEnabled(true);
    ArrowFlickering =
        Tween::To(Prop::Alpha(*Image), completed ? 0 : DIM, FADE_TIME).OnComplete(Bind(this, [this, completed] {
            // Switched off only after the fade to 0. Otherwise the arrow is now at 0.5 and swings
            // between that and 1, a second each way.
            Image->SetEnabled(!completed);
            if (!completed) {
                ArrowFlickering = Tween::To(Prop::Alpha(*Image), 1, BLINK_TIME).SetLoops(Tween::FOREVER, Loop::Yoyo);
            }
        }));
}

void DialogueScreenTap::OnEnable() {
    ShowSoon(false);
    Listen(DialogueController::OnDialogueStateChanged, [this](DialogueController::DialogueStates state) {
        // Any other state takes the prompt away, and so does Completed when nothing is playing.
        ShowSoon(state == DialogueController::DialogueStates::Completed && DialogueController::Instance()->IsPlaying());
    });
    Listen(DialogueScreen::OnScreenKept, [this] { ShowSoon(false); });
}

void DialogueScreenTap::ShowSoon(bool show) {
    constexpr float DELAY = 0.5f;
    // A prompt still waiting out its half second must not appear after a later call to hide it.
    m_Pending.Kill();
    if (show) {
        m_Pending = DelayedCallsManager::WaitForSeconds(Bind(this, [this] { Text->SetActive(true); }), DELAY);
    } else {
        Text->SetActive(false);
    }
}

} // namespace Orvane::Story
