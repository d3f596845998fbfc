/*
 * Builds the objects that draw the line, its head and a terminal's connector. Tinted gives a
 * graphic its tag and its first colour, and ColoredGraphic repaints it from that tag when a mood
 * arrives. BuildLine hands its controller templates for the three kinds of segment, which are
 * instantiated as the line grows, while the trail is built at once. BuildLineHead builds a hidden
 * head and ties its animation to the bools that LinePoint sets.
 */
#include "gameplay/line/line_looks.h"

#include "framework/ui/theme.h"
#include "gameplay/audio/audio_builders.h"
#include "gameplay/audio/line_point_sound.h"
#include "gameplay/line/connection_line_trail.h"
#include "gameplay/line/fade_line.h"
#include "gameplay/line/htc_connector.h"
#include "gameplay/line/line_controller.h"
#include "gameplay/line/line_point.h"

namespace {

/// A lamplight or a cream, and what stands in for it until there is a mood.
struct Tint {
    std::string_view Tag;
    // Its alpha does not matter to Tinted, which puts its own in place.
    Color Fallback;
};
constexpr Tint WARM{ColorTags::LIGHTS_ON_DARK, Theme::LAMP};
constexpr Tint BRIGHT{ColorTags::ELEMENTS_ENERGIZED, Theme::LAMP_CORE};

constexpr float GLOW_WIDTH = 96;
constexpr float GLOW_ALPHA = 0.42f;
constexpr float BODY_WIDTH = 17;
constexpr float CORE_WIDTH = 6.5f;
/// Dots and dashes have gaps for the glow to show through, so theirs is fainter.
constexpr float BROKEN_GLOW_ALPHA = 0.2f;
constexpr float DOT_WIDTH = 13;
constexpr float DOT_PITCH = 1.6f;
constexpr float DASH_WIDTH = 11;
constexpr float DASH_PITCH = 3.6f;

constexpr float FADE_ALPHA = 0.55f;
constexpr float FADE_TIME = 0.7f;
constexpr float FADE_TIME_PER_POINT = 0.045f;

constexpr float TRAIL_WIDTH = 80;
constexpr float TRAIL_LENGTH = 400;
constexpr float TRAIL_ALPHA = 0.22f;
/// In world units, since the wake stays behind in the world.
constexpr float WAKE_WIDTH = 0.24f;

// One above the order that BuildHTCConnector gives its canvas, so the head is drawn over a plug.
constexpr int HEAD_ORDER = MaskLine::SORTING_ORDER + 1;
constexpr Vec2 BEAD_SIZE{42, 42};
constexpr Vec2 RING_SIZE{104, 104};
constexpr float RING_OUTLINE = 3;
constexpr float HALO_RADIUS = 150;
constexpr float GRAB_TIME = 0.22f;
constexpr float BECKON_TIME = 2.2f;
constexpr float SPARK_RATE = 26;

constexpr Vec2 PLUG_SIZE{24, 24};
constexpr float PLUG_CORNER = 4;
constexpr float PLUG_GLOW_RADIUS = 70;

/// Tints any graphic with the colour of its object's tag, and leaves its alpha and its gradient to others.
class ColoredGraphic : public MoodFollower {
    void Paint(const Mood& mood) override {
        Color& color = Owner().Get<Graphic>()->Color;
        // A mood without the tag leaves the colour as it is. The alpha is the graphic's present
        // one, so a repaint does not disturb an animation: a ring faded to 0.3 stays at 0.3.
        color = mood.Color(Owner().Tag).value_or(color).WithAlpha(color.a);
    }
};

// Any colour in `setup` is overwritten, so transparency must come through `alpha`. It outlasts
// repaints, since Paint keeps it.
template <class T>
T& Tinted(Object& object, const Tint& tint, typename T::Setup setup, float alpha = 1) {
    T& graphic = object.Tagged(tint.Tag).With<ColoredGraphic>().template Add<T>(setup);
    graphic.Color = tint.Fallback.WithAlpha(alpha);
    return graphic;
}

LineRenderer& BoardStroke(Object& object, const Tint& tint, Stroke::Setup setup, float alpha = 1) {
    // Changes the local copy, so the stroke is never in world space, whatever the caller passed.
    setup.WorldSpace = false;
    LineRenderer& stroke = Tinted<LineRenderer>(object, tint, setup, alpha);
    stroke.Points.resize(1);
    return stroke;
}

// The glow is WARM for each kind of segment, and only its alpha varies; the body is the caller's.
// No core is set here, so dotted and dashed segments have none.
ConnectionLine& BuildSegment(Object& root, float glow, const Tint& tint, const Stroke::Setup& body) {
    ConnectionLine& line = root.Add<ConnectionLine>();
    line.m_MaskLineRenderer = BoardStroke(root.Child("Glow"), WARM, {.Width = GLOW_WIDTH, .Softness = 1}, glow);
    line.m_LineRenderer = BoardStroke(root.Child("Body"), tint, body);
    return line;
}

// Three nested strokes, 96, 17 and 6.5 wide, added from the widest to the narrowest.
ConnectionLine& BuildNormalLine(Object& root) {
    ConnectionLine& line = BuildSegment(root, GLOW_ALPHA, WARM, {.Width = BODY_WIDTH});
    line.m_CoreLineRenderer = BoardStroke(root.Child("Core"), BRIGHT, {.Width = CORE_WIDTH});
    return line;
}

ConnectionLine& BuildDottedLine(Object& root) {
    return BuildSegment(root, BROKEN_GLOW_ALPHA, BRIGHT,
                        {.Width = DOT_WIDTH, .Pattern = LinePattern::Dotted, .PatternPitch = DOT_PITCH});
}

ConnectionLine& BuildDashedLine(Object& root) {
    return BuildSegment(root, BROKEN_GLOW_ALPHA, WARM,
                        {.Width = DASH_WIDTH, .Pattern = LinePattern::Dashed, .PatternPitch = DASH_PITCH});
}

// Has neither a tag nor a ColoredGraphic, unlike the strokes above, so it starts out white at an
// alpha of 0.55 whatever the mood.
FadeLine& BuildFadeLine(Object& root) {
    return root.With<LineRenderer>({.Color = Color::WHITE.WithAlpha(FADE_ALPHA), .WorldSpace = false}).Add<FadeLine>();
}

FadeLineController& BuildFadeLines(Object& root) {
    FadeLineController& controller = root.Add<FadeLineController>();
    controller.LineParent = root;
    controller.FadeLinePrefab = {"FadeLine", BuildFadeLine};
    controller.FadeTime = FADE_TIME;
    controller.MoveTime = FADE_TIME_PER_POINT;
    return controller;
}

ConnectionLineTrail& BuildTrail(Object& root) {
    // The stroke sits on the root itself, not on a child, so the MaskLine below can name the root
    // as the object it masks.
    LineRenderer& stroke =
        BoardStroke(root, WARM, {.Width = TRAIL_WIDTH, .Softness = 1, .Additive = true}, TRAIL_ALPHA);
    stroke.WidthCurve = {{1, 0}, {1, 1, Ease::OutSine}};
    root.Add<MaskLine>().MaskedObjects = {root};

    ConnectionLineTrail& trail = root.Add<ConnectionLineTrail>();
    trail.m_LineRenderer = stroke;
    trail.TrailBaseLength = TRAIL_LENGTH;
    return trail;
}

// Does not play by itself: the head's Held state starts it and the resting states stop it. World
// space leaves the shed sparks behind as the head moves on.
ParticleSystem& BuildSparks(Object& root) {
    return Tinted<ParticleSystem>(root, BRIGHT,
                                  {.Rate = SPARK_RATE,
                                   .Lifetime = {0.35f, 0.8f},
                                   .Size = {14, 30},
                                   .Speed = {40, 130},
                                   .Gravity = {0, 70},
                                   .Drag = 0.85f,
                                   .SizeOverLifetime = {{0, 1}, {1, 0.3f}},
                                   .WorldSpace = true,
                                   .PlayOnEnable = false});
}

/// At rest the head sends out a slow ring, to say where to take hold. Held, it swells and sheds sparks.
void AnimateHead(Animator& animator, Object& bead, Image& ring, Light& halo, ParticleSystem& sparks) {
    // Held, Seated and Loose share this shape, so each gives a target for all four properties and
    // inherits none from the state before. The lambda captures references and must not outlive
    // this function.
    const auto pose = [&](float beadScale, float ringScale, float ringAlpha, float light) {
        return Clip(GRAB_TIME)
            .To(Prop::Scale(bead), beadScale, Ease::OutBack)
            .To(Prop::Scale(ring.Owner()), ringScale, Ease::OutBack)
            .To(Prop::Alpha(ring), ringAlpha)
            .To(Prop::Field(halo, &Light::Intensity), light);
    };
    // Both resting states use it, since either can follow Held.
    const Action stopSparks = Bind(&sparks, &ParticleSystem::Stop);
    // The ring grows from 0.4 to 1.35 while its alpha climbs to 0.55 at 0.2 s and returns to 0 at
    // 2.2 * 0.7 = 1.54 s. For the last 0.66 s it is invisible, which makes a pause and hides the
    // jump back to 0.4 when the clip loops.
    const Clip beckon = Clip(BECKON_TIME)
                            .FromTo(Prop::Scale(ring.Owner()), 0.4f, 1.35f, Ease::OutCubic)
                            .Keyed(Prop::Alpha(ring), {{0, 0}, {0.2f, 0.55f}, {BECKON_TIME * 0.7f, 0}})
                            .Looped();

    // Holds bead and halo at zero, from where a pose can swell them.
    animator.AddState("Unlit", Clip().Hold(Prop::Scale(bead), 0).Hold(Prop::Field(halo, &Light::Intensity), 0));
    // The conditions of Seated and Loose do not look at TOUCHING, so one of them is also met while
    // the player holds the line. Held is listed before both.
    animator.AddState("Held", pose(1.2f, 1, 0.5f, 0.42f).At(0, Bind(&sparks, &ParticleSystem::Play)))
        .When({If(LinePoint::TOUCHING)});
    // In an objective, it makes way for the cell's sign.
    animator.AddState("Seated", pose(0.5f, 0.4f, 0, 0.2f).At(0, stopSparks))
        .When({If(LinePoint::ACTIVE)})
        .Then("Beckon");
    // ACTIVE picks one of the two resting states. Each leaves the ring at scale 0.4 and alpha 0,
    // just where Beckon starts, so the ring does not jump between them.
    animator.AddState("Loose", pose(1, 0.4f, 0, 0.3f).At(0, stopSparks))
        .When({IfNot(LinePoint::ACTIVE)})
        .Then("Beckon");
    animator.AddState("Beckon", beckon);
}

} // namespace

