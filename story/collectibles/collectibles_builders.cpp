/*
 * Builds the object trees of two screens and hands the parts to PolaroidsScreen and
 * ScrapBookScreen. Both take the number of polaroids from the config and share one pager, a row of
 * empty pages that the caller fills: one polaroid to a page on the polaroids screen, several at
 * half size in the scrapbook, where a heading takes the first place. The animators are set up last
 * and call the screens back once they are shown or hidden; the polaroids screen waits for those
 * calls before it lets input in or switches itself off.
 */
#include "story/collectibles/collectibles_builders.h"

#include "framework/ui/controls.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/collectibles_screens.h"
#include "story/collectibles/polaroid_looks.h"
#include "story/collectibles/polaroids_scroll.h"

using namespace Orvane::Collectibles;

namespace {

constexpr float SNAP_SPEED = 2200;
constexpr float EDGE_STIFFNESS = 0.25f;
constexpr float DRAG_START = 3;
constexpr float DOT_SIZE = 20;
constexpr float DOT_SPACING = 26;

constexpr float POLAROID_PITCH = 900;
constexpr Vec2 POLAROID_DOTS{0, -680};
constexpr Vec2 HALO_SIZE{1700, 1900};

// The sheet is 40 narrower than PAGE_PITCH, which leaves a gap between neighbouring pages.
constexpr Vec2 PAGE_SIZE{980, 1340};
constexpr float PAGE_PITCH = 1020;
constexpr Vec2 BOOK_OFFSET{0, 70};
constexpr Vec2 PAGE_DOTS{0, -760};
constexpr float SMALL_SCALE = 0.5f;
constexpr Vec2 PLACE_SIZE{400, 500};
/// Stuck in by hand: where each place of a page is, and how it leans.
constexpr std::pair<Vec2, float> PLACES[ScrapBookScreen::PLACES_PER_PAGE] = {
    {{-232, 325}, 3}, {{232, 300}, -3.5f}, {{-228, -300}, -2.5f}, {{230, -325}, 4}};

// Each dot is two circles: a dim one, and over it a lit one that starts transparent and is handed
// to ScrollDot.
ScrollDots& BuildDots(Object& parent, Vec2 offset, int count) {
    Object& row = parent.Child("Dots", Place::At(Anchor::CENTRE, offset))
                      .With<StackLayout>({.Axis = Axis::Horizontal, .Spacing = DOT_SPACING});
    for (int i = 0; i < count; ++i) {
        Object& dot =
            Kit::Picture(row, "Dot", Place::Centred(Vec2(DOT_SIZE)), Sprite::Circle(), Theme::GLASS_EDGE).Owner();
        dot.Add<ScrollDot>().EnabledImage =
            Kit::Picture(dot, "Lit", Place::Fill(), Sprite::Circle(), Theme::LAMP.WithAlpha(0));
    }
    ScrollDots& dots = row.Add<ScrollDots>();
    dots.CanvasGroup = row.Add<CanvasGroup>();
    return dots;
}

/// A row of empty pages, `pitch` apart, of which one is in the middle of `frame`.
PolaroidsScroll& BuildPager(Object& frame, int pages, float pitch, Vec2 dotsOffset) {
    auto& scroll = frame.Add<PolaroidsScroll>();
    scroll.DraggableArea =
        frame.Child("Draggable Area", Place::Fill(Margins::Sides(0, Theme::CORNER_INSET.y + Theme::MARGIN)));
    scroll.Viewport = frame.Child("Viewport", Place::Centred({pitch, 0}));
    scroll.Center = scroll.Viewport;
    // The content is pinned by its left edge and the viewport is one pitch wide, so at offset 0
    // page 0 is in the middle. With a pitch of 900 the pages have their middles at 450, 1350 and
    // so on.
    scroll.Content = scroll.Viewport->Child("Content", Place::Pinned(Anchor::LEFT, {0, 0}, {pitch * pages, 0}));
    for (int page = 0; page < pages; ++page) {
        scroll.Elements.emplace_back(
            scroll.Content->Child(fmt::format("Page {0}", page), Place::At(Anchor::LEFT, {pitch * (page + 0.5f), 0})));
    }
    scroll.ScrollX = true;
    scroll.ClampX = true;
    scroll.ScrollSpeed = Kit::UnitsPerPixel();
    scroll.MinScrollDelta = DRAG_START;
    scroll.Elastic = true;
    scroll.Elasticity = EDGE_STIFFNESS;
    scroll.Swipe = true;
    scroll.CenterToElement = true;
    scroll.CenterToElementSpeed = SNAP_SPEED;
    scroll.HasDots = true;
    scroll.ScrollDots = BuildDots(frame, dotsOffset, pages);
    // A drag that begins on a polaroid is no click on it.
    frame.Add<PointerTarget>().TakesDrags = true;
    return scroll;
}

// The image gets the screen's own material, so the ground changes with it when the screen
// recolours that material.
void BuildGround(Object& parent, const MaterialPtr& material) {
    parent.Child("Ground", Place::Fill()).Add<Image>({.Material = material, .RaycastTarget = true});
    parent.Child("Fireflies", Place::Fill())
        .Add<ParticleSystem>({.StartColor = Theme::FIREFLY.WithAlpha(0.55f),
                              .Rate = 2.5f,
                              .Lifetime = {5, 9},
                              .Size = {14, 34},
                              .Speed = {6, 22},
                              .Wander = 30,
                              .Prewarm = true});
}

void BuildHeading(Object& page) {
    Object& heading = page.Child("Heading", Place::Centred(PLACE_SIZE, PLACES[0].first));
    Kit::Picture(heading, "Lantern", Place::Pinned(Anchor::TOP, {0, -10}, Vec2(150)), "ui/lantern", Theme::LAMP);
    Kit::LocalizedLabel(heading, "Title", Place::Band(Anchor::CENTRE, 20, 100), "SCRAPBOOK", Theme::TITLE);
    Kit::LocalizedLabel(heading, "Hint", Place::Band(Anchor::BOTTOM, 20, 190), "SCRAPBOOK_HINT", Theme::BODY,
                        Theme::INK_SOFT);
}

} // namespace

