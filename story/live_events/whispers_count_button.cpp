/*
 * Builds and runs the widget that shows how much of the event's message has been found and how
 * long the event still lasts. OnEnable first shows the count without this level's find;
 * StartAnimation then waits, plays the counting-in if something was revealed, and ends in
 * ShowButtonState, which shows the full count and, where one is due, a small button. The STATE
 * integer carries each step to the animator that BuildStates makes. All three buttons lead to
 * OnButtonClick, which opens the message, while a separate routine renews the remaining time.
 */
#include "story/live_events/whispers_count_button.h"

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/sound/audio_manager.h"
#include "framework/ui/controls.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/tutorial/ftue_controller.h"
#include "menus/results/infinite_end_level_view_controller.h"
#include "story/live_events/event_message_ui.h"
#include "story/live_events/whisper_controller.h"

#include <algorithm>

namespace {

constexpr float TICK = 1;
constexpr float FADE_TIME = 0.3f;

// The card, from its centre; the widget's is 840 x 220.
constexpr float PADDING = 50;
constexpr float ICON = 110;
constexpr float WISP = ICON * 0.62f;
// 50 + 110 + 36 = 196, so on a card 840 wide the progress bar gets 840 - 196 - 50 = 594.
constexpr float TEXT_LEFT = PADDING + ICON + 36;
constexpr float ROW_Y = 30;
constexpr float BAR_Y = -52;
constexpr float BAR_HEIGHT = 18;
constexpr Vec2 COLUMN_SIZE{300, 100};
constexpr float CAPTION_HEIGHT = 40;
constexpr float FIGURE_HEIGHT = 60;
constexpr float GLOW = 3.2f;

constexpr float SMALL_BUTTON_GAP = 40;
constexpr float NEW_GLOW = 0.6f;
/// The wisp swells as it is counted in, at its largest this far into the count.
constexpr float COLLECT_SWELL = 1.5f;
constexpr float COLLECT_PEAK = 0.4f;

TextStyle Aligned(TextStyle style, Align align) {
    style.Align = align;
    return style;
}

/// A caption keeps to its one line, shrinking where a language needs more room. Its column is too narrow for
/// capitals: in the longer languages they would have to shrink past reading.
TextStyle CaptionAligned(Align align) {
    TextStyle style = Aligned(Theme::CAPTION, align);
    style.Wrap = false;
    style.UpperCase = false;
    return style;
}

/// Fades the object out, and then puts it away.
void FadeOut(Object& object) {
    Tween::To(Prop::Opacity(object), 0, FADE_TIME).OnComplete(Bind(&object, [&object] { object.SetActive(false); }));
}

bool EventIsActive() {
    const auto& model = WhisperController::Instance()->Model;
    return model && model->IsEventActive();
}

/// The wisp on a glass disc.
Object& BuildIcon(Object& parent, std::string name, Color edge, Color wisp) {
    Object& icon = Kit::Picture(parent, std::move(name), Place::Pinned(Anchor::LEFT, {PADDING, 0}, Vec2(ICON)),
                                Sprite::Circle(), Theme::GLASS)
                       .Owner();
    Kit::Picture(icon, "Edge", Place::Fill(), Sprite::Circle(Theme::OUTLINE), edge);
    Kit::Picture(icon, "Wisp", Place::Centred(Vec2(WISP)), "icons/wisp", wisp);
    return icon;
}

/// The glow answers the widget's State; while the excerpt is counted in, the lit wisp swells too.
Animator& BuildStates(Object& widget, Image& glow, Object& lit) {
    using S = WhispersCountButton::State;
    constexpr float COLLECT = WhispersCountButton::COLLECT_TIME;
    const auto when = [](S state) { return Conditions{IfEquals(WhispersCountButton::STATE, state)}; };
    const auto glowTo = [&glow](float alpha) { return Clip(Stock::NORMAL).To(Prop::Alpha(glow), alpha); };
    Animator& animator = widget.Add<Animator>();
    animator.AddState("Idle", glowTo(0)).When(when(S::Idle));
    animator.AddState("New", glowTo(NEW_GLOW)).When(when(S::NewExcerpt));
    animator.AddState("Button", glowTo(1)).When(when(S::ButtonShown));
    // This clip lasts COLLECT_TIME, the same span that Reveal waits before it moves on; sharing
    // the constant keeps the swell from being cut short.
    animator
        .AddState("Collect", Clip(COLLECT)
                                 .Keyed(Prop::Alpha(glow), {{COLLECT_PEAK, 1}, {COLLECT, NEW_GLOW}})
                                 .Keyed(Prop::Scale(lit),
                                        {{COLLECT_PEAK, COLLECT_SWELL, Ease::OutBack}, {COLLECT, 1, Ease::InOutSine}}))
        .When(when(S::Collecting));
    return animator;
}

} // namespace

std::string WhisperCard::CountText(int found, int total) {
    return fmt::format("{0} / {1}", found, total);
}

