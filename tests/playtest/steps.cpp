/*
 * Holds the steps that scenarios are put together from, and the check of a screen's layout. The
 * steps follow the player's way: past the splash and consent, to a board, through the win and its
 * results, and back to the menu. Each waits for the screen it needs before it acts, and a screen
 * that does not come throws through Playtest. Look does the layout check: it takes a picture, then
 * holds each readable text against its box, its own room and the controls near it.
 */
#include "tests/playtest/steps.h"

#include "engine/ui/form_widgets.h"
#include "engine/ui/showing.h"
#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/save/player_save.h"
#include "framework/localization/localization_manager.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/level/level_manager.h"
#include "levelgen/generator/draft.h"
#include "story/collectibles/collectibles_model.h"
#include "story/collectibles/collectibles_screens.h"
#include "tests/player/board_player.h"
#include "tests/player/dialogue_reader.h"

namespace {

/// For a result screen to count up, or a page of the menu to come to rest.
constexpr double LOOK_TIME = 3;
constexpr double STORY_END_TIME = 14;
constexpr std::string_view EVENT_PLAY = "Event Message Screen/Play";

/// On the screen, and not scrolled even partly out of a list's view.
bool IsWhollyInView(const Object& object) {
    const Rect rect = EventSystem::ScreenRect(object);
    if (!Rect{{0, 0}, Screen::Size()}.Contains(rect)) {
        return false;
    }
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        // Each mask on the way up has to hold the whole rectangle, since a list may itself lie in
        // a larger area that clips it.
        if (above->Get<Mask>() && !EventSystem::ScreenRect(*above).Contains(rect)) {
            return false;
        }
    }
    return true;
}

/// The nearest picture behind a text that frames it: its button, card or bubble.
const Image* BoxOf(const Object& text) {
    for (const Object* above = text.Parent(); above; above = above->Parent()) {
        // A picture too faint to see frames nothing for the eye, so the search goes on above it.
        // With none at all, Look leaves out its box check.
        if (const Image* image = above->Get<Image>(); image && Playtest::IsSeen(*image)) {
            return image;
        }
    }
    return nullptr;
}

/// A little larger, for the round ends of a pill and the slack of a glyph's outline.
Rect Grown(Rect rect, float slack = 4) {
    // A negative slack shrinks instead: 10 to 50 becomes 6 to 54 with 4, and 14 to 46 with -4.
    return {rect.Min - Vec2(slack), rect.Max + Vec2(slack)};
}

/// Where an object comes in the drawing: its view, its canvas's order, then its place in the tree.
auto DrawPosition(const Object& object) {
    const std::vector<Camera*> cameras = CamerasInDrawOrder();
    const Showing showing = Showing::Of(object);
    // Overlays come after every camera: with two cameras the views are 0 and 1, and an overlay is
    // 2.
    const auto view = showing.IsOverlay() ? cameras.size()
                                          : std::ranges::find(cameras, EventSystem::CameraOf(object)) - cameras.begin();
    std::vector<int> place;
    for (const Object* step = &object; step; step = step->Parent()) {
        const std::vector<Object*> roots = Scenes::Roots();
        // Filled from the object upwards but read from the root down. A parent at {0, 3} comes
        // before its child at {0, 3, 1}, and both come before the parent's next sibling at {0, 4}.
        // Roots take their index in the scene's list.
        place.insert(place.begin(), step->Parent() ? step->SiblingIndex()
                                                   : static_cast<int>(std::ranges::find(roots, step) - roots.begin()));
    }
    return std::tuple(static_cast<std::ptrdiff_t>(view), showing.Sort, std::move(place));
}

/// A text hidden under a popup's veil or another screen: something drawn later takes the pointer at its middle.
bool IsCovered(const Object& text, const Rect& rendered) {
    const std::vector<RayHit> hits = EventSystem::RaycastAll(rendered.Centre());
    // Three cases leave a text uncovered: nothing is hit, the hit is the text itself or something
    // that holds it, such as its own button, or the hit is drawn earlier and so lies behind it.
    return !hits.empty() && !text.IsWithin(*hits.front().Target) &&
           DrawPosition(*hits.front().Target) > DrawPosition(text);
}

