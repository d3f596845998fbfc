/*
 * Builds the infinite tab in one pass and hands its pieces to the InfiniteScreen component, which
 * later fills in the number, the event and the time. The tab holds two halves at the same places,
 * one with the play button and one with a lock, and the screen shows one of them. The screen is
 * also given to the two controllers found under the tab's root, so that these need not search for
 * it. The scenery and the tinted words share one location and mood, so they match.
 */
#include "menus/infinite/infinite_builder.h"

#include "framework/ui/controls.h"
#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/still_scenery.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/infinite/infinite_screen_color_controller.h"
#include "story/live_events/whispers_count_button.h"

namespace {

constexpr float SIDE = 120;
// Places are measured from the top of the tab, and a lower value lies further down: the disc at
// -1000 is above the event at -1440.
constexpr float HEADING_Y = -360;
constexpr float HEADING_HEIGHT = 60;
constexpr float TITLE_Y = -430;
constexpr float TITLE_HEIGHT = 170;
constexpr float WORDS_Y = -610;
constexpr float WORDS_HEIGHT = 140;
constexpr Vec2 DISC_OFFSET{0, -1000};
constexpr Vec2 DISC_SIZE{230, 230};
constexpr Vec2 RING_SIZE{290, 290};
constexpr Vec2 GLOW_SIZE{640, 640};
constexpr Vec2 ICON_SIZE{110, 110};
constexpr float LIT_WINDOWS = 0.7f;
constexpr Vec2 EVENT_OFFSET{0, -1440};
constexpr Vec2 EVENT_SIZE{840, 220};
constexpr Vec2 SYNOPSIS_ICON{72, 72};
/// The tab stands in the observatory's aurora, whose quiet text colour its own quiet words come to wear.
constexpr std::string_view SCENERY_LOCATION = "Observatory";
constexpr std::string_view SCENERY_MOOD = "Aurora";

// Shared by the open half and the lock, so that title, words and disc stay in place when one takes
// over from the other.
const Place TITLE_PLACE = Place::Band(Anchor::TOP, TITLE_Y, TITLE_HEIGHT, SIDE);
const Place WORDS_PLACE = Place::Band(Anchor::TOP, WORDS_Y, WORDS_HEIGHT, SIDE);
const Place DISC_PLACE = Place::At(Anchor::TOP, DISC_OFFSET, DISC_SIZE);

void TintFromTheTabsMood(Text& words, Object& tab) {
    auto* colors = tab.Root().GetInChildren<InfiniteScreenColorController>(Search::All);
    if (!colors) {
        return;
    }
    // A material of its own keeps the later colour change to these words. The soft ink is what
    // they wear until the tab is first shown and SetMood starts the change.
    words.Material = Material::Make();
    words.Material->SetColor(Material::FACE_COLOR, Theme::INK_SOFT);
    colors->TextMaterial = words.Material;
    colors->TextKey = ColorTags::STORY_UI;
    colors->OverrideLocation = SCENERY_LOCATION;
    colors->OverrideMood = SCENERY_MOOD;
}

InfiniteLevelButton& BuildPlayButton(Object& parent) {
    Button& button = Kit::BareButton(parent, "Play Infinite", DISC_PLACE);
    Object& halo =
        Kit::Picture(*button.Face, "Glow", Place::Centred(GLOW_SIZE), Sprite::Glow(), Theme::LAMP_GLOW).Owner();
    // A child of the halo, so it goes with the breathing; disc and icon hang on the face and take
    // no part in it.
    Kit::Picture(halo, "Ring", Place::Centred(RING_SIZE), Sprite::Circle(Theme::OUTLINE), Theme::LAMP);
    halo.Add<Animator>().AddState("Breathe", Stock::Breathe(halo));
    Kit::Picture(*button.Face, "Disc", Place::Fill(), Sprite::Circle(), Theme::LAMP);
    Kit::Picture(*button.Face, "Icon", Place::Centred(ICON_SIZE), "icons/play", Theme::INK_ON_LAMP);
    // LevelNumber stays unset, as the title shows the number; Initialize allows for that.
    auto& play = button.Owner().Add<InfiniteLevelButton>();
    button.OnClick.Add(&play, &InfiniteLevelButton::OnClick);
    return play;
}

Object& BuildLock(Object& tab) {
    Object& lock = tab.Child("Locked", Place::Fill());
    Kit::LocalizedLabel(lock, "Title", TITLE_PLACE, "INFINITE_LOCKED", Theme::DISPLAY);
    Kit::LocalizedLabel(lock, "Words", WORDS_PLACE, "INFINITE_LOCKED_WORDS", Theme::BODY, Theme::INK_SOFT);
    Object& disc = Kit::Picture(lock, "Disc", DISC_PLACE, Sprite::Circle(), Theme::GLASS).Owner();
    Kit::Picture(disc, "Edge", Place::Fill(), Sprite::Circle(Theme::OUTLINE), Theme::GLASS_EDGE);
    Kit::Picture(disc, "Icon", Place::Centred(ICON_SIZE), "icons/lock", Theme::INK_SOFT);
    return lock;
}

/// Below the play button, over the calm part of the sky.
void BuildLiveEvent(InfiniteScreen& screen, Object& tab) {
    Object& section = Kit::Panel(tab, "Live Event", Place::At(Anchor::TOP, EVENT_OFFSET, EVENT_SIZE));
    const WhisperCard card = BuildWhisperCard(section);
    screen.LiveEventSection = section;
    screen.WhispersCollectCount = card.Count;
    screen.EventDuration = card.Duration;
    screen.EventProgress = card.Progress;

    // The same place as the event's section. SetLiveEventDescription never shows both: one needs
    // an active event, the other none.
    const Place words = Place::At(Anchor::TOP, EVENT_OFFSET, EVENT_SIZE);
    screen.Synopsis =
        Kit::LocalizedLabel(tab, "Synopsis", words, "INFINITE_EVENT_SYNOPSIS", Theme::BODY, Theme::INK_SOFT);
    // Lifted by half its height, 72 / 2 = 36, from the top edge of the synopsis.
    Kit::Picture(screen.Synopsis->Owner(), "Wisp", Place::At(Anchor::TOP, {0, SYNOPSIS_ICON.y / 2}, SYNOPSIS_ICON),
                 "icons/wisp", Theme::LAMP);
}

} // namespace

