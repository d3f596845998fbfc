/*
 * Builds one story's card as a page of layers: a backing, the picture with its lit windows, the
 * fireflies, the lock and the words. BuildStoryBoard makes them in that order and hands them to
 * the StoryBoard component. The picture, the lock and the words have animators of their own, whose
 * states wait for cues such as SHOW, LOCKED and COMPLETED. The finale and the unlocking run in
 * several of these animators side by side and keep in step only through shared time constants.
 */
#include "framework/ui/kit.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/scenery_colors.h"
#include "gameplay/scenery/still_scenery.h"
#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/story_board.h"
#include "menus/selector/story_looks.h"

using namespace CardKeys;

namespace {

/// The scenery stands this far above the bottom, clear of the bar and the prompt.
constexpr float GROUND_HEIGHT = 430;
/// What hangs above this, such as the moon, is not raised with the land.
constexpr float HIGH_SKY = 1500;
constexpr float WINDOW_FADE = 0.25f;
/// The share of the windows that burn while a story is under way.
constexpr float SOME_WINDOWS = 0.45f;

constexpr Color PARCHMENT = Color::Hex(0xFFE2BE);
constexpr float WORDS_WIDTH = 920;
// From the top of the screen.
constexpr float CAPTION_Y = -390;
constexpr float TITLE_Y = -505;
constexpr float STAGE_Y = -630;
constexpr float ENDING_Y = -830;
constexpr Vec2 PROMPT_SIZE{380, 116};
constexpr float PROMPT_Y = 335;
constexpr float LOCK_SIZE = 200;

// The moments of the two ceremonies, in seconds.
constexpr float FINALE_SOUND = 0.4f;
constexpr float FINALE_WORDS = 0.9f;
constexpr float FINALE_TIME = 3;
constexpr float ENDING_WRITE_TIME = 2;
// The disc, the windows and the unlocking sound all turn on this moment, counted from the start of
// their own clips.
constexpr float LOCK_BREAKS = 0.9f;
constexpr float UNLOCK_TIME = 1.8f;

// Makes the share of lit windows something that a clip can animate. The getter gives the last
// share set, 0 at first; the setter also passes it to the scenery, which is captured by reference
// and must outlive the property.
Property<float> LitWindows(StillScenery& scenery) {
    const auto share = std::make_shared<float>(0);
    return {&scenery, [share] { return *share; },
            [share, &scenery](float next) {
                *share = next;
                scenery.LightWindows(next, WINDOW_FADE);
            }};
}

// The view is lifted by GROUND_HEIGHT and a plain band of land fills the gap beneath. The mood is
// dereferenced at once, so the look must name a location and a mood that GetMood can find.
StoryBoardSplashArt& BuildSplashArt(Object& card, const StoryLook& look) {
    Object& root = card.Child("Splash Art", Place::Fill());
    const Mood& mood = *MoodController::GetMood(look.Location, look.Mood);
    StillScenery& scenery =
        BuildStillScenery(root.Child("View", Place::Fill({.Bottom = GROUND_HEIGHT})), look.Arrangements, mood);
    // The view's raised bottom edge lifts its pieces by 430, and this takes the lift off the high
    // ones. A piece at 1600 goes to 1170 in the view, which is again 1600 above the card's bottom;
    // one at exactly 1500 stays raised.
    for (Object* piece : scenery.Owner().Children()) {
        if (piece->AnchoredPosition().y > HIGH_SKY) {
            piece->SetAnchoredPosition(piece->AnchoredPosition() - Vec2(0, GROUND_HEIGHT));
        }
    }
    Kit::Picture(root, "Ground", Place::Band(Anchor::BOTTOM, 0, GROUND_HEIGHT + Theme::OUTLINE), {},
                 SceneryColors::Of(mood).Land);

    auto& art = root.Add<StoryBoardSplashArt>();
    art.Animator = root.Add<Animator>();
    Animator& animator = *art.Animator;
    const Property<float> lit = LitWindows(scenery);
    animator.AddState("Dark", Clip().Hold(lit, 0)).When({If(SHOW), If(LOCKED)});
    animator.AddState("Lit", Clip(UNLOCK_TIME).To(lit, 1)).When({If(SHOW), If(COMPLETED)});
    // SHOW alone also holds for a locked or a completed card, so this state must stay behind the
    // two narrower ones.
    animator.AddState("Waking", Clip(UNLOCK_TIME).To(lit, SOME_WINDOWS)).When({If(SHOW)});
    animator.AddState("Finale", Clip(FINALE_TIME).FromTo(lit, 0, 1, Ease::InOutSine)).When({If(COMPLETED_ANIMATION)});
    // Dark until the lock breaks at 0.9 s, then up to 0.45 at 3 s. The lock and the words wait for
    // a different cue, so the moments agree only if both cues come together.
    animator.AddState("Unlock", Clip(FINALE_TIME).Keyed(lit, {{0, 0}, {LOCK_BREAKS, 0}, {FINALE_TIME, SOME_WINDOWS}}))
        .When({If(ART_UNLOCKED_ANIMATION)});
    return art;
}

StoryBoardElements& BuildElements(Object& card) {
    Object& root = card.Child("Elements", Place::Band(Anchor::BOTTOM, GROUND_HEIGHT, 600));
    root.Add<ParticleSystem>({.StartColor = Theme::FIREFLY.WithAlpha(0.7f),
                              .Rate = 2,
                              .Lifetime = {4, 7},
                              .Size = {14, 26},
                              .Speed = {4, 16},
                              .Wander = 30,
                              .Prewarm = true});
    return root.Add<StoryBoardElements>();
}

// The root's opacity fades the veil and the disc together, but only the disc is scaled; the edge
// and the icon are its children and follow its size.
Animator& BuildLock(Object& card, const LevelSelectorColorController& paint) {
    Object& root = card.Child("Lock", Place::Fill());
    Kit::Picture(root, "Veil", Place::Fill(), {}, Color::WHITE.WithAlpha(0.6f)).Material = paint.StoryBoardOverlay;
    Image& disc = Kit::Picture(root, "Disc", Place::Centred(Vec2(LOCK_SIZE)), Sprite::Circle());
    disc.Material = paint.StoryBoardInverseMask;
    Object& lock = disc.Owner();
    Kit::Picture(lock, "Edge", Place::Fill(), Sprite::Circle(Theme::OUTLINE), Theme::GLASS_EDGE);
    Kit::Picture(lock, "Icon", Place::Centred(Vec2(LOCK_SIZE / 2)), "icons/lock", Theme::INK);

    Animator& animator = root.Add<Animator>();
    animator.AddState("Open", Clip().Hold(Prop::Opacity(root), 0)).When({IfNot(LOCKED)});
    // The scale is set back to 1 because Unlock leaves the disc at 1.6.
    animator.AddState("Locked", Clip().Hold(Prop::Opacity(root), 1).Hold(Prop::Scale(lock), 1)).When({If(LOCKED)});
    // The disc draws in to 0.85 by 0.9 s at full opacity, then swells to 1.6 while everything
    // under the root fades out by 1.8 s.
    animator
        .AddState("Unlock",
                  Clip(UNLOCK_TIME)
                      .Keyed(Prop::Opacity(root), {{0, 1}, {LOCK_BREAKS, 1}, {UNLOCK_TIME, 0}})
                      .Keyed(Prop::Scale(lock), {{0, 1}, {LOCK_BREAKS, 0.85f}, {UNLOCK_TIME, 1.6f, Ease::OutCubic}}))
        .When({If(UNLOCKED_ANIMATION)});
    return animator;
}

/// It only looks like a button: a tap anywhere on the card does the same.
Object& BuildPrompt(Object& parent, const LevelSelectorColorController& paint) {
    Object& pill = Kit::Picture(parent, "Play Story", Place::At(Anchor::BOTTOM, {0, PROMPT_Y}, PROMPT_SIZE),
                                Sprite::Rounded(PROMPT_SIZE.y / 2), Theme::LAMP)
                       .Owner();
    Kit::LocalizedLabel(pill, "Label", Place::Fill(Margins::Sides(Theme::MARGIN, 0)), "STORY_PLAY", Theme::LABEL,
                        Color::WHITE)
        .Plain()
        .Material = paint.FontAsset;
    return pill;
}

// The stage text and the completed label share one line of the card, so `showing` is given
// opposite values for them: 1, 0 or 0, 1. The stage is set at once and the rest fade. Animator,
// StageText and EndingText must be set before this is called.
void AnimateText(StoryBoardText& text, Object& done, Object& prompt) {
    Object& ending = text.EndingText->Owner();
    const auto showing = [&](float stage, float completed, float playable) {
        return Clip(Stock::SLOW)
            .Hold(Prop::Opacity(text.StageText->Owner()), stage)
            .To(Prop::Opacity(done), completed)
            .To(Prop::Opacity(ending), completed)
            .To(Prop::Opacity(prompt), playable);
    };
    Animator& animator = *text.Animator;
    animator.AddState(
        "Away", Clip().Hold(Prop::Opacity(done), 0).Hold(Prop::Opacity(ending), 0).Hold(Prop::Opacity(prompt), 0));
    animator.AddState("Locked", showing(1, 0, 0)).When({If(SHOW), If(LOCKED)});
    // Writing gets 1 directly, where the finale calls WriteEndText. The lambda refers to the
    // component, not to a local, so it may run after this function returns.
    animator
        .AddState("Completed", showing(0, 1, 1).At(Stock::QUICK, Bind(&text, [&text] { text.EndingText->Writing(1); })))
        .When({If(SHOW), If(COMPLETED)});
    animator.AddState("Under Way", showing(1, 0, 1)).When({If(SHOW)});
    // The `showing` clip waits until 0.9 s, so the stage text is hidden and the prompt starts to
    // fade separately; without that both would stay up until the words begin.
    animator
        .AddState("Finale", Clip()
                                .Hold(Prop::Opacity(text.StageText->Owner()), 0)
                                .With(showing(0, 1, 0), FINALE_WORDS)
                                .With(Clip(Stock::SLOW).To(Prop::Opacity(prompt), 0))
                                .At(FINALE_SOUND, Bind(&text, &StoryBoardText::CompletedSound))
                                .At(FINALE_WORDS, Bind(&text, &StoryBoardText::WriteEndText)))
        .When({If(COMPLETED_ANIMATION)});
    // The prompt comes in only from 1.8 s, once the lock has faded; the sound falls at 0.9 s, as
    // the disc starts to swell.
    animator
        .AddState("Unlock", Clip()
                                .Hold(Prop::Opacity(text.StageText->Owner()), 1)
                                .With(showing(1, 0, 1), UNLOCK_TIME)
                                .At(LOCK_BREAKS, Bind(&text, &StoryBoardText::UnlockedSound)))
        .When({If(UNLOCKED_ANIMATION)});
}

StoryBoardText& BuildText(Object& card, const StoryLook& look, const LevelSelectorColorController& paint) {
    Object& root = card.Child("Text", Place::Fill());
    Object& column = root.Child("Words", Place::Fill()).With<StoryBoardTextScroll>();
    const auto line = [](float y, float height) { return Place::At(Anchor::TOP, {0, y}, {WORDS_WIDTH, height}); };
    const auto code = [&](std::string_view part) { return fmt::format("STORY_{0}_{1}", look.Pack, part); };
    TextStyle title = Theme::DISPLAY;
    title.Size = 112;
    Kit::LocalizedLabel(column, "Caption", line(CAPTION_Y, 60), code("CAPTION"), Theme::CAPTION, PARCHMENT);
    Kit::LocalizedLabel(column, "StoryTitle", line(TITLE_Y, 160), code("TITLE"), title);

    auto& text = root.Add<StoryBoardText>();
    text.Animator = root.Add<Animator>();
    text.StageText = Kit::WordsLabel(column, "Stage Text", line(STAGE_Y, 70), Theme::BODY, PARCHMENT);
    text.EndingText = Kit::LocalizedLabel(column, "Ending", line(ENDING_Y, 220), code("ENDING"), Theme::BODY)
                          .Owner()
                          .Add<WrittableText>();
    text.EndingText->WriteTime = ENDING_WRITE_TIME;
    Text& done =
        Kit::Label(column, "Completed", line(STAGE_Y, 70), StoryBoardText::COMPLETED_TEXT, Theme::CAPTION, Theme::LAMP);
    // Comes last because it dereferences the three members set above.
    AnimateText(text, done.Owner(), BuildPrompt(root, paint));
    return text;
}

} // namespace

StoryBoard& BuildStoryBoard(Object& parent, const StoryLook& look, const LevelSelectorColorController& paint) {
    Animator& animator = BuildPage(parent, fmt::format("Story Board {0}", look.Pack));
    Object& root = animator.Owner();
    Kit::Picture(root, "Backing", Place::Fill(), {}).Material = paint.StoryBoardMask;
    auto& card = root.Add<StoryBoard>();
    card.Animator = animator;
    // The order of these calls is the order of the layers: the veil lies over the picture and the
    // fireflies but under the words.
    card.StoryBoardSplashArt = BuildSplashArt(root, look);
    card.StoryBoardElements = BuildElements(root);
    card.LockedOverlay = BuildLock(root, paint);
    card.StoryBoardText = BuildText(root, look, paint);
    for (const std::string_view cue : {SHOW, FROM_ROAD_MAP}) {
        AddPageEntrances(animator, If(cue), Bind(&card, &StoryBoard::Shown));
    }
    for (const std::string_view cue : {HIDE, TO_ROAD_MAP}) {
        AddPageExits(animator, If(cue), Bind(&card, &StoryBoard::Hidden));
    }
    return card;
}
