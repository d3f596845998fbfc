/*
 * Builds the object tree of an interlude and wires it to the component's events. The turn picks a
 * notice, which supplies scenery, mood and text codes; OnProgress then drives the dial and the
 * windows, and OnWatched the final flourish and the reward line. The hit area sits on the canvas
 * and the visible parts under Picture, so fading Picture does not let the pointer through.
 */
#include "framework/ui/controls.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/still_scenery.h"
#include "services/ads/interlude.h"

namespace {

/// Its texts are the strings INTERLUDE_<Code>_NAME and INTERLUDE_<Code>_WORDS.
struct Notice {
    std::string_view Code;
    std::string_view Arrangements;
    // Location and Mood together are the key for MoodController::GetMood. If that gives null, the
    // notice gets a plain sky and its arrangements are not used.
    std::string_view Location;
    std::string_view Mood;
};

constexpr Notice NOTICES[] = {
    {"HERON", "harbour_town", "Harbour", "Dusk"},
    {"MILL", "terraces_mill motes", "Terraces", "Plum"},
    {"FERRY", "harbour_quay", "Harbour", "Blue Hour"},
    {"STARS", "observatory_crag", "Observatory", "Aurora"},
};

constexpr float TEXT_MARGIN = 110;
// Each Y plus its height is the Y of the line above: 540 + 140 is 680, and 680 + 110 is 790.
// Changing a height means moving the lines above it.
constexpr float HEADING_Y = 790;
constexpr float HEADING_HEIGHT = 50;
constexpr float NAME_Y = 680;
constexpr float NAME_HEIGHT = 110;
constexpr float WORDS_Y = 540;
constexpr float WORDS_HEIGHT = 140;
constexpr float HINT_Y = -60;
constexpr float HINT_HEIGHT = 70;

constexpr Vec2 DIAL_OFFSET{0, 220};
constexpr Vec2 DIAL_SIZE{360, 360};
constexpr Vec2 LANTERN_SIZE{220, 220};
constexpr Vec2 SPARK_SIZE{22, 22};
constexpr Vec2 SPARK_GLOW{130, 130};
constexpr float ARC_WIDTH = 8;
constexpr float HALO_RADIUS = 520;
constexpr float HALO_INTENSITY = 0.4f;
constexpr float FIRST_FLAME = 0.3f;
/// The share of the watching over which one window comes up.
constexpr float WINDOW_FADE = 0.1f;

/// A line of light travels once round the lantern, whose flame grows with it.
void BuildDial(Object& picture, Interlude& interlude) {
    Object& dial = picture.Child("Dial", Place::Centred(DIAL_SIZE, DIAL_OFFSET));
    Light& halo = dial.Child("Halo").Add<Light>({.Color = Theme::LAMP, .Intensity = 0, .OuterRadius = HALO_RADIUS});
    // The inset puts the thin track along the middle of the wider arc: an outline of 2 would give
    // (8 - 2) / 2, or 3, on each side.
    Kit::Picture(dial, "Track", Place::Fill(Margins::All((ARC_WIDTH - Theme::OUTLINE) / 2)),
                 Sprite::Circle(Theme::OUTLINE), Theme::GLASS_EDGE);
    Image& arc = dial.Child("Arc", Place::Fill())
                     .Add<Image>({.Sprite = Sprite::Circle(ARC_WIDTH),
                                  .Color = Theme::LAMP,
                                  .Fill = FillMethod::Radial,
                                  .FillAmount = 0});
    Object& hand = dial.Child("Hand", Place::Fill());
    Object& spark = hand.Child("Spark", Place::At(Anchor::TOP, {0, -ARC_WIDTH / 2}));
    Kit::Picture(spark, "Glow", Place::Centred(SPARK_GLOW), Sprite::Glow(), Theme::LAMP);
    Kit::Picture(spark, "Core", Place::Centred(SPARK_SIZE), Sprite::Circle(), Theme::LAMP_CORE);
    Object& flame = Kit::Picture(dial, "Flame", Place::Centred(LANTERN_SIZE), "ui/lantern_flame", Theme::LAMP).Owner();
    Kit::Picture(dial, "Lantern", Place::Centred(LANTERN_SIZE), "ui/lantern", Theme::LAMP_CORE);

    // At a share of 0.5 the arc is half full, the halo at 0.2, the hand at -180 degrees and the
    // flame at 0.65. Arc and hand use the same share, which keeps the spark at the arc's end. The
    // captured names refer to objects in the tree, so they stay valid after this function returns;
    // a plain local captured this way would not.
    interlude.OnProgress.Add(&dial, [&](float share) {
        arc.FillAmount = share;
        halo.Intensity = HALO_INTENSITY * share;
        Prop::Rotation(hand).Set(-360 * share);
        Prop::Scale(flame).Set(std::lerp(FIRST_FLAME, 1.0f, share));
    });
    interlude.OnWatched.Add(&dial, [&] {
        Tween::To(Prop::Scale(spark), 0, Stock::SLOW).SetUnscaled();
        Tween::Punch(Prop::Scale(dial), 0.08f, Stock::SLOW, 1).SetUnscaled();
    });
}

Object& BuildLine(Object& picture, const std::string& code, float y, float height, const TextStyle& style,
                  Color color) {
    return Kit::LocalizedLabel(picture, code, Place::Band(Anchor::CENTRE, y, height, TEXT_MARGIN), code, style, color)
        .Owner();
}

void BuildNotice(Object& picture, const Notice& notice) {
    const std::string code = fmt::format("INTERLUDE_{0}", notice.Code);
    BuildLine(picture, "INTERLUDE_HEADING", HEADING_Y, HEADING_HEIGHT, Theme::CAPTION, Theme::LAMP);
    BuildLine(picture, code + "_NAME", NAME_Y, NAME_HEIGHT, Theme::TITLE, Theme::INK);
    BuildLine(picture, code + "_WORDS", WORDS_Y, WORDS_HEIGHT, Theme::BODY, Theme::INK);
}

void BuildRewardHint(Object& picture, Interlude& interlude) {
    Object& stay = BuildLine(picture, "INTERLUDE_STAY", HINT_Y, HINT_HEIGHT, Theme::BODY, Theme::INK);
    Object& earned = BuildLine(picture, "INTERLUDE_EARNED", HINT_Y, HINT_HEIGHT, Theme::LABEL, Theme::LAMP_CORE);
    Prop::Opacity(earned).Set(0);
    // The two lines share one place, so the second waits as long as the first takes to fade. An
    // interlude closed early does not raise OnWatched and keeps the first line.
    interlude.OnWatched.Add(&picture, [&] {
        Tween::To(Prop::Opacity(stay), 0, Stock::QUICK).SetUnscaled();
        Tween::To(Prop::Opacity(earned), 1, Stock::NORMAL).SetDelay(Stock::QUICK).SetUnscaled();
    });
}

} // namespace