LineController& BuildLine(Object& board) {
    Object& root = board.Child("Line");
    LineController& controller = root.Add<LineController>();
    controller.FadeLineController = BuildFadeLines(root.Child("Fade Lines"));
    // CreateCurrentLine puts new segments under this child, apart from the trail and the fade
    // lines.
    controller.LineParent = root.Child("Segments");
    controller.ConnectionLineTrail = BuildTrail(root.Child("Trail"));
    // CreateCurrentLine picks among these three by LineType.
    controller.NormalLine = {"NormalLine", BuildNormalLine};
    controller.DottedLine = {"DottedLine", BuildDottedLine};
    controller.DashedLine = {"DashedLine", BuildDashedLine};
    root.Add<HTCConnectorController>();
    return controller;
}

void BuildLineHead(Object& board) {
    Object& layer = board.Child("Line Head").With<Canvas>({.SortingOrder = HEAD_ORDER, .OverrideSorting = true});
    Object& root = layer.Child("Head").Inactive();
    LinePoint& head = root.Add<LinePoint>();
    head.LinePointSound = BuildLinePointSound(root);

    TrailRenderer& wake =
        Tinted<TrailRenderer>(root.Child("Wake"), WARM, {.Width = WAKE_WIDTH, .Softness = 0.7f, .Additive = true});
    wake.WidthCurve = {{0, 1}, {1, 0}};
    // Emission begins in ForceMoveToPoint and ends in OnEndTween.
    wake.Emitting = false;
    // Must be set here: the wake is on a child, and LinePoint::Awake looks only at the head's own
    // object.
    head.LinePointTrail = wake;

    Light& halo = Tinted<Light>(root.Child("Halo"), WARM, {.Intensity = 0, .OuterRadius = HALO_RADIUS});
    ParticleSystem& sparks = BuildSparks(root.Child("Sparks", Place::Centred(BEAD_SIZE / 2.0f)));
    // Starts at alpha 0, which repaints keep, until a state of the animator raises it.
    Image& ring = root.Child("Ring", Place::Centred(RING_SIZE))
                      .Tagged(BRIGHT.Tag)
                      .Add<Image>({.Sprite = Sprite::Circle(RING_OUTLINE), .Color = BRIGHT.Fallback.WithAlpha(0)});
    Object& bead = root.Child("Bead", Place::Centred(BEAD_SIZE))
                       .Tagged(BRIGHT.Tag)
                       .With<Image>({.Sprite = Sprite::Circle(), .Color = BRIGHT.Fallback});
    // Goes on the head's own object, where LinePoint::Awake looks for an animator.
    AnimateHead(root.Add<Animator>(), bead, ring, halo, sparks);

    // The controller sits on the layer and not on the head, because it has to work while the head
    // is hidden: it is what shows the head again.
    layer.Add<LinePointController>().CurrentLinePoint = head;
}

