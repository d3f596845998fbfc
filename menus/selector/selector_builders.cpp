/*
 * Builds the selector's tab in code: the screen, its story maps and boards, the paging arrows, the
 * overlay with the close button, and the animator states that move them. BuildLevelSelector is the
 * entry point for the tab and needs the controllers to be in the scene already. Maps and boards
 * are built later, one story at a time, from the table of looks. The navigation and the overlay
 * share one pair of arrows. The page functions go together: BuildPage makes a hidden page with its
 * animator, and the entrances and exits are then added to that animator.
 */
#include "menus/selector/selector_builders.h"

#include "framework/ui/controls.h"
#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/level_selector_controller.h"
#include "menus/selector/level_selector_navigation.h"
#include "menus/selector/level_selector_screen.h"
#include "menus/selector/road_map.h"
#include "menus/selector/story_board.h"
#include "menus/selector/story_looks.h"

namespace {

// The deferred builders in BuildLevelSelector keep references to these entries after that function
// has returned, so the table must have static storage.
constexpr StoryLook STORIES[] = {
    {"t", "harbour_light", "Harbour", "Blue Hour", {"cottage", "boathouse", "house_wide"}, "pines"},
    {"0", "harbour_town", "Harbour", "Ember", {"house_gable", "house_wide", "house_tall"}, "pines", true},
    {"1", "terraces_mill motes", "Terraces", "Orchard", {"farmhouse", "cottage", "chapel"}, "cypresses"},
    {"2", "observatory_crag snow", "Observatory", "Frost", {"watchtower", "cottage", "observatory"}, "pines"},
};

constexpr float PAGE_TIME = 0.5f;
constexpr float FADE_TIME = 0.4f;
/// The strips at the sides that page, and those at the top and bottom that do nothing.
constexpr Margins TAP_ZONES = Margins::Sides(170, 220);
constexpr float ARROW_INSET = 70;
constexpr float ARROW_RISE = 150;
constexpr float ARROW_SIZE = 110;

/// How many of its own widths a page lies to the right of its place.
Property<float> PageShift(Object& page) {
    // The shift is kept in the anchors themselves. A shift of -1 sets them to {-1, 0} and {0, 1},
    // one page to the left; the upper x is the lower plus 1, so the page keeps its width. The
    // property refers to the page and must not outlive it.
    return {&page, [&page] { return page.Placement().AnchorMin.x; },
            [&page](float shift) {
                page.SetAnchors({shift, 0}, {shift + 1, 1});
            }};
}

// Adds four states to the animator, one for each direction, and each waits for the cue and the
// trigger of its direction. The clip maker gets -1 for Previous, 1 for Next and 0 for the two
// directions that do not slide. Verb, cue and direction make up the name, which keeps the
// entrances and exits of one animator apart.
template <class MakeClip>
void AddPageStates(Animator& animator, std::string_view verb, const Condition& cue, const Action& ended,
                   const MakeClip& makeClip) {
    using enum AnimationDirection;
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // braced entries are converted to that type.
    for (const auto& [direction, side] : {std::pair(Previous, -1.0f), {Next, 1.0f}, {Current, 0.0f}, {Instant, 0.0f}}) {
        animator
            .AddState(fmt::format("{0} {1} {2}", verb, cue.Parameter, TriggerOf(direction)),
                      makeClip(side).AtEnd(ended))
            .When({cue, If(TriggerOf(direction))});
    }
}

// The side is -1 at the left edge and 1 at the right. Multiplying by its negative moves the button
// inwards on both: 70 at the left, -70 at the right. The picture starts with an alpha of 0, and
// one chevron serves both sides by being turned 180 degrees on the left.
std::pair<Image&, PointerTarget&> BuildArrow(Object& parent, std::string name, Vec2 anchor, float side) {
    Object& button =
        parent.Child(std::move(name), Place::At(anchor, {-side * ARROW_INSET, ARROW_RISE}, Vec2(Theme::TOUCH_TARGET)));
    Image& arrow =
        Kit::Picture(button, "Arrow", Place::Centred(Vec2(ARROW_SIZE)), "icons/chevron", Theme::INK.WithAlpha(0));
    arrow.Owner().Turned(side > 0 ? 0 : 180);
    return {arrow, button.Add<PointerTarget>()};
}

LevelSelectorNavigation& BuildNavigation(Object& tab) {
    Object& root = tab.Child("Navigation", Place::Fill()).With<HitArea>();
    auto& navigation = root.Add<LevelSelectorNavigation>();
    navigation.ClickableArea = root.Child("Clickable Area", Place::Fill(TAP_ZONES));
    const auto [previousArrow, previousButton] = BuildArrow(root, "Previous Story", Anchor::LEFT, -1);
    const auto [nextArrow, nextButton] = BuildArrow(root, "Next Story", Anchor::RIGHT, 1);
    navigation.PreviousArrow = previousArrow;
    navigation.PreviousButton = previousButton;
    navigation.NextArrow = nextArrow;
    navigation.NextButton = nextButton;
    return navigation;
}

void BuildOverlay(Object& tab, const PagingArrows& arrows) {
    Object& root = tab.Child("Overlay", Place::Fill());
    auto& overlay = root.Add<LevelSelectorOverlay>();
    overlay.PreviousArrow = arrows.PreviousArrow;
    overlay.PreviousButton = arrows.PreviousButton;
    overlay.NextArrow = arrows.NextArrow;
    overlay.NextButton = arrows.NextButton;
    overlay.PreviousButton->OnClick.Add(&overlay, &LevelSelectorOverlay::PreviouStory);
    overlay.NextButton->OnClick.Add(&overlay, &LevelSelectorOverlay::NextStory);

    auto& close = Kit::Dress<RoadMapCloseButton>(Kit::RoundButton(
        root, "Close Road Map", Anchor::TOP_LEFT, {Theme::CORNER_INSET.x, -Theme::CORNER_INSET.y}, "icons/close"));
    // The button is made inactive before it gets its back handler, so that building the overlay
    // does not already claim the back key.
    Object& button = close.Owner().Inactive();
    close.SystemBackHandler = button.Add<SystemBackHandler>(BackPriority::ROAD_MAP);

    // The button takes the back key anew each time it is activated, so every opening begins by putting it away.
    const Action putAway = Bind(&button, [&button] { button.SetActive(false); });
    const Action bringOut = Bind(&button, [&button] { button.SetActive(true); });
    overlay.Animator = root.Add<Animator>();
    overlay.Animator->AddState("Away", Clip().Hold(Prop::Opacity(root), 0).AtEnd(putAway));
    // Open can interrupt Closed before its end, while the button is still active. Activating it
    // then would change nothing, so it is first put away and then brought out, both at time 0 and
    // in this order.
    overlay.Animator->AddState("Open", Clip(FADE_TIME).To(Prop::Opacity(root), 1).At(0, putAway).At(0, bringOut))
        .When({If(overlay.RoadMapOpenKey)});
    overlay.Animator->AddState("Closed", Clip(Stock::QUICK).To(Prop::Opacity(root), 0).AtEnd(putAway))
        .From("Open", {IfNot(overlay.RoadMapOpenKey)});
}

} // namespace

