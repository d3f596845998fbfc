/*
 * Builds the objects of one polaroid from its config, with the animator states for its looks.
 * BuildPolaroid lays down paper, print, elements, caption and badge and joins them to the Polaroid
 * component; AnimatePolaroid comes last, since it reads the title that BuildCaption has made.
 * Nothing here picks the state to show: the animators wait for bools and triggers from Polaroid
 * and PolaroidElement, so a new polaroid still needs Polaroid::Initialize. The clips call back
 * into those components for sounds and for writing the title.
 */
#include "story/collectibles/polaroid_looks.h"

#include "framework/text/writtable_text.h"
#include "framework/ui/kit.h"
#include "menus/badges/badge_builder.h"
#include "story/collectibles/collectibles_meter.h"
#include "story/collectibles/collectibles_model.h"

using namespace Orvane::Collectibles;

namespace {

constexpr Color PAPER = Color::Hex(0xF6EEDF);
constexpr Color PAPER_LOCKED = Color::Hex(0x9D98B4);
constexpr Color SHADOW = Theme::NIGHT.WithAlpha(0.3f);
constexpr Color SILHOUETTE = Color::Hex(0x141030, 0.42f);
constexpr Color LATENT = Color::Hex(0x8A7A8C, 0.5f);
constexpr float PAPER_CORNER = 16;
constexpr Vec2 SHADOW_OFFSET{8, -16};
constexpr Vec2 PRINT_SIZE{720, 720};
constexpr Vec2 PRINT_OFFSET{0, 90};
constexpr Vec2 TAPE_SIZE{230, 70};
constexpr float CAPTION_HEIGHT = 230;
constexpr float CAPTION_MARGIN = 70;
constexpr float SPOT_SIZE = 230;
constexpr float MARKER_SIZE = 112;
constexpr float BADGE_SIZE = 96;
// How long a revealed picture takes to come up. A polaroid that has just been completed waits half
// of it, 0.55 s, for its title.
constexpr float DEVELOP_TIME = 1.1f;

/// Where on the print each element of each polaroid is tapped, from its centre.
struct PolaroidSpots {
    std::map<std::string, std::vector<Vec2>> Spots;

