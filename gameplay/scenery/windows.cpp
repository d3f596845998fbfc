/*
 * Finds the windows drawn in a picture's SVG source and lays lights over them. BuildWindows gets
 * the panes from a cache, makes a glow and a pane for each, and adds a turning beam to a beacon.
 * Lights past the always-lit count start dark and receive the animator states that light them.
 */
#include "gameplay/scenery/windows.h"

#include "framework/ui/kit.h"
#include "gameplay/effects/window_animation.h"
#include "gameplay/mood/colored_object.h"

#include <charconv>

namespace {

constexpr float PANE_CORNER = 4;
/// The glow's width, in the pane's heights.
constexpr float WINDOW_GLOW = 4.2f;
constexpr float BEACON_GLOW = 9;
constexpr float GLOW_ALPHA = 0.42f;
constexpr float CATCH_TIME = 0.5f;
constexpr float BEAM_TURN_TIME = 14;

struct Pane {
    /// From the picture's top-left corner, downwards.
    Vec2 Corner;
    Vec2 Size;
    bool IsBeacon;
};

float Attribute(std::string_view element, std::string_view name) {
    // The leading space keeps "x" from matching inside "rx". The number ends at the closing quote,
    // and a missing attribute reads as 0.
    const std::string opening = fmt::format(" {}=\"", name);
    float value = 0;
    if (const std::size_t at = element.find(opening); at != std::string_view::npos) {
        std::from_chars(element.data() + at + opening.size(), element.data() + element.size(), value);
    }
    return value;
}

std::vector<Pane> ReadPanes(std::string_view svg) {
    std::vector<Pane> panes;
    for (std::size_t at = svg.find("<rect"); at != std::string_view::npos; at = svg.find("<rect", at + 1)) {
        // Only the opening tag is searched, so a class on a later element is not taken for this
        // one's.
        const std::string_view rect = svg.substr(at, svg.find('>', at) - at);
        const bool beacon = rect.find("class=\"beacon\"") != std::string_view::npos;
        if (beacon || rect.find("class=\"window\"") != std::string_view::npos) {
            panes.push_back({{Attribute(rect, "x"), Attribute(rect, "y")},
                             {Attribute(rect, "width"), Attribute(rect, "height")},
                             beacon});
        }
    }
    return panes;
}

const std::vector<Pane>& PanesOf(const Sprite& picture) {
    static PerRun<std::map<std::string, std::vector<Pane>>> known;
    // Each picture is read once per run, however many pieces use it. A file that cannot be read
    // leaves an empty list, which is kept as well. The returned reference survives later
    // additions, because a map does not move its entries.
    const auto [entry, isNew] = known->try_emplace(picture.Path());
    if (isNew) {
        entry->second = ReadPanes(Resources::ReadFile("pictures/" + picture.Path() + ".svg").value_or(""));
    }
    return entry->second;
}

/// Seen from the side, a turning beam shortens, passes behind the lamp and reaches out the other way.
void AddBeam(Object& window) {
    const Sprite sprite("scenery/beam");
    Image& beam = Kit::Picture(window, "Beam", Place::Centred(sprite.Size()), sprite);
    Object& ray = beam.Owner().Tagged(ColorTags::ELEMENTS_ENERGIZED);
    // Scaling happens about the pivot, so the beam's left end stays at the lamp while its width
    // passes through zero and flips. It reaches fully right at 7 seconds and left again at 14.
    ray.SetPivot(Anchor::LEFT);
    const Clip turn =
        Clip(BEAM_TURN_TIME)
            .Keyed(Prop::ScaleXY(ray), {{0, {-1, 1}}, {BEAM_TURN_TIME / 2, {1, 1}}, {BEAM_TURN_TIME, {-1, 1}}})
            .Looped();
    ray.Add<Animator>().AddState("Turn", turn);
}

Object& BuildLight(Object& parent, const Pane& pane) {
    // SVG measures down from the top and the engine up, hence the minus below. A pane at (10, 20)
    // of size (6, 8) has its centre at (13, 24) and is placed at (13, -24).
    const Vec2 centre = pane.Corner + pane.Size / 2.0f;
    Object& window = parent.Child("Window", Place::At(Anchor::TOP_LEFT, {centre.x, -centre.y}, pane.Size));
    if (pane.IsBeacon) {
        AddBeam(window);
    }
    // A square measured by the pane's height alone: a window 10 high glows 42 across, a beacon 90.
    const Vec2 reach(pane.Size.y * (pane.IsBeacon ? BEACON_GLOW : WINDOW_GLOW));
    window.Child("Glow", Place::Centred(reach))
        .Tagged(ColorTags::LIGHTS_ON_DARK)
        .Add<Image>({.Sprite = Sprite::Glow(), .Color = Color::WHITE.WithAlpha(GLOW_ALPHA), .Additive = true});
    window.Child("Pane", Place::Fill())
        .Tagged(pane.IsBeacon ? ColorTags::ELEMENTS_ENERGIZED : ColorTags::LIGHTS_ON_LIGHT)
        .Add<Image>({.Sprite = Sprite::Rounded(PANE_CORNER)});
    return window;
}

/// A wick that catches, gutters once and burns.
void WaitForWin(Object& window) {
    window.Add<CanvasGroup>().Alpha = 0;
    const Property<float> light = Prop::Opacity(window);
    Animator& animator = window.Add<Animator>();
    animator.AddState(std::string(WindowAnimation::IDLE), Clip(Stock::SLOW).To(light, 0));
    // The light jumps to 0.8 by 0.1 seconds, sinks to 0.5 at 0.2 and is full at 0.5.
    animator.AddState(
        std::string(WindowAnimation::COMPLETE),
        Clip(CATCH_TIME).Keyed(light, {{CATCH_TIME * 0.2f, 0.8f}, {CATCH_TIME * 0.4f, 0.5f}, {CATCH_TIME, 1}}));
    window.Add<WindowAnimation>();
}

} // namespace

void BuildWindows(Object& body, const Sprite& picture, int alwaysLit) {
    const std::vector<Pane>& panes = PanesOf(picture);
    if (panes.empty()) {
        return;
    }
    Object& windows = body.Child("Windows", Place::Fill()).With<ColoredObject>();
    for (int i = 0; i < std::ssize(panes); ++i) {
        Object& window = BuildLight(windows, panes[i]);
        // Panes count in the order of the SVG, so with alwaysLit 2 the first two burn from the
        // start and the rest wait. Moving a rect within the picture can change which ones those
        // are.
        if (i >= alwaysLit) {
            WaitForWin(window);
        }
    }
}