// The page stays at opacity 0 in its first state until a state from AddPageEntrances brings it in.
// The caller gets the animator, from which the entrance and exit functions find the page again as
// its owner.
Animator& BuildPage(Object& parent, std::string name) {
    Object& page = parent.Child(std::move(name), Place::Fill()).With<Mask>();
    Animator& animator = page.Add<Animator>();
    animator.AddState("Away", Clip().Hold(Prop::Opacity(page), 0));
    return animator;
}

void AddPageEntrances(Animator& animator, const Condition& cue, const Action& shown) {
    Object& page = animator.Owner();
    AddPageStates(animator, "In", cue, shown, [&](float side) {
        // A page that slid out is left one width aside, and one that faded out is left at opacity
        // 0. Each entrance therefore sets the value it does not animate: the fade holds the shift
        // at 0, and the slide holds the opacity at 1.
        return side == 0
                   ? Clip(FADE_TIME).Hold(PageShift(page), 0).To(Prop::Opacity(page), 1, Ease::OutCubic)
                   : Clip(PAGE_TIME).Hold(Prop::Opacity(page), 1).FromTo(PageShift(page), side, 0, Ease::InOutCubic);
    });
}

void AddPageExits(Animator& animator, const Condition& cue, const Action& hidden) {
    Object& page = animator.Owner();
    AddPageStates(animator, "Out", cue, hidden, [&](float side) {
        // Leaves on the side opposite to the one the new page comes from. For Next the old page
        // runs from 0 to -1 while the new one runs from 1 to 0, with the same time and easing, so
        // halfway they stand at -0.5 and 0.5 and their edges still meet.
        return side == 0 ? Clip(FADE_TIME).To(Prop::Opacity(page), 0, Ease::InOutSine)
                         : Clip(PAGE_TIME).To(PageShift(page), -side, Ease::InOutCubic);
    });
}

void BuildLevelSelectorControllers(Object& managers) {
    managers.Child("Level Selector Controller").Add<LevelSelectorController>();
    managers.Child("Level Selector Colors").Add<LevelSelectorColorController>();
}

void BuildLevelSelector(Object& tab) {
    Object& scene = tab.Root();
    const LevelSelectorColorController& paint = *Ref(scene.GetInChildren<LevelSelectorColorController>());

    auto& screen = tab.Add<LevelSelectorScreen>();
    if (auto* controller = scene.GetInChildren<LevelSelectorController>(Search::All)) {
        controller->_LevelSelectorScreen = screen;
    }
    screen.tabType = TabType::LevelSelector;
    screen.Canvas = tab.Ensure<Canvas>();
    // The ground is the first child, and the maps, boards, navigation and overlay follow in that
    // order, so that each lies over those before it.
    Kit::Picture(tab, "Ground", Place::Fill(), {}).Material = paint.StoryBoard;
    screen.RoadMaps = tab.Child("Road Maps", Place::Fill()).Add<RoadMaps>();
    screen.StoryBoards = tab.Child("Story Boards", Place::Fill()).Add<StoryBoards>();
    // A story's map and board take a frame to build.
    for (const StoryLook& look : STORIES) {
        // This runs after the function has returned, so it may refer only to things that live on:
        // the components and the entry of the static table. Stories fills up as these calls run
        // and cannot be relied on to be complete straight after building.
        Scenes::BuildLater(screen.RoadMaps->Owner(), [&screen, &look, &paint](Object& maps) {
            LevelSelector::Story& story = screen.Stories.emplace_back();
            story.StoryID = look.Pack;
            story.StoryRoadMap = BuildRoadMap(maps, look, paint);
            story.StoryBoard = BuildStoryBoard(screen.StoryBoards->Owner(), look, paint);
            story.PutAway();
        });
    }
    const LevelSelectorNavigation& navigation = BuildNavigation(tab);
    BuildOverlay(tab, navigation);

    screen.Animator = tab.Add<Animator>();
    Stock::ShowHide(*screen.Animator, Stock::Fade(tab, Stock::QUICK),
                    {.OnShown = Bind(&screen, &LevelSelectorScreen::OnShown),
                     .OnHidden = Bind(&screen, &LevelSelectorScreen::OnHidden)});
}
