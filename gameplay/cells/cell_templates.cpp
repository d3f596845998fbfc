/*
 * Turns an object into a cell of a given type. BuildCell picks the class, AddCell adds it with its
 * state, guide lines and touch target, and a dressing function then gives it pictures and motion.
 * Dressing comes last, since it works on the node and may read its state. All kinds but the plain
 * dot and the disabled cell are dressed through a CellRig that lives only for that call. The order
 * in which a dressing function adds pictures is the order of drawing, from back to front.
 */
#include "gameplay/cells/cell_templates.h"

#include "gameplay/cells/arms.h"
#include "gameplay/cells/cell_rig.h"
#include "gameplay/cells/collectibles.h"
#include "gameplay/cells/grouped_cells.h"
#include "gameplay/cells/plain_cells.h"
#include "gameplay/grid/grid_line.h"
#include "gameplay/line/line_looks.h"

using namespace ColorTags;

namespace {

constexpr int GUIDE_ORDER = -1;
constexpr float GUIDE_ALPHA = 0.42f;
constexpr float DOT_ALPHA = 0.9f;
/// How far a sign lights up while the line is in it and it is not yet satisfied.
constexpr float HALF_LIT = 0.55f;
constexpr float END_SIZE = 102;
constexpr float END_RING = 8;
constexpr float JAR_SIZE = 92;

/// Goes from `from` to `to` and back, for a looped clip.
Clip Sway(Property<float> property, float from, float to, float seconds) {
    // The last key equals the first, so the loop closes without a jump: from -5 to 5 in 3.7 s, the
    // value is 5 after 1.85 s and -5 again at the end.
    return Clip(seconds).Keyed(std::move(property), {{0, from}, {seconds / 2, to}, {seconds, from}});
}

/// Gives the kind's own layer two states, which a bool chooses between.
void Toggle(CellRig& rig, const char* key, Clip off, Clip on, int layer = CellRig::OWN) {
    // The two conditions exclude each other, so just one of the states applies at a time. The key
    // FullActive gives the states NotFullActive and IsFullActive.
    rig.Animator.AddState(fmt::format("Not{0}", key), std::move(off), layer).When({IfNot(key)});
    rig.Animator.AddState(fmt::format("Is{0}", key), std::move(on), layer).When({If(key)});
}

Clip FadeTo(Image& image, float alpha, float seconds = Stock::QUICK) {
    return Clip(seconds).To(Prop::Alpha(image), alpha);
}

void AddGuideLines(Node& node) {
    // The guides hang on the cell and so turn with it. An Arm looks up this controller among its
    // children to keep the lines upright during a turn.
    Object& guides =
        node.Owner().Child("Guides").Tagged(GRID).With<Canvas>({.SortingOrder = GUIDE_ORDER, .OverrideSorting = true});
    GridLineController& controller = guides.Add<GridLineController>();
    controller.TargetAlpha = GUIDE_ALPHA;

    const std::array<Sprite, 3> sprites{"cells/guide_straight", "cells/guide_dotted", "cells/guide_blocked"};
    const Vec2 size = sprites.front().Size();
    for (const Direction side : SIDES) {
        // It ends half way to the neighbour, where that one's line begins.
        const Vec2 outwards(Offset(side));
        // The half line is centred so that its outer end lies at CELL_PITCH / 2. With a sprite 50
        // wide, say, the centre is (150 - 50) / 2 = 50 away and the line spans 25 to 75. The
        // sprite lies along x, so an offset of (0, 1) turns it by 90 degrees.
        Object& half = guides.Child("Guide", Place::Centred(size, outwards * (CELL_PITCH - size.x) / 2.0f))
                           .Turned(glm::degrees(std::atan2(outwards.y, outwards.x)));
        GridLine& line = half.Add<GridLine>();
        line.From = node;
        line.Direction = side;
        line.Line = half.Add<Image>({.Sprite = sprites.front(), .Color = Color::WHITE.WithAlpha(0)});
        line.Sprites = sprites;
        controller.GridLines.emplace_back(line);
    }
}

/// A cell that the line can touch.
template <class Kind>
Kind& AddCell(Object& root, NodeType type) {
    // Types that share a class, such as TwoArmElbow and TwoArmElbowR, are told apart by this state
    // alone.
    Kind& node = root.Add<Kind>(CellState::Of(type));
    AddGuideLines(node);
    // The whole square, so that it is still a finger wide on the tutorial's smaller boards.
    root.Child("Target", Place::Fill()).Tagged(INode::TARGET_TAG).Add<HitArea>();
    return node;
}

// The handler asks the node whether it is connected instead of using the event's value, so it
// serves both to hide the dot and to bring it back.
Node& DressDot(Default& node, std::string_view picture) {
    node.DotColor = Color::WHITE.WithAlpha(DOT_ALPHA);
    node.Connector = node.Owner().Child("Dot").Tagged(GRID).Add<Image>({.Sprite = fmt::format("cells/{0}", picture)});
    // Cells are drawn over the line, on which a dot would show as a blemish.
    node.OnNewConnection.Add(&node, [&node] { node.Connector->SetEnabled(!node.IsConnected()); });
    return node;
}

/// What every objective between the start and the end wears over its ground.
void DressObjective(CellRig& rig, std::string_view picture, float activeAlpha = HALF_LIT) {
    // The caller lays its ground first, so that the light and the outline come out on top of it.
    rig.Halo();
    rig.LightUp(rig.Outline(picture), activeAlpha);
    rig.BurstOnOverload();
}

Node& DressStart(Node& node, std::string_view picture) {
    CellRig rig(node);
    rig.Disc();
    rig.Halo();
    rig.LightUp(rig.Outline(picture), 1);
    rig.Beckon({IfNot(Node::ActiveKey), IfNot(Node::EnergizedKey)});
    return node;
}

void AddTurnRing(CellRig& rig) {
    constexpr float SECONDS_PER_QUARTER = 5;
    // Both pictures hang on one turning object, so they stay aligned while one fades into the
    // other. The loop goes from -90 straight back to 0 every 5 s, which stays unseen only if the
    // picture looks the same after a quarter turn.
    Object& ring = rig.Sign.Child("Turn Ring");
    Image& idle = rig.Picture("turn_ring", ELEMENTS_INTERACTIVE, 1, &ring);
    Image& lit = rig.Picture("turn_ring", ELEMENTS_ENERGIZED, 0, &ring);
    Toggle(rig, Node::EnergizedKey, FadeTo(lit, 0).With(FadeTo(idle, 1)), FadeTo(lit, 0.7f).With(FadeTo(idle, 0)));
    rig.Idle(Clip(SECONDS_PER_QUARTER).FromTo(Prop::Rotation(ring), 0, -90, Ease::Linear));
}

Node& DressArm(Node& node, std::string_view picture) {
    CellRig rig(node);
    rig.Disc();
    DressObjective(rig, picture);
    // Rotatable is read once, while building, so a fixed arm has no ring object at all.
    if (node.State().Rotatable) {
        AddTurnRing(rig);
    }
    return node;
}

/// A second ring, for a cell that the line has come back to.
Node& DressRevisited(Node& node, std::string_view picture, const char* key) {
    CellRig rig(node);
    rig.Disc();
    DressObjective(rig, picture);
    // At 108 across, the ring lies clear of the disc of 88. It appears by growing from 0.8 of its
    // size, which is 86.4.
    Image& ring = rig.Round("Second Ring", 108, 3, LIGHTS_ON_LIGHT, 0);
    const Property<float> scale = Prop::Scale(ring.Owner());
    Toggle(rig, key, FadeTo(ring, 0), FadeTo(ring, 0.8f, Stock::NORMAL).FromTo(scale, 0.8f, 1, Ease::OutBack));
    return node;
}

Node& DressBlocker(Node& node, std::string_view picture) {
    CellRig rig(node);
    rig.Disc();
    DressObjective(rig, picture);
    // Blocker::SetActivated leaves ActiveKey as it is when the line moves on with at least
    // CROSSED_ONCE connections, so the gate then stays open.
    Image& gate = rig.Picture("gate", ELEMENTS_IDLE);
    const Property<float> angle = Prop::Rotation(gate.Owner());
    // The gate swings aside for a line that is inside.
    Toggle(rig, Node::ActiveKey, FadeTo(gate, 1, Stock::NORMAL).To(angle, 0, Ease::OutBack),
           FadeTo(gate, 0, Stock::NORMAL).To(angle, -70));
    return node;
}

Node& DressTeleport(Node& node, std::string_view picture) {
    CellRig rig(node);
    rig.Disc(76);
    DressObjective(rig, picture, 1);
    // Only the exit beckons: Wifi::SetExit clears EnterKey there, while SetEnter sets it at the
    // entrance.
    rig.Beckon({If(Node::ActiveKey), IfNot(Wifi::EnterKey), IfNot(Node::EnergizedKey)});
    rig.Idle(Sway(Prop::Alpha(rig.Round("Signal", 44, 0, ELEMENTS_IDLE, 0)), 0, 0.25f, 2.2f));
    return node;
}

Node& DressTerminal(Node& node, std::string_view picture) {
    CellRig rig(node);
    rig.Picture("diamond", BACKGROUND_DARK, 0.92f);
    DressObjective(rig, picture, 1);
    BuildHTCConnector(node.Owner());
    return node;
}

Node& DressLanding(Node& node, std::string_view picture) {
    CellRig rig(node);
    rig.Picture("diamond", BACKGROUND_DARK, 0.7f);
    DressObjective(rig, picture);
    // The terminal activates the landings paired with it, so they all beckon until one is
    // satisfied and HTCEnd::SetEnergized darkens those in its group.
    rig.Beckon({If(Node::ActiveKey), IfNot(Node::EnergizedKey)});
    return node;
}

Image& AddProgressRing(CellRig& rig, std::string name, float inset, std::string_view tag) {
    // The inset comes off both edges of the ring: 3 makes it 96 across and 2 thick, a thin band in
    // the middle of the 8 thick one. It must stay below 4, as an outline of 0 would make a full
    // disc.
    Image& ring = rig.Round(std::move(name), END_SIZE - 2 * inset, END_RING - 2 * inset, tag);
    ring.Fill = FillMethod::Radial;
    ring.FillAmount = 0;
    return ring;
}

/// The lamp as it is once it opens: ringed, alight and glowing.
void AddOpenLamp(CellRig& rig, std::string_view picture) {
    Object& open = rig.Sign.Child("Open");
    Light& glow = open.Child("Glow").Add<Light>({.Color = Theme::LAMP, .OuterRadius = 150});
    // Round draws on the sign only, so the ring is moved under Open, whose opacity shows and hides
    // the pictures together.
    rig.Round("Ring", END_SIZE, END_RING, LIGHTS_ON_DARK).Owner().SetParent(open);
    rig.Picture(picture, ELEMENTS_ENERGIZED, 1, &open);
    Image& flame = rig.Picture("flame", LIGHTS_ON_LIGHT, 1, &open);

    const Property<float> opacity = Prop::Opacity(open);
    opacity.Set(0);
    Toggle(rig, End::UnlockedKey, Clip(Stock::QUICK).To(opacity, 0), Clip(Stock::NORMAL).To(opacity, 1));
    rig.Idle(Sway(Prop::Field(glow, &Light::Intensity), 0.22f, 0.38f, 1.7f));
    rig.Idle(Sway(Prop::Rotation(flame.Owner()), -7, 7, 1.1f));
}

Node& DressEnd(End& end, std::string_view picture) {
    CellRig rig(end);
    // The disc is 94 across, so its edge runs under the middle of the 8 thick ring and leaves no
    // gap.
    rig.Disc(END_SIZE - END_RING);
    rig.Halo();
    rig.Round("Track", END_SIZE, END_RING, ELEMENTS_IDLE, 0.4f);
    end.ProgressBar = AddProgressRing(rig, "Progress", 0, LIGHTS_ON_DARK);
    end.WhiteProgressBar = AddProgressRing(rig, "White Progress", 3, ELEMENTS_ENERGIZED);
    end.Connector = rig.Picture(picture, ELEMENTS_IDLE);
    AddOpenLamp(rig, picture);
    rig.LightUp(rig.Round("Lit Ring", END_SIZE, END_RING, ELEMENTS_ENERGIZED, 0), 1);
    rig.Beckon({If(End::UnlockedKey), IfNot(Node::EnergizedKey)});

    // The two states below have no condition, so they run only when played by name. End has a
    // layer constant of its own, and the assertion keeps it equal to the rig's.
    static_assert(End::FEEDBACK_LAYER == CellRig::FEEDBACK);
    rig.Animator.AddState(End::FEEDBACK, rig.Bounce(1.2f, Stock::SLOW), CellRig::FEEDBACK);
    rig.Animator.AddState(End::BACKTRACK_FEEDBACK, rig.Bounce(0.86f, Stock::SLOW), CellRig::FEEDBACK);
    return end;
}

/// A glass that closes around a collectible when it is collected. Returns the object to draw the collectible in.
Object& AddJar(CellRig& rig, std::string_view tag, Color light) {
    constexpr float IDLE_GLOW = 0.16f;
    Image& ground = rig.Disc(JAR_SIZE);
    ground.SetAlpha(0);
    rig.Halo(light, IDLE_GLOW);
    Image& glass = rig.Round("Jar", JAR_SIZE, 4, tag, 0);
    // On collection the glass closes in from 1.5 * 92 = 138 units to 92.
    Toggle(rig, Node::EnergizedKey, FadeTo(ground, 0).With(FadeTo(glass, 0)),
           FadeTo(ground, 0.85f).With(FadeTo(glass, 0.9f)).FromTo(Prop::Scale(glass.Owner()), 1.5f, 1));
    return rig.Sign.Child("Collectible");
}

Node& DressFirefly(Node& node, std::string_view picture) {
    CellRig rig(node);
    Object& fly = AddJar(rig, COLLECTABLES, Theme::FIREFLY);
    Light& tail =
        fly.Child("Tail", Place::Centred({0, 0}, {0, -7})).Add<Light>({.Color = Theme::FIREFLY, .OuterRadius = 46});
    Image& wings = rig.Picture("wings", OBSTRUCTION_ZONE, 0.7f, &fly);
    node.Connector = rig.Picture(picture, COLLECTABLES, 1, &fly);

    // Periods with no common beat, so that its flight never seems to repeat.
    rig.Idle(Sway(Prop::AnchoredX(fly), -5, 5, 3.7f).With(Sway(Prop::Rotation(fly), 9, -9, 3.7f)));
    // With 3.7 s across and 2.3 s up and down, the path as a whole repeats only after 85.1 s.
    rig.Idle(Sway(Prop::AnchoredY(fly), -5, 5, 2.3f));
    rig.Idle(Sway(Prop::Field(tail, &Light::Intensity), 0.1f, 0.45f, 1.9f));
    rig.Idle(Clip(0.2f).Keyed(Prop::ScaleXY(wings.Owner()), {{0, {1, 1}}, {0.1f, {0.7f, 1.1f}}, {0.2f, {1, 1}}}));
    return node;
}

Node& DressStar(Node& node, std::string_view picture) {
    CellRig rig(node);
    Object& star = AddJar(rig, LIGHTS_ON_LIGHT, Theme::LAMP);
    node.Connector = rig.Picture(picture, LIGHTS_ON_LIGHT, 1, &star);
    rig.Idle(Sway(Prop::Rotation(star), -8, 8, 4.1f));
    rig.Idle(Sway(Prop::Scale(star), 0.92f, 1.04f, 1.9f));
    return node;
}

} // namespace