/// What the eye takes for a control: its pictures, which are often smaller than the reach of a finger.
Rect SeenExtent(const Object& control) {
    std::optional<Rect> extent;
    for (const Image* image : control.GetAllInChildren<Image>()) {
        if (Playtest::IsSeen(*image)) {
            const Rect place = EventSystem::ScreenRect(image->Owner());
            // Grows to hold each picture: 0 to 10 and 5 to 20 give 0 to 20. A control without a
            // visible picture falls back to its own rectangle below.
            extent = extent ? Rect{glm::min(extent->Min, place.Min), glm::max(extent->Max, place.Max)} : place;
        }
    }
    return extent.value_or(EventSystem::ScreenRect(control));
}

/// The buttons, sliders and fields in view that a player can use, with where they are. A button as large as the
/// screen, such as "tap anywhere to go on", is a backdrop rather than a control.
std::vector<std::pair<const Object*, Rect>> ControlsInView() {
    constexpr float BACKDROP_SHARE = 0.4f;
    const float screenArea = Screen::Size().x * Screen::Size().y;
    std::vector<std::pair<const Object*, Rect>> controls;
    for (const PointerTarget* target : Scenes::FindAll<PointerTarget>()) {
        const bool isControl = dynamic_cast<const Button*>(target) || dynamic_cast<const Slider*>(target) ||
                               dynamic_cast<const InputField*>(target);
        const Object& object = target->Owner();
        const Rect place = EventSystem::ScreenRect(object);
        // Measured on the full rectangle and not on the pictures, because a backdrop may show
        // little or nothing. On a screen of 1000 by 2000 the limit is 800,000 square pixels.
        const bool backdrop = place.Width() * place.Height() > BACKDROP_SHARE * screenArea;
        if (isControl && !backdrop && target->IsActiveAndEnabled() && target->IsInteractable() &&
            Playtest::CanPress(object)) {
            controls.emplace_back(&object, SeenExtent(object));
        }
    }
    return controls;
}

/// A text's rectangle on the screen as its letters stand.
Rect RenderedOnScreen(const Text& text) {
    const Object& object = text.Owner();
    const Rect world = object.LocalToWorld().Bounds(text.RenderedBounds(true));
    return {EventSystem::WorldToScreen(object, world.Min), EventSystem::WorldToScreen(object, world.Max)};
}

} // namespace

std::string NameOf(const LevelID& level) {
    return fmt::format("{0}-{1}", level.Pack, level.Number);
}

// Writes a save in which the packages "t" and "0" are unlocked and won throughout. It reads the
// game's package data and writes to its preferences, so it belongs in the `prepare` of
// Playtest::Start, before the game loads its save.
void StoreFirstStoryWon(int infiniteLevelsWon, bool inInfinite,
                        const std::function<void(Orvane::Save::CloudSaveData&)>& adjust) {
    constexpr int STARS = Orvane::LevelGenerator::Draft::STARS;
    Orvane::Save::CloudSaveData save;
    for (const char* id : {"t", "0"}) {
        auto& pack = save.LevelPackagesSave.GetPack(id);
        pack.IsUnlocked = true;
        for (const GameplayData& story : PersistentData::PackagesData()->Package(id)->Levels) {
            pack.GetLevel(story.LevelNumber).IsCompleted = true;
        }
    }
    save.IsPlayingExpedition = inInfinite;
    // Infinite levels count from 0, so 3 stores levels 0, 1 and 2 as won, each with STARS stars.
    for (int won = 0; won < infiniteLevelsWon; ++won) {
        save.InfiniteSaveData.InfiniteLevelSaveData.push_back({won, STARS, true});
    }
    // Comes last, so that a scenario can overrule anything set above.
    if (adjust) {
        adjust(save);
    }
    PlayerPrefsService(PlayerSave::CLOUD_KEY).SetSave(PlayerSave::GetEncryptedString(&save));
}

