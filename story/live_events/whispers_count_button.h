#pragma once
// The live event's count on the infinite result screen: the excerpts found of the message, a bar and the time left.
// When the level revealed an excerpt it counts it in, and a button then opens the message; so does the message-complete
// button once every excerpt is found. The first time such a button shows, a tapping hand points at the widget until the
// player has opened the message through it.
//
// BuildWhisperCard lays out the count, the bar and the time left, for the infinite tab as for this widget.

#include "framework/buttons/porthaven_button.h"
#include "framework/text/ph_text_mesh.h"
#include "framework/ui/progress_bar.h"

class FTUEView;

/// The new-fragment and the message-complete button: a click does what any framework button does.
class MessageCompleteBTN final : public PorthavenGames::UI::PorthavenButton {};

class WhispersCountButton final : public Component {
public:
    /// The animator's integer.
    static constexpr std::string_view STATE = "State";
    enum State { Idle = 0, NewExcerpt = 1, ButtonShown = 2, Collecting = 3 };
    static constexpr float COLLECT_TIME = 1.2f;

    /// Raised when the widget has opened the message screen.
    static inline Event<> OnExcerptScreenOpened;

    Ref<Engine::Button> Button;
    Ref<Text> Count;
    Ref<PHTextMesh> Duration;
    Ref<Orvane::Utils::ProgressBar> EventProgress;
    Ref<Image> Glow;
    Ref<::MessageCompleteBTN> MessageCompleteBTN;
    Ref<::MessageCompleteBTN> NewFragmentBTN;
    Ref<Object> durationHolder;
    Ref<Object> animatedWhisperIcon;
    Ref<Engine::Animator> Animator;
    /// While the hand points at the widget.
    Ref<FTUEView> TapFTUE;

    /// Counts this level's excerpt in after the delay, and shows the button that follows.
    void StartAnimation(float animationDelay);
    void OnButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Reveal(float delay);
    Routine CountDown();
    void ShowButtonState();
    void ShowSmallButton(::MessageCompleteBTN& button);
    /// The fill that stands for so many excerpts found.
    void SetFill(int found, bool animate);

    static bool RevealedInLevel();
    static int Collected();
    static int Total();

    bool isEventEndedUIUpdated = false;
    RoutineHandle m_Timer;
};

/// What a card of the live event shows, built to fill its parent.
struct WhisperCard {
    Text& Count;
    PHTextMesh& Duration;
    Object& DurationHolder;
    Orvane::Utils::ProgressBar& Progress;
    Object& Icon;

    /// "{0} / {1}".
    static std::string CountText(int found, int total);
    /// Of the bar, kept within [0, 1]; an event without excerpts shows empty.
    static float Fill(int found, int total);
};
WhisperCard BuildWhisperCard(Object& parent);

/// Builds the widget in a card of the given place, with its two small buttons below it.
WhispersCountButton& BuildWhispersCountButton(Object& parent, const Place& place);
