/*
 * Builds the event message screen in code, wires its controls to the EventMessageUIController and
 * fills in the EventMessageUIView that the controller works through. The canvas's children are
 * made from back to front: background, full-screen tap areas, the message, then the buttons. The
 * view's fields are filled along the way, so some steps depend on earlier ones, and the animator
 * comes last. Excerpts are built one at a time by a function of their own, to the same width as
 * the column that the view holds for them.
 */
#include "story/live_events/event_message_builder.h"

#include "framework/popups/system_back.h"
#include "story/live_events/event_message_ui.h"

namespace {

using Orvane::LiveEvents::EventMessageUIController;

constexpr float PANEL_WIDTH = 960;
// Leaves (960 - 840) / 2 = 60 on each side of the panel.
constexpr float COLUMN_WIDTH = 840;
/// The name by which the text component knows an excerpt's words.
constexpr std::string_view EXCERPT_WORDS = "EventMessageUIExcerptText(Clone)";
constexpr Margins PANEL_PADDING{.Bottom = 96, .Top = 96};
constexpr float PANEL_SPACING = 30;
constexpr float LINE_SPACING = 26;
/// The room that the panel may take, between the corner buttons and the controls below.
constexpr Margins MIDDLE_MARGINS{.Bottom = 560, .Top = 250};

constexpr Vec2 TITLE_SIZE{COLUMN_WIDTH, 110};
constexpr Vec2 CAPTION_SIZE{COLUMN_WIDTH, 50};
constexpr Vec2 DIAMOND_SIZE{16, 16};

constexpr float BUTTONS_Y = 330;
constexpr Vec2 HALF_BUTTON{400, Theme::PILL_BUTTON.y};
// Two buttons of 400 centred at -220 and 220 reach from -420 to -20 and from 20 to 420. That
// leaves a gap of 40 and spans 840, the width of the text column.
constexpr float HALF_BUTTON_X = 220;
constexpr float HINT_Y = 170;
constexpr Vec2 HINT_SIZE{900, 70};
constexpr Vec2 NOTICE_SIZE{900, 100};
constexpr float NOTICE_PADDING = 40;

constexpr float COMPLETED_TIME = 1.2f;

/// The corner buttons are solid: behind the message, the result screen's home button stands in the same corner.
const Color CORNER_FILL = Mix(Theme::PANEL, Color::WHITE, 0.1f);

// A strip of paper laid over the words.
constexpr Color BAR_FILL = Theme::INK_SOFT.WithAlpha(0.16f);
constexpr Color BAR_EDGE = Theme::INK_SOFT.WithAlpha(0.4f);

const TextStyle LINE_STYLE{.Size = 44, .Weight = FontWeight::Regular, .LineHeight = 1.35f};
const TextStyle DESCRIPTION_STYLE{.Size = 40, .Weight = FontWeight::Regular, .LineHeight = 1.4f};
// Without wrapping, a long translation stays on one line and is made smaller to fit.
const TextStyle HINT_STYLE{.Size = 38, .Weight = FontWeight::Regular, .Wrap = false, .AutoSize = true};
const TextStyle NOTICE_STYLE{.Size = 36, .Weight = FontWeight::Medium, .Wrap = false, .AutoSize = true};

// The height of 0 is only a start: the fitter gives the label the height of its words at the given
// width.
PHTextMesh& FittedText(Object& parent, std::string name, float width, const TextStyle& style, Color color) {
    PHTextMesh& label = Kit::WordsLabel(parent, std::move(name), Place::Centred({width, 0}), style, color);
    label.Owner().Add<SizeFitter>();
    return label;
}

Image& Ornament(Object& panel, std::string name) {
    // It has no sprite, no size and no opacity, so it shows nothing until all three are set.
    return Kit::Picture(panel, std::move(name), Place::Centred({0, 0}), {}, Color::WHITE.WithAlpha(0));
}

/// A control that fills the screen behind the message, with a hint at the foot of it.
Button& TapAnywhere(Object& canvas, std::string name, std::string code) {
    Button& tap = Kit::BareButton(canvas, std::move(name), Place::Fill());
    // The control fills the screen, so the usual change of size on a press would move the hint
    // with it.
    tap.PressedScale = 1;
    // Gives taps something to land on across the whole area, where there is no picture.
    tap.Owner().Add<HitArea>();
    Kit::LocalizedLabel(*tap.Face, "Hint", Place::At(Anchor::BOTTOM, {0, HINT_Y}, HINT_SIZE), std::move(code),
                        HINT_STYLE, Theme::INK_SOFT);
    return tap;
}

Object& BuildPanel(Object& middle, EventMessageUIView& view) {
    Object& panel =
        Kit::Panel(middle, "Message", Place::Centred({PANEL_WIDTH, 0}))
            .With<StackLayout>({.Spacing = PANEL_SPACING, .Alignment = Anchor::TOP, .Padding = PANEL_PADDING})
            .With<SizeFitter>();
    // Taps on the message count as taps anywhere.
    panel.Get<Image>()->RaycastTarget = false;
    view.LayoutRects.emplace_back(panel);
    // Found by the name of the child that Kit::Panel makes, so the two names must stay the same.
    view.BackgroundOutline = panel.Find("Edge");

    // The panel stacks its children in the order they are made, so from here on the order of the
    // calls is the order from top to bottom.
    view.TopIconImage = Ornament(panel, "Top Ornament");
    Kit::LocalizedLabel(panel, "Caption", Place::Centred(CAPTION_SIZE), "EVENT_MESSAGE_CAPTION", Theme::CAPTION,
                        Theme::INK_SOFT);
    view.Title = Kit::WordsLabel(panel, "Title", Place::Centred(TITLE_SIZE), Theme::TITLE);
    Object& diamond = Kit::Picture(panel, "Diamond", Place::Centred(DIAMOND_SIZE), {}, Theme::LAMP).Owner();
    // A square of 16 turned by 45 degrees measures about 22.6 from corner to corner.
    Prop::Rotation(diamond).Set(45);

    // Starts with no height and grows with each excerpt added. The panel has a fitter too and
    // grows along with it.
    Object& column = panel.Child("Excerpts", Place::Centred({COLUMN_WIDTH, 0}))
                         .With<StackLayout>({.Spacing = LINE_SPACING, .Stretch = true})
                         .With<SizeFitter>();
    view.ExcerptsParent = column;
    view.BottomIconImage = Ornament(panel, "Bottom Ornament");
    view.descriptionText = FittedText(panel, "Description", COLUMN_WIDTH, DESCRIPTION_STYLE, Theme::INK_SOFT);
    return panel;
}

Button& CornerButton(Object& canvas, std::string name) {
    // The inset is a distance down from the top, while y counts upwards, hence the minus.
    const Vec2 corner{Theme::CORNER_INSET.x, -Theme::CORNER_INSET.y};
    Button& button = Kit::RoundButton(canvas, std::move(name), Anchor::TOP_LEFT, corner, "icons/close");
    // The lookup relies on the round button having a child named "Fill" under its face.
    button.Face->Find("Fill")->Get<Image>()->Color = CORNER_FILL;
    return button;
}

void BuildControls(Object& canvas, EventMessageUIView& view, EventMessageUIController& controller) {
    // Dismiss and Proceed stand in the same corner. Both start hidden, and only one should be
    // shown at a time.
    Button& dismiss = CornerButton(canvas, "Dismiss");
    view.btnDismissPopupButton = Kit::Dress(dismiss, Kit::Starts::Hidden);
    dismiss.OnClick.Add(&controller, &EventMessageUIController::OnDismissButtonClicked);

    Button& proceed = CornerButton(canvas, "Proceed");
    // No click handler is added here, since EventMessageCloseButton answers its own press. The
    // view keeps the same button in two fields, once by its own type and once as a plain button.
    view.CloseButton = Kit::Dress<EventMessageCloseButton>(proceed, Kit::Starts::Hidden);
    view.btnProceedPopupButton = view.CloseButton.Get();

    // Shares its row with Save and Share, so it is not meant to be up together with them. All
    // three start hidden.
    Button& play = Kit::LocalizedPillButton(
        canvas, "Play", Place::At(Anchor::BOTTOM, {0, BUTTONS_Y}, Theme::PILL_BUTTON), "EVENT_MESSAGE_PLAY");
    view.playButton = Kit::Dress(play, Kit::Starts::Hidden);
    play.OnClick.Add(&controller, &EventMessageUIController::OnPlayButtonClicked);

    const auto half = [&canvas](std::string name, float x, std::string code) -> Button& {
        return Kit::LocalizedPillButton(canvas, std::move(name), Place::At(Anchor::BOTTOM, {x, BUTTONS_Y}, HALF_BUTTON),
                                        std::move(code), Kit::Emphasis::Quiet);
    };
    view.SaveButton =
        Kit::Dress<EventMessageSaveButton>(half("Save", -HALF_BUTTON_X, "EVENT_MESSAGE_SAVE"), Kit::Starts::Hidden);
    view.ShareButton =
        Kit::Dress<EventMessageShareButton>(half("Share", HALF_BUTTON_X, "EVENT_MESSAGE_SHARE"), Kit::Starts::Hidden);

    // In the hint's place, which it covers while it is up.
    const Place notice = Place::At(Anchor::BOTTOM, {0, HINT_Y}, NOTICE_SIZE);
    // A corner radius of half the height, 100 / 2 = 50, makes the ends fully round.
    Object& box = canvas.Child("Notice", notice)
                      .With<Image>({.Sprite = Sprite::Rounded(NOTICE_SIZE.y / 2), .Color = Theme::PANEL})
                      .With<CanvasGroup>();
    Kit::Picture(box, "Edge", Place::Fill(), Sprite::Rounded(NOTICE_SIZE.y / 2, Theme::OUTLINE), Theme::GLASS_EDGE);
    view.Notice = Kit::WordsLabel(box, "Words", Place::Fill(Margins::Sides(NOTICE_PADDING, 0)), NOTICE_STYLE);
    view.NoticeBox = box;
    box.SetActive(false);
}

/// Once the message is whole its title takes the lamp's colour and a light comes up behind it.
void BuildAnimator(EventMessageUIView& view) {
    // Reads the view's title and glow, so both must have been built before this is called.
    Text& title = view.Title->Plain();
    Object& glow = *view.BackgroundGlow;
    view.animator = view.Owner().Add<Animator>();
    // Holds the two properties that Completed moves, so the change starts from a dark glow and a
    // title in ink.
    view.animator->AddState("Idle", Clip().Hold(Prop::Opacity(glow), 0.0f).Hold(Prop::Color(title), Theme::INK));
    // The glow and the title's colour take 1.2 seconds to change, while the title pulses. Meeting
    // the COMPLETED condition is what starts it.
    view.animator
        ->AddState("Completed", Clip(COMPLETED_TIME)
                                    .To(Prop::Opacity(glow), 1.0f, Ease::InOutCubic)
                                    .To(Prop::Color(title), Theme::LAMP_CORE)
                                    .With(Stock::Pulse(view.Title->Owner(), 0.08f, Stock::SLOW)))
        .When({If(EventMessageUIView::COMPLETED)});
}

} // namespace