void ReachConsent(Playtest& test) {
    // The splash is checked at one moment rather than waited for: the name has to be up 0.8 s into
    // the run.
    test->Wait(0.8);
    test.Expect(Playtest::Shows("Orvane"), "the game's name on the splash");
    test.Shot("splash");
    test.WaitFor("the consent screen", [] { return Playtest::FindPressable("Play"); });
    test.Shot("consent");
}

// For the first start in a data folder. Later starts there go to the main scene without it.
void PassConsent(Playtest& test) {
    ReachConsent(test);
    test.TapOn("Play");
    test.WaitFor("the main scene", [] { return Scenes::IsLoaded("MainScene"); });
}

void PassEventIntroduction(Playtest& test, const LevelID& level) {
    // The message may or may not come up, so either outcome ends the wait. The level manager may
    // not exist yet, which counts as not there. When the level comes straight up, there is nothing
    // to read and the step is over.
    test.WaitFor("level " + NameOf(level) + " or the live event's message", [&] {
        const LevelManager* levels = LevelManager::Existing();
        return (levels && levels->CurrentLevelIDT == level) || Playtest::FindPressable(EVENT_PLAY);
    });
    if (Playtest::FindPressable(EVENT_PLAY)) {
        Look(test, "event-introduction");
        test.Tally("introductions read");
        test.TapOn(EVENT_PLAY);
    }
}

void ReachBoard(Playtest& test, const LevelID& level) {
    test.WaitFor("level " + NameOf(level), [&] {
        const LevelManager* levels = LevelManager::Existing();
        // The level's number alone is not enough, as the splash could still be loaded over it.
        return levels && levels->CurrentLevelIDT == level && !Scenes::IsLoaded("Splash");
    });
    // Any dialogue has to be read before the wait for the board, and each one read is pictured and
    // tallied by the callback.
    ReadDialogue(test.Game(), [&] {
        test.Shot("dialogue-" + NameOf(level));
        test.Tally("dialogues read");
    });
    BoardPlayer(test.Game()).WaitForBoard();
}

void Win(Playtest& test, const LevelID& level) {
    ReachBoard(test, level);
    test.Shot("level-" + NameOf(level));
    BoardPlayer(test.Game()).Solve();
    test.Tally("levels won");
    // Checked after each win, so that an error is reported at the level that caused it and not
    // when the game closes.
    test.CheckLog();
}

// Gives how many pieces were really revealed, and 0 when the screen is not there, so a caller can
// also use it to ask whether there was anything to do.
int RevealPieces(Playtest& test) {
    using namespace Orvane::Collectibles;
    const CollectiblesModel& model = *CollectiblesModel::Instance();
    const Ref<PolaroidsScreen> screen = Scenes::Find<PolaroidsScreen>();
    int revealed = 0;
    for (int p = 0; screen && p < std::ssize(screen->Polaroids); ++p) {
        for (int e = model.NumberOfElements(p) - 1; e >= 0; --e) {
            const Object& piece = screen->Polaroids[p]->PolaroidElements[e]->Owner();
            if (model.IsUnlocked(p, e) && !model.IsRevealed(p, e) && Playtest::CanPress(piece)) {
                test->Tap(piece);
                // Adds 1 only if the model has the piece as revealed after the tap; a tap without
                // effect adds 0.
                revealed += model.IsRevealed(p, e);
            }
        }
    }
    return revealed;
}

void GoBack(Playtest& test) {
    test->Back();
    test->Wait(LOOK_TIME);
}

