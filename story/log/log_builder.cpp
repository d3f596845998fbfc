/*
 * Builds the story log out of engine objects: a hidden overlay canvas holding the tinted
 * background, the box and a close button, and beside it the controller that opens it. The screen's
 * fields are wired here, and its animator calls back into it to open the box and to report the end
 * of closing. Each pack's log is made later, when the controller instantiates the template handed
 * to it at the end.
 */
#include "story/log/log_builder.h"

#include "framework/ui/controls.h"
#include "gameplay/mood/color_tags.h"
#include "story/dialogue/bubble_looks.h"
#include "story/log/log_screen.h"
#include "story/log/story_log.h"

using namespace Orvane::Story;

namespace {

constexpr float BOX_WIDTH = 1040;
constexpr float BOX_TOP = 110;
// Counts the gap above the box too: at its tallest the box leaves 400 - 110 = 290 below it, where
// the close button stands.
constexpr float FREE_HEIGHT = 400;
constexpr float TITLE_HEIGHT = 170;
constexpr float TITLE_TIME = 0.12f;
constexpr float HEIGHT_TIME = 0.35f;
constexpr float LIST_FADE = 50;
constexpr float CLOSE_HEIGHT = 160;

// The band starts with no height, and the size fitter stretches it as bubbles are added. Prefabs
// must be set before StoryLog::Build runs, since each bubble is instantiated from them.
StoryLog& BuildLog(Object& root) {
    root.SetPlacement(Place::Band(Anchor::TOP, 0, 0));
    auto& log =
        root.With<StackLayout>(
                {.Spacing = BUBBLE_SPACING, .Alignment = Anchor::TOP, .Padding = Margins::Sides(0, BUBBLE_SPACING)})
            .With<SizeFitter>()
            .Add<StoryLog>();
    log.Prefabs = Bubbles();
    return log;
}

StoryBackground& BuildBackground(Object& body, DialogueLogScreen& screen) {
    Object& background = body.Child("Background", Place::Fill());
    auto& tinted = background.Add<StoryBackground>();
    tinted.BackgroundDark = background.Child("Dark", Place::Fill())
                                .Tagged(ColorTags::STORY_BACKGROUND_DARK)
                                .Add<Image>({.Color = Theme::SCRIM});
    tinted.BackgroundLight =
        background.Child("Light", Place::Fill())
            .Tagged(ColorTags::STORY_BACKGROUND_LIGHT)
            .Add<Image>(
                {.Color = Theme::SCRIM, .Material = Material::MakeGradient(Color::WHITE, Color::WHITE.WithAlpha(0))});
    // A click beside the box closes the log just as the close button does.
    background.Add<PointerTarget>().OnClick.Add(&screen, &DialogueLogScreen::Hide);
    return tinted;
}

// The box starts with no height; DialogueLogBox animates it from there.
void BuildBox(Object& body, DialogueLogScreen& screen) {
    Object& box =
        Kit::Panel(body, "Box", Place::Pinned(Anchor::TOP, {0, -BOX_TOP}, {BOX_WIDTH, 0})).Tagged(ColorTags::STORY_LOG);
    screen.BoxFront = box.Get<Image>();
    screen.DialogueLogBox = box.Add<DialogueLogBox>();
    screen.DialogueLogBox->ShowTitleTime = TITLE_TIME;
    screen.DialogueLogBox->ShowHeightTime = HEIGHT_TIME;

    // This mask cuts the heading and the lines to the box's current height, so growing the box is
    // what reveals them.
    Object& inside = box.Child("Inside", Place::Fill()).With<Mask>();
    screen.TitleHeight = TITLE_HEIGHT;
    screen.MinLowerMargin = FREE_HEIGHT;
    screen.TitleRect = inside.Child("Heading", Place::Band(Anchor::TOP, 0, TITLE_HEIGHT, Theme::MARGIN));
    screen.TitleText = Kit::WordsLabel(*screen.TitleRect, "Title", Place::Fill(), Theme::TITLE);
    Kit::Picture(*screen.TitleRect, "Rule", Place::Band(Anchor::BOTTOM, 0, Theme::OUTLINE), {}, Theme::GLASS);
    // Gets no placement here, because its height depends on the canvas: DialogueLogScreen::Show
    // sets it at each opening.
    screen.DialogueContainerRect = inside.Child("Lines").With<Mask>({.Softness = {0, LIST_FADE}});
    screen.StoryLogContainer = screen.DialogueContainerRect;
    screen.ScrollRect = screen.DialogueContainerRect->Add<ScrollView>();
}

} // namespace

void BuildStoryLog(Object& parent) {
    // Stays inactive until ShowStoryLog, so the fields that the screen's OnEnable reads, such as
    // SystemBackHandler, are wired by then.
    Object& canvas = Kit::OverlayCanvas(parent, "Story Log Screen", Theme::DIALOGUE).Inactive().With<HitArea>();
    auto& screen = canvas.Add<DialogueLogScreen>();
    screen.SystemBackHandler = canvas.Add<SystemBackHandler>(BackPriority::STORY_LOG);
    Object& body = canvas.Child("Body", Place::Fill());
    screen.StoryBackground = BuildBackground(body, screen);
    BuildBox(body, screen);
    Button& close = Kit::RoundButton(body, "Close Log", Anchor::BOTTOM, {0, CLOSE_HEIGHT}, "icons/close");
    close.OnClick.Add(&screen, &DialogueLogScreen::Hide);

    Stock::Motion fade = Stock::Fade(body, Stock::QUICK);
    screen.Animator = canvas.Add<Animator>();
    // ShowBox uses the heights stored by DialogueLogScreen::Show.
    screen.Animator->AddState("Open", fade.Away.With(fade.In)
                                          .At(0, Bind(&screen, &DialogueLogScreen::ShowBox))
                                          .AtEnd(Bind(&screen, &DialogueLogScreen::OnShown)));
    // The fade is offset by 0.35 - 0.12 = 0.23 s, while HideBox is still shrinking the box to its
    // title. The callback at the end matters: through it the controller switches the canvas off
    // and gives input back.
    screen.Animator
        ->AddState("Close",
                   Clip().With(fade.Out, HEIGHT_TIME - TITLE_TIME).AtEnd(Bind(&screen, &DialogueLogScreen::OnHidden)))
        .When({If("Hide")});

    // Kept outside the canvas, which is inactive most of the time, so that the controller still
    // hears levels load.
    auto& controller = parent.Child("Story Log Controller").Add<DialogueLogController>();
    controller.DialogueLogScreen = screen;
    controller.StoryLogPrefab = {"Log", BuildLog};
}
