/*
 * Builds the nested objects and the layered state machine that drawn cells share. The constructor
 * gives the node its animator, sound and wrong-connection effect, then adds the states for coming
 * and going, bouncing and rippling. The caller adds pictures, back to front, and the states of its
 * kind. Each layer moves properties of its own, so the body can bounce while the face pops in or
 * the sign bursts.
 */
#include "gameplay/cells/cell_rig.h"

#include "gameplay/audio/audio_builders.h"
#include "gameplay/audio/node_sound.h"
#include "gameplay/cells/arms.h"
#include "gameplay/effects/cell_effects.h"

namespace {

constexpr Vec2 PICTURE_SIZE{128, 128};
constexpr float DISC_ALPHA = 0.92f;
constexpr float RIPPLE_OUTLINE = 3;

constexpr float HALO_RADIUS = 125;
constexpr float HALO_ACTIVE = 0.18f;
constexpr float HALO_FLASH = 0.7f;
constexpr float HALO_LIT = 0.34f;

constexpr float CATCH_TIME = 0.1f;
constexpr float BECKON_TIME = 1.7f;
/// The burst of an overload lands with its heavy vibration.
constexpr float CHARGE_TIME = Node::OVERLOAD_IMPACT_DELAY;
constexpr float WAVE_DELAY_PER_CELL = 0.035f;

/// Lets a wave run over the board from its lower left corner.
float WaveDelay(const Object& cell) {
    // The cell's index among its siblings and its parent's index are added, so cells on one
    // diagonal move together: index 2 in parent 3 waits 5 * 0.035 = 0.175 s. Both are read when
    // the rig is built, so the cell must already hang in its place.
    return WAVE_DELAY_PER_CELL * static_cast<float>(cell.SiblingIndex() + cell.Parent()->SiblingIndex());
}

Image& AddImage(Object& parent, std::string name, Vec2 size, Sprite sprite, std::string_view tag, float alpha) {
    return parent.Child(std::move(name), Place::Centred(size))
        .Tagged(tag)
        .Add<Image>({.Sprite = std::move(sprite), .Color = Color::WHITE.WithAlpha(alpha)});
}

} // namespace

// Members are initialised in the order the header declares them, so each object exists before the
// one that is made inside it.
CellRig::CellRig(Node& node)
    : Cell(node),
      Animator(node.Owner().Add<Engine::Animator>()),
      Face(node.Owner().Child("Face")),
      Body(Face.Child("Body")),
      Sign(Body.Child("Sign")),
      m_Ripple(
          AddImage(Body, "Ripple", Vec2(DISC_SIZE), Sprite::Circle(RIPPLE_OUTLINE), ColorTags::LIGHTS_ON_LIGHT, 0)) {
    node.Animator = Animator;
    node.NodeSound = BuildNodeSound(node.Owner());
    node.WrongConnectionEffect = Face.Add<WrongConnectionEffect>();
    AddPresence();
    AddFeedback();
    AddRipples();
}

// One trigger runs the whole chain: Show puts the face away, Wait lasts until the cell's turn in
// the wave, and Pop brings it in. FadeIn skips the wave and holds the scale at 1, in case an
// earlier state left the face at another size.
void CellRig::AddPresence() {
    Stock::Motion pop = Stock::Pop(Face, Stock::SLOW);
    const float delay = WaveDelay(Cell.Owner());
    Animator.AddState("Present", Clip().Hold(Prop::Scale(Face), 1).Hold(Prop::Opacity(Face), 1), PRESENCE);
    Animator.AddState("Show", std::move(pop.Away), PRESENCE).When({If(Node::ShowKey)}).Then("Wait");
    Animator.AddState("Wait", Clip(delay), PRESENCE).Then("Pop");
    Animator.AddState("Pop", std::move(pop.In), PRESENCE);
    Animator.AddState("Hide", std::move(pop.Out), PRESENCE).When({If(Node::HideKey)});
    Animator
        .AddState("FadeIn", Clip(Stock::SLOW).Hold(Prop::Scale(Face), 1).FromTo(Prop::Opacity(Face), 0, 1), PRESENCE)
        .When({If(Node::FadeInKey)});
}

void CellRig::AddFeedback() {
    Animator.AddState("Rest", Clip().Hold(Prop::Scale(Body), 1), FEEDBACK);
    Animator.AddState("Catch", Bounce(1.16f, Stock::SLOW), FEEDBACK).When({If(Node::EnergizedKey)});
    Animator.AddState("Touch", Bounce(0.92f, Stock::NORMAL), FEEDBACK).When({If(Node::ActiveKey)});
    Animator.AddState("Rotate", Bounce(0.86f, Stock::NORMAL), FEEDBACK).When({If(Arm::RotateKey)});
    // The bounce is laid into an empty clip at the wave delay. Cheer uses the same delay, so the
    // ripple starts together with it.
    Animator.AddState("Completed", Clip().With(Bounce(1.3f, 0.7f), WaveDelay(Cell.Owner())), FEEDBACK)
        .When({If(Node::CompletedKey)});
}

void CellRig::AddRipples() {
    Animator.AddState("Still", Clip(Stock::QUICK).To(Prop::Alpha(m_Ripple), 0), RIPPLE);
    Animator.AddState("Ripple", Ripple(), RIPPLE).When({If(Node::EnergizedKey)});
    Animator.AddState("Cheer", Clip().With(Ripple(2.8f, 0.9f), WaveDelay(Cell.Owner())), RIPPLE)
        .When({If(Node::CompletedKey)});
}

Image& CellRig::Picture(std::string_view name, std::string_view tag, float alpha, Object* parent) {
    return AddImage(parent ? *parent : Sign, std::string(name), PICTURE_SIZE, fmt::format("cells/{0}", name), tag,
                    alpha);
}