void BuildHTCConnector(Object& terminal) {
    Object& root = terminal.Child("HTC Connector").With<HTCConnector>();
    root.With<Canvas>({.SortingOrder = MaskLine::SORTING_ORDER, .OverrideSorting = true});
    // Glow and diamond are both children of the plug, so its scale alone shows or hides them
    // together. It starts at 0, as in the Off state.
    Object& plug = root.Child("Plug").Scaled(0);
    Tinted<Light>(plug.Child("Glow"), WARM, {.Intensity = 0.4f, .OuterRadius = PLUG_GLOW_RADIUS});
    // A rounded square of 24 stands on its corner when turned by 45 degrees, and is then a little
    // under 34 across.
    Tinted<Image>(plug.Child("Diamond", Place::Centred(PLUG_SIZE)).Turned(45), BRIGHT,
                  {.Sprite = Sprite::Rounded(PLUG_CORNER)});

    Animator& animator = root.Add<Animator>();
    // The two conditions are opposites, so exactly one state fits at a time. Only On uses OutBack,
    // whose overshoot would take the scale below 0 here.
    animator.AddState("Off", Clip(Stock::QUICK).To(Prop::Scale(plug), 0)).When({IfNot(HTCConnector::ENERGIZED)});
    animator.AddState("On", Clip(Stock::QUICK).To(Prop::Scale(plug), 1, Ease::OutBack))
        .When({If(HTCConnector::ENERGIZED)});
}
