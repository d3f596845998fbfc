/*
 * Assembles the rating popup in code and wires it to its logic. One canvas carries both
 * RatingScreen and RatingScreenText; the builder creates the controls, stores them in the fields
 * of those two components and connects the clicks. The Row constants fix the vertical layout, and
 * the helpers for stars and refusals fill the lower part of the panel. The animator comes last,
 * since its motions need the finished panel and scrim.
 */
#include "services/rating/rating_builder.h"

#include "framework/ui/controls.h"
#include "services/rating/rating_screen.h"
#include "services/rating/rating_screen_text.h"

namespace {

constexpr Vec2 PANEL_SIZE{Theme::POPUP_WIDTH, 1010};
constexpr Vec2 PANEL_RISE{0, -90};
constexpr float PADDING = 70;

/// A band of the panel, measured down from its top.
struct Row {
    float Top;
    float Height;

    Place Band() const { return Place::Band(Anchor::TOP, -Top, Height, PADDING); }
    Place Centred(Vec2 size, float x = 0) const { return Place::At(Anchor::TOP, {x, -Top - Height / 2}, size); }
};

// The rows must not overlap when one is moved or resized: the title ends at 225 and the message
// starts at 235, the message ends at 375 and the question starts at 405.
constexpr Row TITLE{125, 100};
constexpr Row MESSAGE{235, 140};
constexpr Row QUESTION{405, 60};
constexpr Row STARS{475, 140};
constexpr Row LATER{680, Theme::PILL_BUTTON.y};
constexpr Row NEVER{835, Theme::TOUCH_TARGET};

constexpr int BEST_RATING = 5;
constexpr Vec2 STAR_SIZE{112, 112};
constexpr Vec2 STAR_GLOW{220, 220};

void BuildStars(Object& panel, RatingScreen& screen) {
    for (int rating = 1; rating <= BEST_RATING; ++rating) {
        // Spreads the stars evenly about the panel's middle. For five stars the middle rating is
        // 3, and with a step of 140 the offsets are -280, -140, 0, 140 and 280. Each button is a
        // square of that same size, so neighbours touch without overlapping.
        const float x = (rating - (BEST_RATING + 1) / 2.0f) * STARS.Height;
        Button& star = Kit::BareButton(panel, fmt::format("Star {0}", rating), STARS.Centred(Vec2(STARS.Height), x));
        Kit::Picture(*star.Face, "Glow", Place::Centred(STAR_GLOW), Sprite::Glow(), Theme::LAMP_GLOW);
        Kit::Picture(*star.Face, "Icon", Place::Centred(STAR_SIZE), "icons/star", Theme::LAMP);
        Kit::Dress(star);
        // The rating is captured by value because the loop variable is gone by the time of a
        // click.
        star.OnClick.Add(&screen, [&screen, rating] { screen.GiveRating(rating); });
    }
}

void BuildRefusals(Object& panel, RatingScreen& screen, RatingScreenText& texts) {
    Button& later = Kit::PillButton(panel, "Maybe Later", LATER.Centred(Theme::PILL_BUTTON), {}, Kit::Emphasis::Quiet);
    later.OnClick.Add(&screen, &RatingScreen::MaybeLaterClicked);
    texts.maybeLater = Kit::Localize(later.Owner());
    // The button's object is kept, as is that of the other refusal below, because
    // RatingScreen::Show switches each of them on or off separately.
    screen.maybeBtn = Kit::Dress(later).Owner();

    // The row supplies only the vertical middle here; the size of the button is that of the pill
    // above it.
    Button& never = Kit::BareButton(panel, "No Thanks", NEVER.Centred(Theme::PILL_BUTTON));
    never.OnClick.Add(&screen, &RatingScreen::NoThanksClicked);
    texts.noThanks = Kit::WordsLabel(*never.Face, "Label", Place::Fill(), Theme::BODY, Theme::INK_SOFT);
    screen.noThanksBtn = Kit::Dress(never).Owner();
}

} // namespace

void BuildRatingScreen(Object& root) {
    Object& canvas = Kit::OverlayCanvas(root, "Rating Screen", Theme::POPUP);
    auto& screen = canvas.Add<RatingScreen>();
    auto& texts = canvas.Add<RatingScreenText>();
    screen.Controls = canvas.Ensure<CanvasGroup>();
    // The screen starts hidden, so its controls and its back key start off. RatingScreen::SetShown
    // turns them on and off together with the animation.
    screen.Controls->Interactable = false;

    screen.BackKey = canvas.Child("Back Key");
    screen.BackKey->SetActive(false);
    screen.BackKey->Add<SystemBackHandler>(BackPriority::RATING)
        .OnSystemBack.Add(&screen, &RatingScreen::MaybeLaterClicked);

    Object& scrim = canvas.Child("Scrim", Place::Fill()).With<Image>({.Color = Theme::SCRIM, .RaycastTarget = true});
    Object& panel = Kit::Panel(canvas, "Panel", Place::Centred(PANEL_SIZE));
    Kit::Crest(panel, "ui/lantern");
    texts.title = Kit::WordsLabel(panel, "Title", TITLE.Band(), Theme::TITLE);
    texts.message = Kit::WordsLabel(panel, "Message", MESSAGE.Band(), Theme::BODY, Theme::INK_SOFT);
    texts.didYouEnjoy = Kit::WordsLabel(panel, "Question", QUESTION.Band(), Theme::LABEL);
    BuildStars(panel, screen);
    BuildRefusals(panel, screen, texts);

    Stock::Motion motion = Stock::Slide(panel, PANEL_RISE);
    const Stock::Motion dimming = Stock::Fade(scrim);
    // The scrim's fade is merged into the panel's slide state by state, so one animator runs both
    // together.
    motion.Away.With(dimming.Away);
    motion.In.With(dimming.In);
    motion.Out.With(dimming.Out);
    screen.animator = canvas.Add<Animator>();
    // This must be the key that RatingScreen::SetShown sets, or the screen would not react to it.
    Stock::ShowHide(*screen.animator, std::move(motion), {.Key = std::string(RatingScreen::SHOW_KEY)});
}