void BuildPolaroidsScreen(Object& root) {
    // The controller is outside the canvas because the canvas starts switched off and the
    // controller is what switches it on.
    auto& controller = root.Child("Collectibles Controller").Add<CollectiblesController>();
    Object& canvas = Kit::OverlayCanvas(root, "Polaroids Screen", Theme::SCRAPBOOK).Inactive();
    auto& screen = canvas.Add<PolaroidsScreen>();
    controller.PolaroidsScreen = screen;
    // Apart from what fades, so that nothing beneath can be pressed in the screen's first and last frames.
    canvas.Add<HitArea>();
    Object& body = canvas.Child("Body", Place::Fill());
    const ColorGradient& colors = CollectiblesModel::Data().CollectiblesColor;
    colors.ApplyTo(*screen.UnmaskedMaterial);
    colors.ApplyTo(*screen.MaskedMaterial);
    BuildGround(body, screen.UnmaskedMaterial);
    body.Child("Halo", Place::Centred(HALO_SIZE))
        .Add<Image>({.Sprite = Sprite::Glow(),
                     .Color = Theme::GLASS_EDGE,
                     .Material = screen.MaskedMaterial,
                     .Additive = true});
    screen.CompletedLight =
        Kit::Picture(body, "Completed Light", Place::Centred(HALO_SIZE), Sprite::Glow(), Theme::LAMP.WithAlpha(0));

    // The polaroids have a frame of their own, so that they can slide in while the ground and the
    // close button only fade.
    Object& frame = body.Child("Polaroids", Place::Fill());
    const int count = CollectiblesModel::Config().NumberOfPolaroids();
    screen.PolaroidsScroll = BuildPager(frame, count, POLAROID_PITCH, POLAROID_DOTS);
    // One page per polaroid, in the same order: PolaroidsScreen takes the page index that the
    // scroll reports as the index of the polaroid.
    for (int p = 0; p < count; ++p) {
        screen.Polaroids.emplace_back(BuildPolaroid(*screen.PolaroidsScroll->Elements[p], {0, 0}, p, false));
    }

    Button& close = Kit::RoundButton(body, "Close", Anchor::TOP_LEFT, {Theme::CORNER_INSET.x, -Theme::CORNER_INSET.y},
                                     "icons/close");
    screen.CloseButton = Kit::Dress<PolaroidExitButton>(close, Kit::Starts::Hidden);
    // PolaroidExitButton listens to this handler in OnEnable, so it has to be set before the
    // canvas is first switched on.
    screen.CloseButton->SystemBackHandler = close.Owner().Add<SystemBackHandler>(BackPriority::POLAROIDS);

    Stock::Motion motion = Stock::Fade(body);
    const Stock::Motion rise = Stock::Slide(frame, {0, -160}, Stock::SLOW);
    screen.Animator = canvas.Add<Animator>();
    // The slide belongs to the arrival; on the way out the screen just fades where it stands.
    Stock::ShowHide(
        *screen.Animator, {motion.Away.With(rise.Away), motion.In.With(rise.In), motion.Out},
        {.OnShown = Bind(&screen, &PolaroidsScreen::Shown), .OnHidden = Bind(&screen, &PolaroidsScreen::Hidden)});
}

