/*
 * Assembles the dialogue screen and the controller that drives it. The screen's canvas starts
 * inactive and holds a veil with the prompts and a masked view with the column of bubbles, while
 * the controller hangs beside it on the parent. An animator runs the screen's life from Closed to
 * Open and, on Hide, to Close or Kept, with a pause in Linger on request. Its clips call back into
 * the screen when the boxes may come, and when they have to go.
 */
#include "story/dialogue/dialogue_builder.h"

#include "framework/ui/controls.h"
#include "gameplay/mood/color_tags.h"
#include "story/dialogue/bubble_looks.h"
#include "story/dialogue/dialogue_controller.h"
#include "story/dialogue/dialogue_screen.h"

using namespace Orvane::Story;

namespace {

// Counted from the moment a line is fully written.
constexpr float PAUSE_BETWEEN_LINES = 1.1f;
constexpr float LINGER_TIME = 1.6f;
constexpr float VEIL_ALPHA = 0.3f;
constexpr float SHADE_HEIGHT = 420;

constexpr Margins VIEW_MARGINS{.Bottom = 110, .Top = 200};
constexpr float VIEW_FADE = 70;
// The bottom padding equals the mask's soft edge, so the last bubble can rest above the zone where
// the view fades out.
constexpr Margins COLUMN_PADDING{.Bottom = VIEW_FADE, .Top = 230};
/// Keeps the newest line above the land.
constexpr float CLEARANCE = 420;

constexpr Vec2 SEE_ALL_SIZE{260, 100};
constexpr float PROMPT_HEIGHT = 170;

void BuildVeil(DialogueScreen& screen, Object& veil) {
    screen.BoxBack = Kit::Picture(veil, "Box Back", Place::Fill(), {}, Theme::NIGHT.WithAlpha(VEIL_ALPHA));
    screen.BoxBack->Owner().Tagged(ColorTags::STORY_BACKGROUND_DARK);
    // The gradient's alpha runs from 0 to 1 over the band, so the shade has no hard edge.
    screen.BoxFront = veil.Child("Box Front", Place::Band(Anchor::BOTTOM, 0, SHADE_HEIGHT))
                          .Tagged(ColorTags::STORY_BACKGROUND_DARK)
                          .Add<Image>({.Color = Theme::NIGHT,
                                       .Material = Material::MakeGradient(Color::WHITE.WithAlpha(0), Color::WHITE)});
    // The whole veil takes the click, so the player can tap anywhere on it and need not find the
    // hint.
    veil.Add<PointerTarget>().OnClick.Add(&screen, &DialogueScreen::OnPoiinterClick);
}

void BuildPrompts(DialogueScreen& screen, Object& veil) {
    // The arrow and the hint below share this height. The arrow starts with an alpha of 0, so it
    // is not seen at first.
    Object& arrow = veil.Child("Arrow", Place::At(Anchor::BOTTOM, {0, PROMPT_HEIGHT}, Vec2(Theme::ICON))).Turned(-90);
    arrow.Add<DialogueScreenArrow>().Image =
        arrow.Add<Image>({.Sprite = "icons/chevron", .Color = Theme::INK.WithAlpha(0)});

    const Place promptPlace = Place::At(Anchor::BOTTOM, {0, PROMPT_HEIGHT}, Theme::PILL_BUTTON);
    screen.TapToSkip =
        Kit::LocalizedLabel(veil, "Tap Hint", promptPlace, "TAP_PROCEED", Theme::BODY, Theme::INK_SOFT).Plain();
    Object& hint = screen.TapToSkip->Owner().Tagged(ColorTags::STORY_UI);
    Stock::Motion fade = Stock::Fade(hint);
    hint.Add<Animator>().AddState("Appear", fade.Away.With(fade.In));
    veil.Add<DialogueScreenTap>().Text = hint;

    // Half the button's width, 130, is added to the margin because x places its middle. The right
    // edge then lies one margin from the screen's side.
    const Vec2 corner(-Theme::MARGIN - SEE_ALL_SIZE.x / 2, -Theme::CORNER_INSET.y);
    Button& button = Kit::LocalizedPillButton(veil, "See All", Place::At(Anchor::TOP_RIGHT, corner, SEE_ALL_SIZE),
                                              "SEE_ALL", Kit::Emphasis::Quiet);
    button.Owner().GetInChildren<Text>()->Style.Size = Theme::BODY.Size;
    auto& seeAll = Kit::Dress<DialogueSeeAllButton>(button, Kit::Starts::Hidden);
    // The button was dressed to start hidden, but its object has to be active whatever the
    // dressing left.
    seeAll.Owner().SetActive(true);
    seeAll.SystemBackHandler = seeAll.Owner().Add<SystemBackHandler>(BackPriority::DIALOGUE);
    button.OnClick.Add(&seeAll, &DialogueSeeAllButton::SeeAll);
}

DialogueColumn& BuildColumn(Object& view) {
    auto& column =
        view.Child("Bubbles", Place::Band(Anchor::TOP, 0, 0))
            .With<StackLayout>({.Spacing = BUBBLE_SPACING, .Alignment = Anchor::TOP, .Padding = COLUMN_PADDING})
            .With<SizeFitter>()
            .Add<DialogueColumn>();
    column.Clearance = CLEARANCE;
    return column;
}

// Wires the states that lead the screen through a level. On Hide the conditions overlap: Close
// asks for Hide alone, so it would also match where Linger or Kept does, and is therefore added
// after them.
void Animate(DialogueScreen& screen, Object& veil, DialogueColumn& column) {
    const auto call = [&screen](auto method) { return Bind(&screen, method); };
    // `docked` is copied into the inner function, because the clip calls it later.
    const auto dock = [&column](bool docked) { return Bind(&column, [&column, docked] { column.Docked = docked; }); };
    const Stock::Motion veiling = Stock::Fade(veil);
    // The fade is put on the view that masks the column, not on the column itself.
    const Stock::Motion bubbles = Stock::Fade(*column.Owner().Parent());
    // Both fades run together, and the boxes come only at their end, so no bubble opens on a
    // screen that is still fading in.
    const Clip open = Clip()
                          .With(veiling.In)
                          .With(bubbles.In)
                          .At(0, dock(false))
                          .AtEnd(call(&DialogueScreen::ShowBoxes))
                          .AtEnd(call(&DialogueScreen::OnShowCompleted));

    Animator& animator = screen.Owner().Add<Animator>();
    screen.Animator = animator;
    animator.AddState("Closed", Clip().With(veiling.Away).With(bubbles.Away)).Then("Open");
    // Clearing KeepOnScreen is enough to open a kept screen again. The controller relies on this
    // and does not call Show in that case.
    animator.AddState("Open", open).From("Kept", {IfNot("KeepOnScreen")});
    // An empty clip that only lets 1.6 seconds pass. KeepOnScreen then decides whether the screen
    // is kept or closed.
    animator.AddState("Linger", Clip(LINGER_TIME))
        .When({If("Hide"), If("Linger")})
        .Then("Kept", {If("KeepOnScreen")})
        .Then("Close");
    // Only the veil goes. The bubbles stay in view, and the column is docked from the first
    // moment.
    animator.AddState("Kept", Clip().With(veiling.Out).At(0, dock(true)).AtEnd(call(&DialogueScreen::OnKeptOnScreen)))
        .When({If("Hide"), If("KeepOnScreen")});
    animator
        .AddState("Close", Clip()
                               .With(veiling.Out)
                               .With(bubbles.Out)
                               .AtEnd(call(&DialogueScreen::HideBoxes))
                               .AtEnd(call(&DialogueScreen::OnHiddenCompleted)))
        .When({If("Hide")});
}

} // namespace

void BuildDialogue(Object& parent, Camera& camera) {
    // The controller makes the canvas active just before it calls Show.
    Object& canvas = Kit::CameraCanvas(parent, "Dialogue Screen", camera, Theme::DIALOGUE).Inactive();
    auto& screen = canvas.Add<DialogueScreen>();
    Object& veil = canvas.Child("Veil", Place::Fill());
    BuildVeil(screen, veil);
    BuildPrompts(screen, veil);
    DialogueColumn& column =
        BuildColumn(canvas.Child("View", Place::Fill(VIEW_MARGINS)).With<Mask>({.Softness = {0, VIEW_FADE}}));
    screen.DialogueContainer = column.Owner();
    Animate(screen, veil, column);

    // Outside the canvas, so that switching the canvas off does not switch off the controller and
    // its listeners.
    auto& controller = parent.Child("Dialogue Controller").Add<DialogueController>();
    controller.DialogueScreen = screen;
    controller.Prefabs = Bubbles();
    controller.TimeInBetween = PAUSE_BETWEEN_LINES;
}