    RECORD_FIELDS(Spots)
};

Vec2 SpotOf(const std::string& id, int element) {
    // Both lookups throw when the ID or the element is not there, so the asset needs a spot for
    // each element of each config.
    return Resources::Load<PolaroidSpots>("Scriptable Objects/Polaroid Spots")->Spots.at(id).at(element);
}

/// An instant change of state is one that the player did not just cause, and passes in silence.
Action UnlessInstant(Animator& animator, Action action) {
    // The bool is read when the clip reaches the action, not when the state is built, so one clip
    // serves both the silent and the sounding case.
    return Bind(&animator, [&animator, action = std::move(action)] {
        if (!animator.GetBool("Instant")) {
            action();
        }
    });
}

Object& BuildMarker(Object& spot, std::string name, Sprite icon, Color fill, Color ink) {
    Object& marker = spot.Child(std::move(name), Place::Centred(Vec2(MARKER_SIZE)));
    Kit::Picture(marker, "Fill", Place::Fill(), Sprite::Circle(), fill);
    Kit::Picture(marker, "Icon", Place::Centred(Vec2(Theme::ICON)), std::move(icon), ink);
    return marker;
}

void AnimateElement(PolaroidElement& element, Image& picture, Object& face) {
    Object& lock = BuildMarker(face, "Lock", "icons/lock", Theme::SCRIM, Theme::INK_SOFT);
    Object& paid = BuildMarker(face, "Paid", "icons/firefly", Theme::LAMP, Theme::INK_ON_LAMP);
    // The glow is 336 wide against the marker's 112 and is added last, so it is made the first
    // child to lie behind the fill.
    Kit::Picture(paid, "Glow", Place::Centred(Vec2(3 * MARKER_SIZE)), Sprite::Glow(), Theme::LAMP.WithAlpha(0.6f))
        .Owner()
        .SetSiblingIndex(0);
    auto& sparks = element.Owner().Child("Sparks").Add<ParticleSystem>({.StartColor = Theme::FIREFLY,
                                                                        .Burst = 26,
                                                                        .Lifetime = {0.6f, 1.3f},
                                                                        .Size = {18, 44},
                                                                        .Speed = {200, 700},
                                                                        .Drag = 2.5f,
                                                                        .PlayOnEnable = false});

    // The markers fade in a third of the time the picture takes: in a reveal of 1.1 s they are
    // done after about 0.37 s, while the tint goes on to the end.
    const auto look = [&](Color tint, float lockOpacity, float paidOpacity, float seconds) {
        return Clip(seconds)
            .To(Prop::Color(picture), tint, Ease::InOutSine)
            .Keyed(Prop::Opacity(lock), {{seconds / 3, lockOpacity}})
            .Keyed(Prop::Opacity(paid), {{seconds / 3, paidOpacity}});
    };
    Animator& animator = *element.Animator;
    // Conditions overlap: a hidden element has Locked set too, and a revealed one also passes
    // IfNot("Locked"). The narrower state is added ahead of the wider one, Hidden before Locked
    // and Revealed before Unlocked.
    animator.AddState("Hidden", look(SILHOUETTE.WithAlpha(0), 0, 0, 0)).When({If("Hidden")});
    animator.AddState("Locked", look(SILHOUETTE, 1, 0, 0)).When({If("Locked")});
    animator
        .AddState("Revealed", look(Color::WHITE, 0, 0, DEVELOP_TIME)
                                  .At(0, UnlessInstant(animator, Bind(&element, &PolaroidElement::PlayRevealSound)))
                                  .AtEnd(Bind(&element, &PolaroidElement::RevealAnimation)))
        .When({If("Revealed")})
        .InstantIf("Instant");
    animator
        .AddState("Unlocked", look(LATENT, 0, 1, Stock::SLOW)
                                  .FromTo(Prop::Scale(paid), 0.3f, 1, Ease::OutBack)
                                  .At(0, UnlessInstant(animator, Bind(&element, &PolaroidElement::PlayUnlockSound))))
        .When({IfNot("Locked")})
        .InstantIf("Instant")
        .Then("Beckon");
    animator.AddState("Beckon", Stock::Breathe(paid, 0.14f, 1.3f));

    // Presses scale the face, and the looks above scale only the paid marker inside it, so a press
    // and a change of state do not fight over one property.
    const Clip release = Clip(Stock::QUICK).To(Prop::Scale(face), 1, Ease::OutBack);
    animator.AddState("Released", release, 1).When({If("Release")});
    animator.AddState("Pressed", Clip(Stock::QUICK / 2).To(Prop::Scale(face), 0.85f), 1).When({If("Press")});
    // PolaroidElement sends Reveal in place of Release, so this clip must also bring the face back
    // from 0.85 to 1; it is a copy of the release with the sparks added.
    animator.AddState("Burst", Clip(release).At(0, Bind(&sparks, &ParticleSystem::Play)), 1).When({If("Reveal")});
}

// One index ties an element's parts together: for the ID "Harbour", element 2 has the picture
// "polaroids/Harbour_2", the third spot in the asset and the third place in PolaroidElements, by
// which Polaroid::Initialize numbers it.
void BuildElements(Polaroid& polaroid, Object& print, const PolaroidConfig& config) {
    // All the pictures lie under all the markers.
    Object& pictures = print.Child("Pictures", Place::Fill());
    for (int e = 0; e < config.NumberOfElements(); ++e) {
        const std::string name = fmt::format("{0}_{1}", config.ID, e);
        Image& picture = Kit::Picture(pictures, name, Place::Fill(), "polaroids/" + name);
        Object& spot =
            print.Child(fmt::format("Element {0}", e), Place::Centred(Vec2(SPOT_SIZE), SpotOf(config.ID, e)));
        auto& element = spot.Add<PolaroidElement>();
        element.Animator = spot.Add<Animator>();
        element.CanvasGroup = spot.Add<CanvasGroup>();
        AnimateElement(element, picture, spot.Child("Face"));

        auto& target = spot.Add<PointerTarget>();
        target.OnDown.Add(&element, &PolaroidElement::OnPointerDown);
        target.OnUp.Add(&element, &PolaroidElement::OnPointerUp);
        target.OnEnter.Add(&element, &PolaroidElement::OnPointerEnter);
        target.OnExit.Add(&element, &PolaroidElement::OnPointerExit);
        polaroid.PolaroidElements.emplace_back(element);
    }
}

// Title and meter share the caption's space. The title's opacity stays 0 until the polaroid is
// completed.
void BuildCaption(Polaroid& polaroid) {
    Object& caption = polaroid.Owner().Child("Caption", Place::Band(Anchor::BOTTOM, 0, CAPTION_HEIGHT, CAPTION_MARGIN));
    Object& title =
        Kit::LocalizedLabel(caption, "Title", Place::Fill(), polaroid.PolaroidName, Theme::TITLE, Color::WHITE).Owner();
    polaroid.TitleText = title.Tagged("PolaroidTitle").Add<WrittableText>();
    // The scrapbook shows its polaroids at half their size, where the meter must still be read.
    const float scale = polaroid.ScrapBookPolaroid ? 1.45f : 1.1f;
    // Divided by the scale so that the scaled meter fills the caption's width again: for 725 of
    // room at 1.45, it is laid out 500 wide.
    const float width = (POLAROID_SIZE.x - 2 * CAPTION_MARGIN) / scale;
    polaroid.CollectiblesMeter =
        BuildCollectiblesMeter(caption, Place::Centred({width, Theme::ICON}), Theme::INK_ON_LAMP);
    polaroid.CollectiblesMeter->Owner().Scaled(scale);
}

void AnimatePolaroid(Polaroid& polaroid, Image& paper, Object& lock) {
    Animator& animator = *polaroid.Animator;
    Object& title = polaroid.TitleText->Owner();
    const auto look = [&](Color paperColor, float lockOpacity, float titleOpacity) {
        return Clip()
            .Hold(Prop::Color(paper), paperColor)
            .Hold(Prop::Opacity(lock), lockOpacity)
            .Hold(Prop::Opacity(title), titleOpacity);
    };
    const Action celebrate = Bind(&polaroid, [&polaroid] {
        polaroid.WriteTitle();
        polaroid.PlayCompletedSound();
    });
    const Clip titled = look(PAPER, 0, 1).At(0, UnlessInstant(animator, celebrate));
    animator.AddState("Locked", look(PAPER_LOCKED, 1, 0)).When({If("Locked")});
    // The first look keeps the title at 0 and the second, 0.55 s later, brings it in. This state
    // stands ahead of Unlocked, whose condition a completed polaroid also meets.
    animator.AddState("Completed", look(PAPER, 0, 0).With(titled, DEVELOP_TIME / 2))
        .When({If("Completed")})
        .InstantIf("Instant");
    animator.AddState("Unlocked", look(PAPER, 0, 0)).When({IfNot("Locked")});
}

} // namespace

