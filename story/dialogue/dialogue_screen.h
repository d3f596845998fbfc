#pragma once
// The screen that covers a level while its lines play, and the small things on it.

#include "framework/buttons/porthaven_button.h"
#include "framework/core/delayed_calls.h"

class SystemBackHandler;
struct Mood;

namespace Orvane::Story {

/// Gives a graphic the mood's colour for its object's tag, and leaves it its alpha.
void TintFromMood(Graphic* graphic, const Mood& mood);

/// Its animator has the bools "KeepOnScreen", "Tutorial" and "Linger", and the trigger "Hide".
class DialogueScreen : public Component {
public:
    static inline Event<> OnShowBoxes;
    static inline Event<> OnHideBoxes;
    static inline Event<> OnScreenShown;
    static inline Event<> OnScreenHidden;
    static inline Event<> OnScreenKept;

    Ref<Engine::Animator> Animator;
    Ref<Object> DialogueContainer;
    Ref<Image> BoxBack;
    Ref<Image> BoxFront;
    Ref<Text> TapToSkip;

    void Show();
    void Hide();
    void SetTutorial(bool tutorial) { Animator->SetBool("Tutorial", tutorial); }
    /// Whether Hide leaves the screen up, out of the board's way. Switching it off then opens the screen again.
    void KeepOnScreen(bool state) { Animator->SetBool("KeepOnScreen", state); }
    /// Whether Hide first leaves a moment for lines that have only just appeared.
    void Linger(bool linger) { Animator->SetBool("Linger", linger); }

    void OnPoiinterClick();
    int NumberOfTaps() const { return _NumberOfTaps; }
    bool TakesTaps() const { return Shown; }

    // For the animations.
    void ShowBoxes() const { OnShowBoxes.Raise(); }
    void OnShowCompleted();
    void HideBoxes() const { OnHideBoxes.Raise(); }
    void OnHiddenCompleted();
    void OnKeptOnScreen();

private:
    void OnEnable() override;
    void OnDisable() override { Shown = false; }
    void ReportClose();
    void OnMoodChanged(const Mood& mood);

    bool Shown = false;
    RealTimeTimer ScreenDisplayTime;
    int _NumberOfTaps = 0;
};

/// Slides a column of bubbles within its parent so that the newest is in view.
class DialogueColumn : public Component {
public:
    /// How far above the parent's lower edge the newest bubble stays while lines are playing.
    float Clearance = 0;
    /// Brings the newest bubble down to that edge, and fades the others out.
    bool Docked = false;

private:
    void OnEnable() override { Docked = false; }
    void Update() override;
};

/// Shows the rest of the lines, by a press or by the back key.
class DialogueSeeAllButton : public PorthavenGames::UI::PorthavenButton {
public:
    Ref<::SystemBackHandler> SystemBackHandler;

    void SeeAll();
    /// It stays active, to hear of the next level's lines.
    void Hidden() override;
    void FadeInEnd() {}

private:
    void OnEnable() override;
    void OnCompleted(bool completed);
};

/// Blinks while there is more to come.
class DialogueScreenArrow : public Component {
public:
    Ref<Engine::Image> Image;

private:
    void OnEnable() override;
    void OnCompleted(bool completed);

    Tween ArrowFlickering;
};

/// Asks for the tap that closes the screen, a moment after the last line.
class DialogueScreenTap : public Component {
public:
    Ref<Object> Text;

private:
    void OnEnable() override;
    void OnDisable() override { m_Pending.Kill(); }
    void ShowSoon(bool show);

    Tween m_Pending;
};

} // namespace Orvane::Story
