/*
 * Builds the story and the infinite result screen as object trees and joins them to the game.
 * BuildResultScreens is the way in: each screen gets its own camera canvas, inactive at first, and
 * passes through BuildFrame for the shared heading, buttons and appearing motion before its own
 * parts are added. BuildTransition then gives the camera its rise and is handed both screens.
 * Connect comes last and subscribes the controller and the HUD to the screens' events, so both
 * must already exist under the game screen.
 */
#include "menus/results/results_builder.h"

#include "framework/motion/delayed_animator.h"
#include "framework/ui/controls.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/hud/in_game_ui.h"
#include "menus/results/end_level_animation.h"
#include "menus/results/end_level_view_controller.h"
#include "menus/results/infinite_end_level_view_controller.h"
#include "story/collectibles/collectibles_meter.h"
#include "story/live_events/whispers_count_button.h"

namespace {

/// From the win until the camera rises: long enough for the last of the scenery's windows to catch.
constexpr float RESULTS_DELAY = 1.5f;
// The camera has come to rest when the fireflies take off, and they have landed when the screen has appeared.
constexpr float CAMERA_RISE_TIME = 1;
// Given to both screens as the wait before their appearing motion.
constexpr float START_DELAY = 0.3f;
constexpr float FIREFLY_FLIGHT_TIME = 0.6f;
// The fireflies' landing time less the screen's own late start. If the take-off delay were 1 s,
// they would land at 1.6 s and the motion would last 1.3 s.
constexpr float STORY_APPEAR_TIME = EndLevelFirefly::TAKE_OFF_DELAY + FIREFLY_FLIGHT_TIME - START_DELAY;
// Leaves a tenth of a second after the fade before AnimationComplete sets the stars off.
constexpr float INFINITE_APPEAR_TIME = 0.8f;
// Has to fit into both appear times, because the fade and the heading's glide run inside that
// clip.
constexpr float FADE_IN_TIME = 0.7f;

constexpr Vec2 INSET = Theme::CORNER_INSET;
constexpr Color SHADE = Theme::NIGHT.WithAlpha(0.3f);
// Heights count upwards from the middle of the canvas: the crest stands at 760, the slots at 310
// and the offer at -150.
constexpr float CREST_Y = 760;
constexpr float CREST_GLOW = 620;
constexpr float CREST_ICON = 120;
/// A cell's picture has a wide margin.
constexpr float CREST_LANTERN = 220;
constexpr float TITLE_Y = 560;
constexpr Vec2 TITLE_SIZE{900, 150};
constexpr Vec2 TITLE_GLIDE{0, -60};
const TextStyle TITLE{.Size = 108, .Weight = FontWeight::Bold, .Wrap = false, .AutoSize = true};
constexpr Vec2 HINT_SIZE{640, 80};
/// How long the result stands before its hint begins to breathe, and how much it swells.
constexpr float HINT_PATIENCE = 4;
constexpr float HINT_BREATH = 0.05f;

constexpr float SLOT_Y = 310;
constexpr float SLOT_PITCH = 230;
constexpr float SLOT_SIZE = 176;
constexpr float FIREFLY_SIZE = 120;
constexpr float GLOW_SIZE = 270;
constexpr float FIREFLY_START_Y = -1400;
/// In the world, and for the middle firefly, which swings out this far on its way up.
constexpr Vec2 FIREFLY_SWING{0.8f, 4};
// Spreads the swings to either side of the middle one: x comes to -1.4, 0.8 and 3.
constexpr float FIREFLY_SWING_PITCH = 2.2f;

constexpr float SCORE_Y = 70;
constexpr Vec2 METER_SIZE{740, 70};
constexpr Vec2 TALLY_SIZE{440, 150};
constexpr float TALLY_STAR = 120;
// Measured from the pill's left edge, not from its centre.
constexpr float TALLY_STAR_X = 96;
constexpr float MARKER_STAR = 180;
constexpr float BADGE_SIZE = 30;
constexpr Vec2 BADGE_INSET{26, 26};

constexpr float OFFER_Y = -150;
constexpr Vec2 WIDE_BUTTON{620, 132};
constexpr Vec2 OFFER_LABEL{420, 80};
constexpr float OFFER_GAP = 16;

constexpr Vec2 WHISPERS_SIZE{840, 220};
constexpr float WHISPERS_Y = -480;

Vec2 SlotAt(int index) {
    // Index 1 is the middle, so 0, 1 and 2 give x = -230, 0 and 230. The row is centred for three
    // slots; another number needs another offset.
    return {static_cast<float>(index - 1) * SLOT_PITCH, SLOT_Y};
}

Image& Disc(Object& parent, std::string name, Vec2 centre, float size, Sprite sprite, Color color) {
    return Kit::Picture(parent, std::move(name), Place::Centred(Vec2(size), centre), std::move(sprite), color);
}

void Ring(Object& parent, Vec2 centre, float size, Color color) {
    // A corner radius of half the size turns the square into a circle, drawn as an outline.
    Disc(parent, "Ring", centre, size, Sprite::Rounded(size / 2, Theme::OUTLINE), color);
}

void Glowing(Object& parent, Sprite sprite, float size, Color color) {
    Disc(parent, "Glow", {0, 0}, GLOW_SIZE, Sprite::Glow(), color.WithAlpha(0.4f));
    Disc(parent, "Body", {0, 0}, size, std::move(sprite), color);
}

ParticleSystem& Burst(Object& parent, std::string name) {
    // Stays silent when its object is switched on, since a burst marks a moment and has to be
    // played by hand.
    return parent.Child(std::move(name))
        .Add<ParticleSystem>({.StartColor = Theme::FIREFLY,
                              .Burst = 14,
                              .Lifetime = {0.4f, 0.8f},
                              .Size = {16, 34},
                              .Speed = {160, 380},
                              .Drag = 0.9f,
                              .PlayOnEnable = false});
}

void Trail(Object& parent, Color color) {
    // World space leaves the particles where they were born while the object moves on. In local
    // space they would travel along with it, and no trail would form.
    parent.Child("Trail").Add<ParticleSystem>({.StartColor = color,
                                               .Rate = 24,
                                               .Lifetime = {0.3f, 0.7f},
                                               .Size = {10, 24},
                                               .Speed = {10, 70},
                                               .WorldSpace = true});
}

// Returns the heading so that BuildFrame can let it glide as one piece, glow, crest and title
// together.
Object& BuildHeading(Object& root, Sprite icon, float iconSize) {
    Object& heading = root.Child("Heading", Place::Fill());
    Object& glow = Disc(heading, "Glow", {0, CREST_Y}, CREST_GLOW, Sprite::Glow(), Theme::LAMP_GLOW).Owner();
    glow.Add<Animator>().AddState("Breathe", Stock::Breathe(glow, 0.12f));
    Ring(heading, {0, CREST_Y}, Theme::CREST + Theme::MARGIN, Theme::LAMP.WithAlpha(0.5f));
    Disc(heading, "Crest", {0, CREST_Y}, Theme::CREST, Sprite::Circle(), Theme::LAMP);
    Disc(heading, "Icon", {0, CREST_Y}, iconSize, std::move(icon), Theme::INK_ON_LAMP);
    Kit::LocalizedLabel(heading, "Title", Place::Centred(TITLE_SIZE, {0, TITLE_Y}), "RESULT_TITLE", TITLE);
    return heading;
}

/// All that the two screens have in common, on the canvas that `screen` sits on.
void BuildFrame(EndLevelScreen& screen, Sprite icon, float iconSize, float appearTime) {
    Object& root = screen.Owner();
    screen.DelayStartUIAnimation = START_DELAY;
    // The root must come with a canvas already on it, which Kit::CameraCanvas provides.
    screen.EndLevelGraphicRaycaster = root.Get<Canvas>();
    screen.SystemBackHandler = root.Add<SystemBackHandler>(BackPriority::RESULT);

    Kit::Picture(root, "Shade", Place::Fill(), {}, SHADE);
    Object& heading = BuildHeading(root, std::move(icon), iconSize);
    // Both screens draw the same row of rings. The infinite one lays its star markers over them
    // with the same SlotAt, which works because MOST_STARS equals SLOTS.
    for (int i = 0; i < EndLevelViewController::SLOTS; ++i) {
        Ring(root, SlotAt(i), SLOT_SIZE, Theme::GLASS_EDGE);
    }
    // Fills the canvas, so a tap need not hit a drawn button to go on.
    screen.ProceedBtn = root.Child("Proceed", Place::Fill()).Add<Button>();
    screen.TapToProceedLabel = root.Child("Hint", Place::At(Anchor::BOTTOM, {0, INSET.y}, HINT_SIZE));
    // Invisible at first: the way out is still closed while the screen appears.
    screen.TapToProceedLabel->Add<CanvasGroup>().Alpha = 0;
    Object& words =
        Kit::LocalizedLabel(*screen.TapToProceedLabel, "Words", Place::Fill(), "TAP_PROCEED", Theme::LABEL).Owner();
    // A player who lingers over the result is reminded, gently, that a tap goes on.
    Animator& reminder = words.Add<Animator>();
    reminder.AddState("Breathe", Stock::Breathe(words, HINT_BREATH));
    // Switched off here, or the words would breathe from the start; the DelayedAnimator below is
    // given the four seconds to wait.
    reminder.SetEnabled(false);
    words.Add<DelayedAnimator>(HINT_PATIENCE);
    screen.HomeBtn = Kit::RoundButton(root, "Result Home", Anchor::TOP_LEFT, {INSET.x, -INSET.y}, "icons/home");
    screen.RestartBtn = Kit::RoundButton(root, "Restart", Anchor::BOTTOM_LEFT, INSET, "icons/restart");

    // BuildInfiniteResults fetches this group from the root afterwards, so the frame has to be
    // built first.
    root.Add<CanvasGroup>().Alpha = 0;
    Stock::Motion motion = Stock::Fade(root);
    // Replaces just the way in and keeps the stock fade for the way out. The outer clip sets the
    // full length, and the shorter fade and glide run inside it. PromptHideGameplay fires at time
    // 0, as the screen begins to cover the board.
    motion.In =
        Clip(appearTime)
            .With(Stock::Fade(root, FADE_IN_TIME).In)
            .With(Clip(FADE_IN_TIME).FromTo(Prop::AnchoredPosition(heading), TITLE_GLIDE, {0, 0}, Ease::OutCubic))
            .At(0, Bind(&screen, &EndLevelScreen::PromptHideGameplay));
    // The end of the whole clip, not of the fade, calls AnimationComplete, so appearTime also
    // decides when a screen's counting may begin. Deactivate waits until the way out has played.
    Stock::ShowHide(root.Add<Animator>(), std::move(motion),
                    {.OnShown = Bind(&screen, &EndLevelScreen::AnimationComplete),
                     .OnHidden = Bind(&screen, &EndLevelScreen::Deactivate)});
}

// Offer can be a button type that Kit::Dress accepts and that has an AdIcon to fill. The result
// starts hidden, and the screen's controller decides whether there is something to offer.
template <class Offer>
Offer& BuildOffer(Object& root, std::string code) {
    Button& button =
        Kit::PillButton(root, "Watch Ad", Place::Centred(WIDE_BUTTON, {0, OFFER_Y}), {}, Kit::Emphasis::Quiet);
    Object& row = button.Face->Child("Row", Place::Centred({Theme::ICON + OFFER_GAP + OFFER_LABEL.x, OFFER_LABEL.y}));
    // WatchAdStarsButton climbs from its icon to this layout to reverse it for Arabic, so the icon
    // has to stay inside the row.
    row.Add<StackLayout>({.Axis = Axis::Horizontal, .Spacing = OFFER_GAP});
    Object& icon = Disc(row, "Ad Icon", {0, 0}, Theme::ICON, "icons/ad", Theme::LAMP).Owner();
    Kit::LocalizedLabel(row.Child("Caption", Place::Centred(OFFER_LABEL)), "Words", Place::Fill(), std::move(code),
                        Theme::LABEL);
    Offer& offer = Kit::Dress<Offer>(button, Kit::Starts::Hidden);
    offer.AdIcon = icon;
    return offer;
}

EndLevelFirefly& BuildFirefly(Object& parent, int index) {
    Object& root = parent.Child(fmt::format("Result Firefly {0}", index)).Inactive();
    EndLevelFirefly& firefly = root.Add<EndLevelFirefly>();
    firefly.Index = index;
    // Starts far below the slots and at half their spacing, x = -115, 0 and 115, so the three fan
    // out as they rise. The start is in canvas units, the waypoint in the world.
    firefly.Firefly = {.start = {SlotAt(index).x / 2, FIREFLY_START_Y},
                       .waypoints = {FIREFLY_SWING + Vec2(static_cast<float>(index - 1) * FIREFLY_SWING_PITCH, 0)},
                       .duration = FIREFLY_FLIGHT_TIME};

    Trail(root, Theme::FIREFLY);
    Object& looks = root.Child("Looks");
    Glowing(looks, "icons/firefly", FIREFLY_SIZE, Theme::FIREFLY);
    Animator& animator = looks.Add<Animator>();
    // Scales up from nothing once, then hands over to the endless breathing.
    animator.AddState("Appear", Clip(Stock::NORMAL).FromTo(Prop::Scale(looks), 0, 1, Ease::OutBack)).Then("Breathe");
    animator.AddState("Breathe", Stock::Breathe(looks));

    // A second body beside the first rather than inside it, so that either can be shown or moved
    // without the other. It waits inactive until the flight to the meter.
    firefly.FireflyToBar = root.Child("To Bar").Inactive();
    Glowing(*firefly.FireflyToBar, "icons/firefly", FIREFLY_SIZE, Theme::FIREFLY);
    firefly.FireflyBurst = Burst(root, "Burst");
    firefly.FireflyToBarBurst = Burst(root, "Bar Burst");
    return firefly;
}

CollectiblesMeterButton& BuildMeterButton(Object& root) {
    Button& button = Kit::RoundButton(root, "Photographs", Anchor::BOTTOM_RIGHT, {-INSET.x, INSET.y}, "icons/book");
    Object& badge = Kit::Picture(*button.Face, "Badge", Place::At(Anchor::TOP_RIGHT, -BADGE_INSET, Vec2(BADGE_SIZE)),
                                 Sprite::Circle(), Theme::BADGE)
                        .Owner();
    auto& dressed = Kit::Dress<CollectiblesMeterButton>(button);
    // The key is the same flag that CollectiblesMeterButton::Initialize sets, which is how the
    // badge comes and goes. Its own layer keeps it apart from the states that the button's
    // animator plays for itself.
    Stock::ShowHide(*button.Owner().Get<Animator>(), Stock::Pop(badge),
                    {.Key = std::string(CollectiblesMeterButton::UNLOCKED), .Layer = 1});
    return dressed;
}

EndLevelViewController& BuildStoryScreen(Object& root) {
    auto& screen = root.Add<EndLevelViewController>();
    BuildFrame(screen, "cells/lantern", CREST_LANTERN, STORY_APPEAR_TIME);
    // Then it lasts as long as its fade.
    screen.AppearSpeedWithoutFlights = STORY_APPEAR_TIME / FADE_IN_TIME;

    Object& area = root.Child("Meter Area", Place::Centred(METER_SIZE, {0, SCORE_Y}));
    screen.CollectiblesMeter = BuildCollectiblesMeter(area, Place::Centred(METER_SIZE), Theme::INK);
    // Shares the meter's area and centre because it takes the meter's place, and therefore starts
    // hidden.
    screen.UnlockedCollectibleButton = Kit::Dress<UnlockedCollectibleButton>(
        Kit::LocalizedPillButton(area, "Reveal", Place::Centred(WIDE_BUTTON), "RESULT_REVEAL"), Kit::Starts::Hidden);
    screen.CollectiblesMeterButton = BuildMeterButton(root);
    screen.WatchAdFireflyButton = BuildOffer<WatchAdFireflyButton>(root, "RESULT_ALL_FIREFLIES");
    screen.WatchAdFireflyButton->Owner().Add<CollectAllFirefliesButton>();

    for (int i = 0; i < EndLevelViewController::SLOTS; ++i) {
        // Smaller than the ring by its outline on both sides, so the disc fills the inside and
        // leaves the edge visible.
        screen.FireflyMarkers[i] =
            Disc(root, "Marker", SlotAt(i), SLOT_SIZE - 2 * Theme::OUTLINE, Sprite::Circle(), Color::BLACK);
    }
    // A loop of its own puts the fireflies after all the markers among the root's children; one
    // joint loop would mix them.
    for (int i = 0; i < EndLevelViewController::SLOTS; ++i) {
        screen.Fireflies[i] = BuildFirefly(root, i);
    }
    return screen;
}

Object& BuildFlyingStar(Object& root) {
    Trail(root, Theme::LAMP);
    Glowing(root, "cells/star", MARKER_STAR, Theme::LAMP);
    return root;
}

InfiniteEndLevelViewController& BuildInfiniteResults(Object& root) {
    auto& screen = root.Add<InfiniteEndLevelViewController>();
    BuildFrame(screen, "icons/infinity", CREST_ICON, INFINITE_APPEAR_TIME);
    screen.CanvasGroup = root.Get<CanvasGroup>();
    for (int i = 0; i < InfiniteEndLevelViewController::MOST_STARS; ++i) {
        // The white is a starting colour: the controller clears its alpha on each showing and
        // tints the marker when a star lands.
        screen.StarMarkers[i] = Disc(root, "Marker", SlotAt(i), MARKER_STAR, "cells/star", Color::WHITE);
    }

    // Half the height as radius makes the ends fully round.
    const Sprite pill = Sprite::Rounded(TALLY_SIZE.y / 2);
    Object& tally = Kit::Picture(root, "Tally", Place::Centred(TALLY_SIZE, {0, SCORE_Y}), pill, Theme::PANEL).Owner();
    Kit::Picture(tally, "Edge", Place::Fill(), Sprite::Rounded(TALLY_SIZE.y / 2, Theme::OUTLINE), Theme::GLASS_EDGE);
    // From the pill's centre this is 96 - 220 = -124. The star is 120 wide and ends at -64; the
    // label below is 220 wide around x = 48 and begins at -62, so the two just clear each other.
    const Vec2 star{TALLY_STAR_X - TALLY_SIZE.x / 2, 0};
    Disc(tally, "Star", star, TALLY_STAR, "cells/star", Theme::LAMP);
    screen.TotalStarTally = Kit::Label(
        tally, "Total", Place::Centred({TALLY_SIZE.x / 2, TALLY_SIZE.y}, {TALLY_STAR_X / 2, 0}), {}, Theme::TITLE);

    screen.WatchAdStarsButton = BuildOffer<WatchAdStarsButton>(root, "RESULT_ALL_STARS");
    screen.WhisperEventSection = root.Child("Whisper Event", Place::Fill());
    screen.whisperCountButton =
        BuildWhispersCountButton(*screen.WhisperEventSection, Place::Centred(WHISPERS_SIZE, {0, WHISPERS_Y}));
    // A point without size on the tally's star, at (-124, 70) from the middle of the canvas; its
    // position is where the flights end. It hangs on the root and not on the tally, whose punch
    // would otherwise scale the stars in flight. If the tally moves, this has to move with it.
    screen.starHolder = root.Child("Star Holder", Place::Centred({0, 0}, star + Vec2(0, SCORE_Y)));
    // The recipe from which LaunchStar gets its stars, one for each flight.
    screen.StarPrefab = {"Flying Star", BuildFlyingStar};
    return screen;
}

/// The backdrop and the result screens go with the camera, so only the board is seen to move.
EndLevelAnimation& BuildTransition(Object& camera) {
    // Taken once, while building, so the camera must stand at its resting place at that moment.
    // Both later states are measured from it.
    const Vec2 rest = camera.LocalPosition();
    Animator& animator = camera.Add<Animator>();
    // Without a clip, so the camera is left alone until a trigger arrives.
    animator.AddState("Still");
    animator.AddState("Reset", Clip().Hold(Prop::LocalPosition(camera), rest))
        .When({If(EndLevelAnimation::TRIGGER_RESET)});
    animator
        .AddState("Transition",
                  Clip(CAMERA_RISE_TIME)
                      .To(Prop::LocalPosition(camera), rest + EndLevelAnimation::CAMERA_RISE, Ease::InOutCubic))
        .When({If(EndLevelAnimation::TRIGGER_TRANSITION)});
    auto& transition = camera.Add<EndLevelAnimation>();
    transition.ActivationDelay = RESULTS_DELAY;
    return transition;
}

/// The controller hears first: it clears the old board before the HUD loads the new one.
void Connect(EndLevelScreen& screen, InGameUI* hud, GameplayController* controller) {
    screen.EventAnimationStart.Add(hud, &InGameUI::HideUI);
    screen.EventAnimationEnd.Add(hud, &InGameUI::ShowUI);
    screen.EventProntHideGameplay.Add(controller, &GameplayController::HideGameplayElements);
    screen.EventProceedPressed.Add(controller, &GameplayController::Finish);
    screen.EventProceedPressed.Add(hud, &InGameUI::LoadNextLevel);
    screen.EventRestartPressed.Add(controller, &GameplayController::Finish);
    screen.EventRestartPressed.Add(hud, &InGameUI::OnResetPressed);
    // Going home is left to the HUD alone; the controller's Finish is not subscribed here.
    screen.EventHomePressed.Add(hud, &InGameUI::OnEndLevelHomePressed);
}

} // namespace

void BuildResultScreens(Object& gameScreen, Camera& camera) {
    auto& story = BuildStoryScreen(Kit::CameraCanvas(gameScreen, "Story Results", camera, Theme::RESULT).Inactive());
    auto& infinite =
        BuildInfiniteResults(Kit::CameraCanvas(gameScreen, "Infinite Results", camera, Theme::RESULT).Inactive());

    EndLevelAnimation& transition = BuildTransition(camera.Owner());
    transition.EndLevelViewController = story;
    transition.InfiniteEndLevelViewController = infinite;

    // Search::All also finds objects that are switched off, so neither has to be showing yet.
    auto* hud = gameScreen.GetInChildren<InGameUI>(Search::All);
    auto* controller = gameScreen.GetInChildren<GameplayController>(Search::All);
    Connect(story, hud, controller);
    Connect(infinite, hud, controller);
}