Image& CellRig::Round(std::string name, float size, float outline, std::string_view tag, float alpha) {
    return AddImage(Sign, std::move(name), Vec2(size), Sprite::Circle(outline), tag, alpha);
}

Image& CellRig::Disc(float size) {
    return Round("Disc", size, 0, ColorTags::BACKGROUND_DARK, DISC_ALPHA);
}

void CellRig::Halo(Color color, float idleIntensity) {
    Object& halo = Sign.Child("Halo");
    Light& light = halo.Add<Light>({.Color = color, .Intensity = idleIntensity, .OuterRadius = HALO_RADIUS});
    const Property<float> intensity = Prop::Field(light, &Light::Intensity);
    const Clip flash = Clip(0.7f).Keyed(intensity, {{CATCH_TIME, HALO_FLASH}, {0.7f, HALO_LIT}});

    Engine::Animator& animator = halo.Add<Engine::Animator>();
    animator.AddState("Dark", Clip(Stock::NORMAL).To(intensity, idleIntensity))
        .When({IfNot(NodeLight::EnergizedKey), IfNot(NodeLight::ActiveKey), IfNot(NodeLight::OverloadKey)});
    animator.AddState("Overload", Clip(CHARGE_TIME).To(intensity, HALO_FLASH, Ease::InQuad))
        .When({If(NodeLight::OverloadKey)});
    animator.AddState("Energized", flash).When({If(NodeLight::EnergizedKey)});
    animator.AddState("Active", Clip(CATCH_TIME).To(intensity, HALO_ACTIVE)).When({If(NodeLight::ActiveKey)});
    halo.Add<NodeLight>();
}

Image& CellRig::Outline(std::string_view picture) {
    Cell.Connector = Picture(picture, ColorTags::ELEMENTS_IDLE);
    return Picture(picture, ColorTags::ELEMENTS_ENERGIZED, 0);
}

void CellRig::LightUp(Image& lit, float activeAlpha) {
    const Property<float> alpha = Prop::Alpha(lit);
    Animator.AddState("Idle", Clip(Stock::QUICK).To(alpha, 0), GLOW)
        .When({IfNot(Node::EnergizedKey), IfNot(Node::ActiveKey)});
    // Two When calls are two ways in, so an overload lights the picture fully even if the cell was
    // not satisfied.
    Animator.AddState("Energized", Clip(CATCH_TIME).To(alpha, 1), GLOW)
        .When({If(Node::EnergizedKey)})
        .When({If(Node::OverloadKey)});
    Animator.AddState("Active", Clip(CATCH_TIME).To(alpha, activeAlpha), GLOW).When({If(Node::ActiveKey)});
}

// The sign gets a second animator, so idling goes on beside the cell's own states. Each call takes
// the next layer, which lets loops of different lengths run side by side: four calls use layers 0
// to 3.
void CellRig::Idle(Clip clip) {
    Cell.IdleAnimator = Sign.Ensure<Engine::Animator>();
    Cell.IdleAnimator->AddState("Idle", std::move(clip.Looped()), m_IdleLayers++);
}

// The far point comes after a quarter of the time: Bounce(1.3f, 0.7f) reaches 1.3 at 0.175 s and
// is back at 1 at 0.7 s.
Clip CellRig::Bounce(float scale, float seconds) const {
    return Clip(seconds).Keyed(Prop::Scale(Body), {{seconds / 4, scale, Ease::OutQuad}, {seconds, 1, Ease::OutBack}});
}

// With the default reach the ring grows from 88 to about 167 units, a little more than the 150
// between cells.
Clip CellRig::Ripple(float reach, float seconds, float alpha) const {
    return Clip(seconds)
        .FromTo(Prop::Scale(m_Ripple.Owner()), 1, reach, Ease::OutCubic)
        .FromTo(Prop::Alpha(m_Ripple), alpha, 0, Ease::OutSine);
}

void CellRig::Beckon(const Conditions& conditions) {
    // Each ripple runs its course, so none is cut off when the conditions end.
    Animator.AddState("Beckon", Ripple(1.75f, BECKON_TIME, 0.6f), RIPPLE).When(conditions).Then("Beckon", conditions);
}

void CellRig::BurstOnOverload() {
    const Sprite dotSprite("cells/dot");
    // The dot hangs on the body, since the sign fades to nothing and would take it along.
    Image& dot = AddImage(Body, "Dot", dotSprite.Size(), dotSprite, ColorTags::GRID, 0);
    const float end = CHARGE_TIME + Stock::QUICK;
    const Clip whole = Clip().Hold(Prop::Scale(Sign), 1).Hold(Prop::Opacity(Sign), 1).Hold(Prop::Alpha(dot), 0);
    // The sign swells until 0.15 s, shrinks to 0.45 by the end of the charge, then bursts out to
    // 1.6 while it fades and the dot appears. CHARGE_TIME has to stay above 0.15 to keep the keys
    // in order. The callback captures the animator and not the rig, which is gone by the time it
    // runs.
    const Clip burst =
        Clip(end)
            .Keyed(Prop::Scale(Sign), {{0.15f, 1.12f}, {CHARGE_TIME, 0.45f, Ease::InQuad}, {end, 1.6f, Ease::OutQuad}})
            .Keyed(Prop::Opacity(Sign), {{CHARGE_TIME, 1}, {end, 0}})
            .Keyed(Prop::Alpha(dot), {{CHARGE_TIME, 0}, {end, 1}})
            .AtEnd(Bind(&Animator, [&animator = Animator] { animator.Play("Ripple", RIPPLE); }));
    Animator.AddState("Whole", whole, OVERLOAD);
    Animator.AddState("Overload", burst, OVERLOAD).When({If(Node::OverloadKey)});
}