Node& BuildCell(Object& root, NodeType type) {
    root.SetSize(Vec2(CELL_PITCH));
    const std::string_view picture = KindOf(type).Picture;
    // There is no default label, so a compiler that checks enum switches can report a type left
    // out. Disabled, like any value not listed, goes on to the last line and gets neither guide
    // lines nor a touch target.
    switch (type) {
    case NodeType::Disabled:
        break;
    case NodeType::Default:
        return DressDot(AddCell<Default>(root, type), picture);
    case NodeType::Start:
        return DressStart(AddCell<Start>(root, type), picture);
    case NodeType::End:
        return DressEnd(AddCell<End>(root, type), picture);
    case NodeType::TwoArmStraight:
    case NodeType::TwoArmStraightR:
    case NodeType::TwoArmStraightD:
        return DressArm(AddCell<TwoArmStraight>(root, type), picture);
    case NodeType::TwoArmElbow:
    case NodeType::TwoArmElbowR:
        return DressArm(AddCell<TwoArmElbow>(root, type), picture);
    case NodeType::FourArm:
        return DressRevisited(AddCell<FourArm>(root, type), picture, FourArm::FullActiveKey);
    case NodeType::DoubleLine:
        return DressRevisited(AddCell<DoubleLine>(root, type), picture, DoubleLine::Energized2Key);
    case NodeType::Blocker:
        return DressBlocker(AddCell<Blocker>(root, type), picture);
    case NodeType::Wifi:
        return DressTeleport(AddCell<Wifi>(root, type), picture);
    case NodeType::HTCTerminal:
        return DressTerminal(AddCell<HTCTerminal>(root, type), picture);
    case NodeType::HTCEnd:
        return DressLanding(AddCell<HTCEnd>(root, type), picture);
    case NodeType::Firefly:
        return DressFirefly(AddCell<Firefly>(root, type), picture);
    case NodeType::Star:
        return DressStar(AddCell<Star>(root, type), picture);
    }
    return root.Add<Disabled>(CellState::Of(NodeType::Disabled));
}