void Look(Playtest& test, std::string_view picture) {
    test->Wait(LOOK_TIME);
    // Before the checks, so that a layout that fails them has its picture.
    test.Shot(picture);
    const auto controls = ControlsInView();
    for (const Text* text : Scenes::FindAll<Text>()) {
        // A text half scrolled out of a list is passed over, since its cut edge is no fault of the
        // layout.
        if (text->Content.empty() || !Playtest::IsSeen(*text) || !IsWhollyInView(text->Owner())) {
            continue;
        }
        const Object& object = text->Owner();
        const Image* box = BoxOf(object);
        // In world space, like the rectangle of the box it is compared with. The test against
        // controls further down uses screen positions instead.
        const Rect rendered = object.LocalToWorld().Bounds(text->RenderedBounds(true));
        test.Expect(!box || Grown(box->Owner().WorldRect()).Contains(rendered),
                    fmt::format("\"{0}\" ({1}) to stay in its box on {2}", text->Content, object.Path(), picture));
        // Only a text that shrinks or is cut has a room of its own; others are sized by their layout.
        const bool hasRoom = text->Style.AutoSize || text->Style.Overflow != Overflow::Spill;
        test.Expect(!hasRoom || !text->Overflows(),
                    fmt::format("\"{0}\" ({1}) to be shown whole on {2}", text->Content, object.Path(), picture));

        // Drawn in by 4 on each side, so that a near touch is no overlap: a text that ends at 102
        // counts as ending at 98 and keeps off a control that starts at 100.
        const Rect onScreen = Grown(RenderedOnScreen(*text), -4);
        // A covered text is excused only from keeping off the controls, which may belong to the
        // popup above it. Its box and its room were checked already.
        if (IsCovered(object, onScreen)) {
            continue;
        }
        for (const auto& [control, place] : controls) {
            // A button's own label lies within it and may overlap it, and so may a control that
            // sits inside the text's object.
            const bool apart = object.IsWithin(*control) || control->IsWithin(object) || !place.Overlaps(onScreen);
            test.Expect(apart, fmt::format("\"{0}\" ({1}) to keep off {2} on {3}", text->Content, object.Path(),
                                           control->Path(), picture));
        }
    }
}

void PassResults(Playtest& test, const LevelID& level) {
    // A result that brings a new piece offers Reveal, and the others go straight to Proceed.
    test.WaitFor("the results", [] { return Playtest::FindPressable("Proceed") || Playtest::FindPressable("Reveal"); });
    Look(test, "result-" + NameOf(level));
    if (Playtest::FindPressable("Reveal")) {
        test.TapOn("Reveal");
        test->Wait(LOOK_TIME);
        const int pieces = RevealPieces(test);
        test.Expect(pieces > 0, "a piece to reveal");
        test.Tally("pieces revealed", pieces);
        Look(test, "revealed-" + NameOf(level));
        // Returns from the revealed pieces to the results, where Proceed is tapped as for any
        // other level.
        GoBack(test);
    }
    test.TapOn("Proceed");
}

void WatchStoryEnd(Playtest& test, const std::string& pack) {
    Look(test, "finished-" + pack);
    test->Wait(STORY_END_TIME);
    test.Shot("after-" + pack);
    // Only this story's end brings the offer of infinite mode. Its title is looked up by key, so
    // the check follows the game's language, and Cancel clears the popup out of the way of the
    // next step.
    if (pack == InfiniteLevelModel::UNLOCK_STORY) {
        test.Expect(Playtest::Shows(LocalizationManager::GetMessage("POPUP_INFINITE_TITLE")),
                    "infinite mode to be offered");
        test.TapOn("Cancel");
        test->Wait(1);
    }
}

void PlayInfiniteLevel(Playtest& test) {
    test.TapOn("Infinite Tab");
    Look(test, "infinite");
    // Read before the level starts, so that the steps below all wait for the level the player is
    // about to enter.
    const LevelID next{std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number};
    test.TapOn("Play Infinite");
    PassEventIntroduction(test, next);
    Win(test, next);
    // Proceed only shows that the tally is up. The way out is Result Home, so one call plays one
    // level and does not run on into the next.
    test.WaitFor("the star tally", [] { return Playtest::FindPressable("Proceed"); });
    Look(test, "stars");
    test.TapOn("Result Home");
    test->Wait(LOOK_TIME);
}