Interlude& BuildInterlude(int turn, bool rewarded) {
    // Wraps round the four notices, so turn 5 gives index 1, the mill. The size is unsigned, so a
    // negative turn is converted first and the index stays in range.
    const Notice& notice = NOTICES[turn % std::size(NOTICES)];
    const Mood* mood = MoodController::GetMood(notice.Location, notice.Mood);
    return Instantiate("Interlude", Scenes::Persistent(), [&](Object& root) -> Interlude& {
        Object& canvas = Kit::OverlayCanvas(root, "Interlude Canvas", Theme::SYSTEM).With<HitArea>();
        auto& interlude = root.Add<Interlude>();
        // The back key and the close button lead to the same Close, which acts on its first call
        // only.
        root.Add<SystemBackHandler>(BackPriority::SYSTEM).OnSystemBack.Add(&interlude, &Interlude::Close);

        Object& picture = canvas.Child("Picture", Place::Fill());
        // Assigned while the tree is being built, because Awake dereferences it.
        interlude.Picture = picture;
        if (mood) {
            StillScenery& scenery = BuildStillScenery(picture, notice.Arrangements, *mood);
            interlude.OnProgress.Add(&scenery, [&scenery](float share) { scenery.LightWindows(share, WINDOW_FADE); });
        } else {
            Kit::Sky(picture);
        }
        BuildNotice(picture, notice);
        BuildDial(picture, interlude);
        if (rewarded) {
            BuildRewardHint(picture, interlude);
        }
        Kit::Dress(Kit::RoundButton(picture, "Close Interlude", Anchor::TOP_RIGHT, -Theme::CORNER_INSET, "icons/close"))
            .Owner()
            .Get<Button>()
            ->OnClick.Add(&interlude, &Interlude::Close);
        return interlude;
    });
}