/// The words and their bar are apart, so that a right-to-left twin of the words can stand in for them while the bar
/// stays: the text component hides the words' own object in Arabic, by its name.
EventMessageExcerpt& BuildEventMessageExcerpt(Object& root) {
    root.SetPlacement(Place::Centred({COLUMN_WIDTH, 0}));
    root.With<StackLayout>().With<SizeFitter>();
    auto& excerpt = root.Add<EventMessageExcerpt>();
    // The name must stay exactly as it is, with its "(Clone)", or the text component no longer
    // finds the words to hide.
    Object& words = root.Child(std::string(EXCERPT_WORDS), Place::Centred({COLUMN_WIDTH, 0}));
    excerpt.Label = Kit::Localize(words.With<Text>({.Style = LINE_STYLE, .Color = Theme::INK}).With<SizeFitter>());
    // Kept out of the layout, so the bar lies over the words and adds nothing to the excerpt's
    // height. It is switched off until a bar is wanted.
    excerpt.censorParent = root.Child("censorParent").With<IgnoreLayout>().Inactive();
    // Has no size yet; it must be given one to cover anything.
    excerpt.Bar = Kit::Picture(*excerpt.censorParent, "Bar", Place::Centred({0, 0}), {}, BAR_FILL);
    // A child that fills the bar, so it follows whatever size the bar is given.
    excerpt.BarEdge = Kit::Picture(excerpt.Bar->Owner(), "Edge", Place::Fill(), {}, BAR_EDGE);
    return excerpt;
}

