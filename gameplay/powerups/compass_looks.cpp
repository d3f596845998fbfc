// A hint is a ribbon of cool light. A glint leads it while it is drawn, arrows drift along it to show the way, and a
// ring marks where it ends.

#include "gameplay/powerups/compass_looks.h"

#include "framework/ui/kit.h"
#include "gameplay/line/connection_line.h"
#include "gameplay/mood/color_tags.h"
#include "gameplay/powerups/compass_controller.h"

namespace {

// Replaces the controller's default. For a level path of 20 entries it gives 6 steps, so at most 7
// points a hint.
constexpr int HINT_PERCENTAGE = 30;
constexpr float DRAWING_TIME = 1.8f;

// In world units, of which one is about a cell.
constexpr float GLOW_WIDTH = 0.62f;
constexpr float RIBBON_WIDTH = 0.27f;
// About two arrows to a cell; at the speed below, an arrow takes roughly 1.1 seconds to reach the
// place of the next.
constexpr float ARROW_PITCH = 0.5f;
constexpr float ARROW_SPEED = 0.45f;
// Applies at both ends, so on a line shorter than 0.7 no arrow becomes fully opaque. Halfway along
// a line of 0.5, the alpha is 0.25 / 0.35, about 0.71.
constexpr float ARROW_FADE_LENGTH = 0.35f;

constexpr float GLOW_ALPHA = 0.36f;
constexpr float RIBBON_ALPHA = 0.24f;
constexpr Vec2 ARROW_SIZE{50, 50};
constexpr Vec2 GLINT_SIZE{22, 22};
constexpr float GLINT_RADIUS = 110;
constexpr Vec2 RING_SIZE{122, 122};
constexpr float RING_OUTLINE = 4;

/// Dresses whatever part of a hint line has been drawn so far.
class CompassTrim final : public Component {
public:
    Ref<CompassView> View;
    Ref<LineRenderer> Ribbon;
    Ref<Object> Arrows;
    Ref<Object> Tip;
    Ref<Image> Ring;
    Ref<Light> Halo;
    Ref<ParticleSystem> Dust;

    static constexpr std::string_view DRAWING = "Drawing";

private:
    void Start() override {
        // The line's material is the source of the colours, so it must hold them before this runs.
        // BuildHintLine sets the references used here.
        const Material& colors = *View->Line->Material;
        const Color base = colors.GetColor(CompassView::BASE_COLOR);
        Ribbon->Color = base.WithAlpha(RIBBON_ALPHA);
        Ring->Color = base.WithAlpha(Ring->Color.a);
        Halo->Color = base;
        Dust->Color = colors.GetColor(CompassView::FRONT_COLOR);
        m_ArrowColor = colors.GetColor(CompassView::DYNAMIC_COLOR);
    }

    void Update() override {
        const std::vector<Vec3>& points = View->Line->Points;
        // The ribbon copies the points drawn so far each frame, and so grows together with the
        // glow.
        Ribbon->Points = points;
        if (!points.empty()) {
            // Moved before it is activated, so that the tip does not first show at an old place.
            // An empty line has no last point, and hides the tip instead.
            Tip->SetPosition(points.back());
        }
        Tip->SetActive(!points.empty());
        Tip->Get<Animator>()->SetBool(DRAWING, View->Busy);

        // Wrapping at one pitch is invisible: each arrow lands where its neighbour was, and the
        // one that appears at the start has an alpha near 0.
        m_Drift = std::fmod(m_Drift + ARROW_SPEED * Clock::Delta(), ARROW_PITCH);
        PlaceArrows(points);
    }

    // Walks the line segment by segment, with `along` the distance of the next arrow from the
    // start and `passed` the length of the segments already done. On the points (0,0), (1,0),
    // (1,1) with a drift of 0.2, arrows fall at 0.2, 0.7, 1.2 and 1.7; the third is 0.2 into the
    // second segment, at (1, 0.2).
    void PlaceArrows(const std::vector<Vec3>& points) {
        const float length = PolylineLength(points);
        float along = m_Drift;
        float passed = 0;
        int placed = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 step = points[i + 1] - points[i];
            const float stepLength = glm::length(step);
            // The distance carries over from one segment to the next, which keeps the spacing even
            // round corners. A segment of no length never enters the loop, so the division by
            // stepLength is not reached with zero.
            for (; along < passed + stepLength; along += ARROW_PITCH) {
                Image& arrow = Arrow(placed++);
                arrow.Owner().SetPosition(Vec2(points[i]) + step * ((along - passed) / stepLength));
                arrow.Owner().PointRightAlong(step);
                arrow.SetAlpha(std::clamp(std::min(along, length - along) / ARROW_FADE_LENGTH, 0.0f, 1.0f));
            }
            passed += stepLength;
        }
        // Arrows left over from a longer line are made transparent and kept for reuse.
        while (placed < Arrows->ChildCount()) {
            Arrow(placed++).SetAlpha(0);
        }
    }