void BuildInfiniteScreen(Object& tab) {
    auto& screen = tab.Add<InfiniteScreen>();
    if (auto* controller = tab.Root().GetInChildren<InfiniteScreenController>(Search::All)) {
        controller->_InfiniteScreen = screen;
    }
    if (auto* colors = tab.Root().GetInChildren<InfiniteScreenColorController>(Search::All)) {
        colors->_InfiniteScreen = screen;
    }
    screen.tabType = TabType::Infinite;
    screen.CanvasGroup = tab.Ensure<CanvasGroup>();
    // Without the mood the tab is still built, only with no scenery.
    if (const Mood* mood = MoodController::GetMood(SCENERY_LOCATION, SCENERY_MOOD)) {
        BuildStillScenery(tab, "observatory_crag", *mood).LightWindows(LIT_WINDOWS);
    }
    Kit::LocalizedLabel(tab, "Heading", Place::Band(Anchor::TOP, HEADING_Y, HEADING_HEIGHT, SIDE), "INFINITE_HEADING",
                        Theme::CAPTION, Theme::LAMP);

    Object& open = tab.Child("Open", Place::Fill());
    screen.LevelNumber = Kit::WordsLabel(open, "Title", TITLE_PLACE, Theme::DISPLAY);
    // White, because the colour is to come from the material that the next call puts on it.
    Text& words = Kit::LocalizedLabel(open, "Words", WORDS_PLACE, "INFINITE_WORDS", Theme::BODY, Color::WHITE).Plain();
    TintFromTheTabsMood(words, tab);
    screen.InfiniteLevelButton = BuildPlayButton(open);
    screen.LockedElements = {open};
    screen.LockOverlay = BuildLock(tab);
    BuildLiveEvent(screen, tab);

    screen.Animator = tab.Add<Animator>();
    Stock::ShowHide(
        *screen.Animator, Stock::Fade(tab),
        {.OnShown = Bind(&screen, &InfiniteScreen::OnShown), .OnHidden = Bind(&screen, &InfiniteScreen::OnHidden)});
}