void BuildEventMessageScreen(Object& root) {
    Object& home = root.Child("Event Message Controller");
    // Put on an object beside the canvas, so the controller stays active while the screen is
    // switched off.
    auto& controller = home.Add<EventMessageUIController>();

    // Switched off while it is built, so its components are not enabled before their fields and
    // handlers are in place.
    Object& canvas = Kit::OverlayCanvas(root, "Event Message Screen", Theme::SCRAPBOOK).Inactive();
    auto& view = canvas.Add<EventMessageUIView>();
    controller.View = view;
    view.CanvasGroup = canvas.Ensure<CanvasGroup>();
    // Also kept off the canvas, so switching the screen off does not switch off its player.
    view.SoundPlayer = AddPlayer(home);
    view.LiveEventSoundData = Resources::Load<SoundData>(SoundBanks::LIVE_EVENT);
    // Apart from what fades, so that nothing beneath can be pressed in the screen's first and last frames.
    canvas.Add<HitArea>();
    canvas.Add<SystemBackHandler>(BackPriority::EVENT_MESSAGE)
        .OnSystemBack.Add(&controller, &EventMessageUIController::OnBack);

    Object& background = canvas.Child("Background", Place::Fill());
    view.background = background.Ensure<CanvasGroup>();
    view.Sky = Kit::Sky(background);

    // Both tap areas fill the screen, and the later one lies over this one. The view is given each
    // object so that it can switch them separately.
    Button& tapToClose = TapAnywhere(canvas, "Tap To Close", "EVENT_MESSAGE_TAP_CLOSE");
    tapToClose.OnClick.Add(&controller, &EventMessageUIController::OnDismissButtonClicked);
    view.tapToClose = tapToClose.Owner();
    Button& tapToProceed = TapAnywhere(canvas, "Tap To Proceed", "EVENT_MESSAGE_TAP_PROCEED");
    // CloseButton is set only later, in BuildControls, so it is looked up at the press and not
    // here. The view sits on the canvas that holds this button, so the reference stays good as
    // long as the button can be pressed.
    tapToProceed.OnClick.Add(&view, [&view] { view.CloseButton->OnButtonClick(); });
    view.tapToProceed = tapToProceed.Owner();

    view.middle = canvas.Child("Middle", Place::Fill(MIDDLE_MARGINS));
    // Made before the panel, so that the light lies behind the message.
    view.BackgroundGlow =
        Kit::Picture(*view.middle, "Glow", Place::Centred({0, 0}), Sprite::Glow(), Theme::LAMP_GLOW).Owner();
    BuildPanel(*view.middle, view);
    // Comes after the tap areas, so the buttons lie over them and get their own presses.
    BuildControls(canvas, view, controller);
    BuildAnimator(view);
}