Polaroid& BuildPolaroid(Object& parent, Vec2 offset, int index, bool scrapBook) {
    const PolaroidConfig& config = CollectiblesModel::Config().PolaroidConfigs.at(index);
    Object& root = parent.Child(fmt::format("Polaroid {0}", index), Place::Centred(POLAROID_SIZE, offset));
    Polaroid& polaroid = root.Add<Polaroid>();
    polaroid.PolaroidID = config.ID;
    polaroid.PolaroidName = "POLAROID_" + config.ID;
    // Must be set before MaskedMaterial() and UnmaskedMaterial() are read below. They choose by
    // this flag, and a scrapbook polaroid would otherwise draw with materials that
    // SetPolaroidColor does not colour.
    polaroid.ScrapBookPolaroid = scrapBook;
    polaroid.OffCenterTweenDuration = scrapBook ? Stock::QUICK : Stock::SLOW;
    polaroid.Animator = root.Add<Animator>();

    const Sprite sheet = Sprite::Rounded(PAPER_CORNER);
    Kit::Picture(root, "Shadow", Place::Centred(POLAROID_SIZE, SHADOW_OFFSET), sheet, SHADOW);
    Image& paper = Kit::Picture(root, "Paper", Place::Fill(), sheet, PAPER);
    Object& print = root.Child("Print", Place::Centred(PRINT_SIZE, PRINT_OFFSET))
                        .With<Image>({.Material = polaroid.MaskedMaterial()});
    polaroid.PolaroidMask = print;
    Object& lock =
        Kit::Picture(print, "Lock", Place::Centred(Vec2(1.5f * MARKER_SIZE)), "icons/lock", Theme::GLASS_EDGE).Owner();
    BuildElements(polaroid, print, config);
    polaroid.Lights.emplace_back(
        root.Child("Tape", Place::At(Anchor::TOP, {0, 0}, TAPE_SIZE))
            .Turned(index % 2 == 0 ? 3 : -4)
            .Add<Image>({.Color = Color::WHITE.WithAlpha(0.7f), .Material = polaroid.UnmaskedMaterial()}));
    BuildCaption(polaroid);
    polaroid.PolaroidNotification = Orvane::Menu::BuildBadge<Orvane::Menu::PolaroidNotification>(
        root, Place::At(Anchor::TOP_RIGHT, -Vec2(PAPER_CORNER), Vec2(BADGE_SIZE)));
    AnimatePolaroid(polaroid, paper, lock);

    // Large polaroids leave taps to their elements. In the scrapbook the elements block no
    // raycasts, so the press reaches the root; pointer up shares OnPointerExit, which settles the
    // polaroid only if it is pressed.
    if (scrapBook) {
        auto& target = root.Add<PointerTarget>();
        target.OnDown.Add(&polaroid, &Polaroid::OnPointerDown);
        target.OnUp.Add(&polaroid, &Polaroid::OnPointerExit);
        target.OnExit.Add(&polaroid, &Polaroid::OnPointerExit);
        target.OnClick.Add(&polaroid, &Polaroid::OnPointerClick);
    }
    return polaroid;
}