float WhisperCard::Fill(int found, int total) {
    // A total of zero gives an empty bar instead of a division by zero, and a found count above
    // the total stops at full: 13 of 12 gives 1.
    return total > 0 ? std::clamp(static_cast<float>(found) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}

WhisperCard BuildWhisperCard(Object& parent) {
    Object& icon = BuildIcon(parent, "Whisper Icon", Theme::GLASS_EDGE, Theme::LAMP);
    // Worked out once from the parent's present size, so the parent must have its size before the
    // card is built.
    const float barWidth = parent.Size().x - TEXT_LEFT - PADDING;
    auto& bar = Kit::Bar(parent, "Progress", Place::Pinned(Anchor::LEFT, {TEXT_LEFT, BAR_Y}, {barWidth, BAR_HEIGHT}));

    // A caption over a figure on either side: what was found, and the time left.
    Object& found = parent.Child("Found", Place::Pinned(Anchor::LEFT, {TEXT_LEFT, ROW_Y}, COLUMN_SIZE));
    Kit::LocalizedLabel(found, "Caption", Place::Band(Anchor::TOP, 0, CAPTION_HEIGHT), "EVENT_FOUND",
                        CaptionAligned(Align::Left), Theme::INK_SOFT);
    Text& count = Kit::Label(found, "Count", Place::Band(Anchor::BOTTOM, 0, FIGURE_HEIGHT), {},
                             Aligned(Theme::LABEL, Align::Left));
    Object& holder = parent.Child("Time Left", Place::Pinned(Anchor::RIGHT, {-PADDING, ROW_Y}, COLUMN_SIZE));
    Kit::LocalizedLabel(holder, "Caption", Place::Band(Anchor::TOP, 0, CAPTION_HEIGHT), "EVENT_ENDS_IN",
                        CaptionAligned(Align::Right), Theme::INK_SOFT);
    PHTextMesh& duration = Kit::WordsLabel(holder, "Duration", Place::Band(Anchor::BOTTOM, 0, FIGURE_HEIGHT),
                                           Aligned(Theme::LABEL, Align::Right));
    return {count, duration, holder, bar, icon};
}

WhispersCountButton& BuildWhispersCountButton(Object& parent, const Place& place) {
    Button& button = Kit::BareButton(parent, "Whispers", place);
    Object& face = *button.Face;
    auto& widget = button.Owner().Add<WhispersCountButton>();
    widget.Button = button;
    widget.Glow = Kit::Picture(face, "Glow", Place::Centred(place.SizeDelta * Vec2(1.2f, GLOW)), Sprite::Glow(),
                               Theme::LAMP_GLOW);
    const WhisperCard card = BuildWhisperCard(Kit::Panel(face, "Card", Place::Fill()));
    widget.Count = card.Count;
    widget.Duration = card.Duration;
    widget.durationHolder = card.DurationHolder;
    widget.EventProgress = card.Progress;
    // The lit wisp breathes until it is counted in, when it swells; each motion has an object of its own.
    Object& lit = card.Icon.Child("Lit", Place::Fill());
    Object& halo = Kit::Picture(lit, "Halo", Place::Fill(), Sprite::Glow(), Theme::LAMP_GLOW).Owner();
    halo.Add<Animator>().AddState("Breathe", Stock::Breathe(halo, 0.1f));
    Kit::Picture(lit, "Wisp", Place::Centred(Vec2(WISP)), "icons/wisp", Theme::LAMP_CORE);
    widget.animatedWhisperIcon = lit;

    widget.Animator = BuildStates(button.Owner(), *widget.Glow, lit);

    const auto small = [&](std::string name, std::string code) -> MessageCompleteBTN& {
        // Half the pill's height is added to the gap because the offset places its centre: a pill
        // 100 high would sit at -90, with 40 free above it.
        const Place below =
            Place::At(Anchor::BOTTOM, {0, -SMALL_BUTTON_GAP - Theme::PILL_BUTTON.y / 2}, Theme::PILL_BUTTON);
        Button& pill = Kit::LocalizedPillButton(button.Owner(), std::move(name), below, std::move(code));
        return Kit::Dress<MessageCompleteBTN>(pill, Kit::Starts::Hidden);
    };
    widget.NewFragmentBTN = small("New Fragment", "EVENT_NEW_FRAGMENT");
    // The text component keeps the words of the lit button for a whole message black.
    widget.MessageCompleteBTN = small("Message Complete", "EVENT_MESSAGE_COMPLETE");
    widget.MessageCompleteBTN->Owner().GetInChildren<Text>(Search::All)->Owner().Name = "Text_Completed";
    return widget;
}

bool WhispersCountButton::RevealedInLevel() {
    const auto& model = WhisperController::Instance()->Model;
    // Index 0 is a real excerpt, and -1 stands for none. The index is set when the whisper reaches
    // the box and cleared when the next level starts.
    return model && model->LastWhisperCollectedIndexInLevel() >= 0;
}

int WhispersCountButton::Collected() {
    // Read through a temporary model, so the count does not depend on a controller having made its
    // own.
    return Orvane::LiveEvents::LiveEventModel().CollectedCount();
}

int WhispersCountButton::Total() {
    return Orvane::LiveEvents::LiveEventModel().ExcerptCount();
}

void WhispersCountButton::SetFill(int found, bool animate) {
    EventProgress->SetProgress(WhisperCard::Fill(found, Total()), animate);
}

void WhispersCountButton::OnEnable() {
    MessageCompleteBTN->Owner().SetActive(false);
    NewFragmentBTN->Owner().SetActive(false);
    Listen(Button->OnClick, &WhispersCountButton::OnButtonClick);
    Listen(MessageCompleteBTN->OnClicked, &WhispersCountButton::OnButtonClick);
    Listen(NewFragmentBTN->OnClicked, &WhispersCountButton::OnButtonClick);
    Glow->SetAlpha(0);
    Animator->SetInteger(STATE, Idle);

    // Until the reveal, the count and the bar stand where they were before this level.
    const int collected = Collected();
    // One is taken off for this level's find: with 4 of 12 found and one of them new, the card
    // reads 3 / 12 and the bar stands at 0.25 until ShowButtonState brings both to 4 of 12.
    const int before = RevealedInLevel() ? std::max(collected - 1, 0) : collected;
    Count->Content = WhisperCard::CountText(before, Total());
    // Goes by the true count, not the reduced one, so that a first find can be opened at once.
    Button->Interactable = collected > 0;
    SetFill(before, false);
    // ShowButtonState fades the lit wisp out and deactivates it, so both have to be undone when
    // the widget is enabled again.
    animatedWhisperIcon->SetActive(true);
    Prop::Opacity(*animatedWhisperIcon).Set(1);
    m_Timer = StartRoutine(CountDown());
}

void WhispersCountButton::OnDisable() {
    m_Timer.Stop();
}

Routine WhispersCountButton::CountDown() {
    // The text is renewed once a second. When the event stops being active, one more tick passes
    // and the time column fades out.
    while (EventIsActive()) {
        Duration->SetText(PersistentData::LiveEventConfigs()->RemainingDuration());
        co_await Seconds(TICK);
    }
    co_await Seconds(TICK);
    // The exchange sets the flag and gives its old value, so a widget enabled again after the end
    // does not start a second fade.
    if (!std::exchange(isEventEndedUIUpdated, true)) {
        FadeOut(*durationHolder);
    }
}

void WhispersCountButton::StartAnimation(float animationDelay) {
    StartRoutine(Reveal(animationDelay));
}

Routine WhispersCountButton::Reveal(float delay) {
    co_await Seconds(delay);
    if (RevealedInLevel()) {
        AudioManager::Instance()->Play(AudioConsts::WHISPER_1, SoundType::SFX);
        Animator->SetInteger(STATE, Collecting);
        co_await Seconds(COLLECT_TIME);
    }
    ShowButtonState();
}

void WhispersCountButton::ShowButtonState() {
    const int collected = Collected();
    const int total = Total();
    Count->Content = WhisperCard::CountText(collected, total);
    // Only the lit wisp goes; the disc and the plain wisp on it stay on the card.
    FadeOut(*animatedWhisperIcon);
    SetFill(collected, true);
    // With 4 of 12 found, a new find brings up New Fragment, and no find leaves the widget idle
    // without a small button. With 12 of 12, Message Complete comes up whether or not this level
    // revealed anything.
    if (collected < total) {
        Animator->SetInteger(STATE, RevealedInLevel() ? NewExcerpt : Idle);
        if (RevealedInLevel()) {
            ShowSmallButton(*NewFragmentBTN);
        }
    } else {
        ShowSmallButton(*MessageCompleteBTN);
    }
}

// The leading :: reaches the type, since inside the class the member MessageCompleteBTN hides that
// name.
void WhispersCountButton::ShowSmallButton(::MessageCompleteBTN& button) {
    Animator->SetInteger(STATE, ButtonShown);
    button.Owner().SetActive(true);
    button.Show(false);
    // Once the hint has been followed, the flag in the save keeps it from coming back.
    if (PlayerSave::Instance()->LiveEventFTUE()) {
        return;
    }
    // A hint that is still held is shown again instead of making another; it points at the widget
    // itself, not at the small button.
    if (TapFTUE) {
        TapFTUE->Show(Owner().Position());
    } else {
        TapFTUE = FTUEController::Instance()->ShowTapFTUE(Owner().Position(), *Owner().Parent(), true);
    }
}

void WhispersCountButton::OnButtonClick() {
    // The results screen stops taking input before the message opens; where no such screen exists,
    // this step is passed over.
    if (InfiniteEndLevelViewController* screen = InfiniteEndLevelViewController::Instance()) {
        screen->CanvasGroup->Interactable = false;
        screen->CanvasGroup->BlocksRaycasts = false;
    }
    InGameUI::Instance()->HideUI();
    EventMessageUIController::Instance()->Show(false, {});
    OnExcerptScreenOpened.Raise();
    // Only a tap made while a hint is held marks it as followed; otherwise the saved flag stays as
    // it was. The pointer is cleared so that a later ShowSmallButton does not reuse the dismissed
    // hint.
    if (TapFTUE) {
        FTUEController::Instance()->HideFTUE(*TapFTUE);
        TapFTUE = nullptr;
        PlayerSave::Instance()->SetLiveEventFTUE(true);
    }
}