void BuildScrapBook(Object& tab) {
    auto& screen = tab.Add<ScrapBookScreen>();
    screen.tabType = TabType::Collectibles;
    BuildGround(tab, screen.UnmaskedMaterial);

    // A margin of 140 at the bottom alone lifts the middle of the book by 70, which is
    // BOOK_OFFSET.y.
    Object& book = tab.Child("Book", Place::Fill({.Bottom = 2 * BOOK_OFFSET.y}));
    const int count = CollectiblesModel::Config().NumberOfPolaroids();
    screen.Book = book;
    // The heading takes a place as well, so count + 1 places are needed. With 4 to a page, 7
    // polaroids take 2 pages and 8 take 3. With no polaroids there is still one page, which the
    // heading below relies on.
    screen.PolaroidsScroll = BuildPager(book, count / ScrapBookScreen::PLACES_PER_PAGE + 1, PAGE_PITCH, PAGE_DOTS);
    screen.ScrapBookContent = screen.PolaroidsScroll->Content;
    for (Object* page : screen.PolaroidsScroll->Elements) {
        Kit::Picture(*page, "Sheet", Place::Centred(PAGE_SIZE), Sprite::Rounded(Theme::CORNER),
                     {0.7f, 0.7f, 0.7f, 0.85f})
            .Material = screen.MaskedMaterial;
        Kit::Picture(*page, "Edge", Place::Centred(PAGE_SIZE), Sprite::Rounded(Theme::CORNER, Theme::OUTLINE),
                     Theme::GLASS);
    }
    BuildHeading(*screen.PolaroidsScroll->Elements.front());
    for (int p = 0; p < count; ++p) {
        // The heading has place 0 of page 0, so polaroid p comes p + 1 places in. With 4 to a
        // page, polaroid 0 gets page 0, place 1, and polaroid 3 gets page 1, place 0.
        // ScrapBookScreen::ShowAt does the same sum and has to change together with this one.
        const auto [page, place] = std::div(p + 1, ScrapBookScreen::PLACES_PER_PAGE);
        Polaroid& polaroid = BuildPolaroid(*screen.PolaroidsScroll->Elements[page], PLACES[place].first, p, true);
        polaroid.Owner().Scaled(SMALL_SCALE).Turned(PLACES[place].second);
        screen.Polaroids.emplace_back(polaroid);
    }

    screen.Animator = tab.Add<Animator>();
    Stock::ShowHide(
        *screen.Animator, Stock::Fade(tab),
        {.OnShown = Bind(&screen, &ScrapBookScreen::OnShown), .OnHidden = Bind(&screen, &ScrapBookScreen::OnHidden)});
}