    // Reuses the child at this index or adds one. Callers count up from 0, so an index is at most
    // one past the last child.
    Image& Arrow(int index) {
        return index < Arrows->ChildCount()
                   ? *Arrows->ChildAt(index).Get<Image>()
                   : Kit::Picture(*Arrows, "Arrow", Place::Centred(ARROW_SIZE), "effects/hint_arrow", m_ArrowColor);
    }

    Color m_ArrowColor;
    float m_Drift = 0;
};

// Builds the tip hidden and at rest: no light, a transparent ring and a glint of scale 0. The tip
// stays inactive until CompassTrim has a point to put it on.
void BuildTip(CompassTrim& trim) {
    Object& tip = trim.Owner().Child("Tip").Inactive();
    Light& halo = tip.Child("Halo").Add<Light>({.Intensity = 0, .OuterRadius = GLINT_RADIUS});
    ParticleSystem& dust = tip.Child("Dust", Place::Centred(GLINT_SIZE))
                               .Add<ParticleSystem>({.Rate = 40,
                                                     .Lifetime = {0.5f, 1.1f},
                                                     .Size = {10, 24},
                                                     .Speed = {30, 110},
                                                     .Drag = 0.8f,
                                                     .WorldSpace = true,
                                                     .PlayOnEnable = false});
    Image& ring = Kit::Picture(tip, "Ring", Place::Centred(RING_SIZE), Sprite::Circle(RING_OUTLINE));
    ring.SetAlpha(0);
    Object& glint = Kit::Picture(tip, "Glint", Place::Centred(GLINT_SIZE), Sprite::Circle()).Owner().Scaled(0);

    // Both states animate the same four properties, so each undoes what the other did.
    const auto pose = [&](float glintScale, float light, float ringScale, float ringAlpha) {
        return Clip(Stock::SLOW)
            .To(Prop::Scale(glint), glintScale)
            .To(Prop::Field(halo, &Light::Intensity), light)
            .To(Prop::Scale(ring.Owner()), ringScale, Ease::OutBack)
            .To(Prop::Alpha(ring), ringAlpha);
    };
    Animator& animator = tip.Add<Animator>();
    // The ring shrinks to 0.3 unseen while the line is drawn, which gives it room to spring up to
    // full size on landing.
    animator.AddState("Lead", pose(1, 0.7f, 0.3f, 0).At(0, Bind(&dust, &ParticleSystem::Play)))
        .When({If(CompassTrim::DRAWING)});
    // The glint vanishes, the light sinks to a faint glow and the dust stops; the ring then goes
    // on breathing in Wait.
    animator.AddState("Land", pose(0, 0.25f, 1, 0.9f).At(0, Bind(&dust, &ParticleSystem::Stop)))
        .When({IfNot(CompassTrim::DRAWING)})
        .Then("Wait");
    animator.AddState("Wait", Stock::Breathe(ring.Owner()));

    trim.Tip = tip;
    trim.Ring = ring;
    trim.Halo = halo;
    trim.Dust = dust;
}

CompassView& BuildHintLine(Object& root) {
    // The canvas sorts on its own so that a hint can take the order that the controller passes to
    // Initialize.
    CompassView& view = root.With<Canvas>({.OverrideSorting = true}).Add<CompassView>();
    view.Line =
        root.Add<LineRenderer>({.Width = GLOW_WIDTH, .Color = Color::WHITE.WithAlpha(GLOW_ALPHA), .Softness = 1});

    CompassTrim& trim = root.Add<CompassTrim>();
    trim.View = view;
    // Has no colour yet; CompassTrim gives it one from the line's material when it starts.
    trim.Ribbon = root.Child("Ribbon").Add<LineRenderer>({.Width = RIBBON_WIDTH});
    trim.Arrows = root.Child("Arrows");
    BuildTip(trim);
    return view;
}

} // namespace

void BuildCompass(Object& board) {
    Object& root = board.Child("Compass Hints");
    CompassController& compass = root.Add<CompassController>();
    compass.LineParent = root;
    compass.CompassViewPrefab = {"Hint", BuildHintLine};
    compass.HintPercentage = HINT_PERCENTAGE;
    compass.AnimationDuration = DRAWING_TIME;
    // Fills both lists in step, as the controller pairs them by index: base, front, dynamic. Base
    // and front share a tag. The ink is what a gradient shows until a mood supplies its tag's
    // colour.
    for (const std::string_view tag :
         {ColorTags::ELEMENTS_INTERACTIVE, ColorTags::ELEMENTS_INTERACTIVE, ColorTags::OBSTRUCTION_ZONE}) {
        compass.ColorTags.emplace_back(tag);
        compass.Gradients.push_back(Gradient::Between(Theme::INK, Theme::INK));
    }
}
