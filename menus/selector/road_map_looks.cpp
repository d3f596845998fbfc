/*
 * Builds a story's road map out of engine objects: the land with its houses, the three lines, the
 * points and their animations. BuildRoadMap works out the height from the number of stops, builds
 * the land, then the lines, then the points, and last ties the houses' lights to the bends, which
 * must exist by then. Stops and bends are added in path order, because RoadMap::Initialize later
 * numbers them in the order of the tree and runs the lines through them. The animators made here
 * react to keys that the components set.
 */
#include "engine/render/picture.h"
#include "flow/data/persistent_data.h"
#include "framework/ui/kit.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/mood/colorizer.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/windows.h"
#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/road_map.h"
#include "menus/selector/story_looks.h"

namespace {

using Paint = LevelSelectorColorController;

// The path. Positions are measured from the middle of the map's bottom edge.
constexpr float FIRST_STOP_Y = 420;
constexpr float STOP_PITCH = 245;
// Room above the last stop. With the minimum height below, maps of up to 6 stops are all 2340
// tall; 7 stops give 420 + 6 * 245 + 620 = 2510.
constexpr float HEADROOM = 620;
constexpr float MIN_HEIGHT = 2340;
// The signs alternate, also from the last entry back to the first, so the path crosses the middle
// between any two stops. The pattern repeats after eight stops.
constexpr std::array SWAY{-130.0f, 140.0f, -110.0f, 120.0f, -170.0f, 90.0f, -80.0f, 165.0f};
constexpr int BENDS = 7;

constexpr float POINT_SIZE = 122;
// Wider than the disc, so that a press just beside it still counts.
constexpr float POINT_TARGET = 170;
constexpr float POINT_RING = 6;
constexpr float SELECTED_SCALE = 1.22f;
constexpr float PRESSED_SCALE = 0.88f;
constexpr float ARROW_SIZE = 58;
/// From the point's centre to the arrow's: the arrow's back stands just clear of the selected point's ring.
constexpr float ARROW_REACH = POINT_SIZE * 0.66f + ARROW_SIZE * 0.3f;
constexpr float ARROW_LEAN = 9;
constexpr float ARROW_LEAN_TIME = 1.8f;
constexpr float FIREFLY_SIZE = 18;
constexpr float FIREFLY_PITCH = 32;
/// A press that travels further, in pixels, was a drag of the map.
constexpr float TAP_SLOP = 24;

// The hills overlap like tiles, each with its misty foot behind the dark crest of the next.
constexpr std::array RIDGES{"scenery/ridge_soft", "scenery/ridge_low"};
constexpr Vec2 HILL_SIZE{1900, 700};
// Less than a hill's height: each hill overlaps the next by 700 - 390 = 310.
constexpr float HILL_PITCH = 390;
constexpr float SKY_HEIGHT = 520;
constexpr float HOUSE_X = 420;
constexpr float HOUSE_SCALE = 0.8f;
// How far a house or tree is sunk below the crest, so that the slope drawn over it covers its
// foot.
constexpr float FOOTING = 26;
constexpr int EVERY_WINDOW = 99;

Vec2 StopPosition(int stop) {
    // Stop 9, for example, takes sway 9 % 8 = 1 and stands at x 140, y 420 + 9 * 245 = 2625.
    return {SWAY[stop % SWAY.size()], FIRST_STOP_Y + STOP_PITCH * static_cast<float>(stop)};
}

Place OnMap(Vec2 position, Vec2 size = {0, 0}) {
    return Place::At(Anchor::BOTTOM, position, size);
}

/// For each column of a ridge, how far down from its top the crest lies, in shares of its height. The ridge is
/// rasterised for it once a run, at half its size, which is fine enough to stand a house on and a quarter of the work.
const std::vector<float>& CrestOf(const std::string& ridge) {
    constexpr float CREST_SCALE = 0.5f;
    static PerRun<std::map<std::string, std::vector<float>>> known;
    // The entry is made before the picture is loaded, so a picture that fails to load leaves an
    // empty crest behind and is not tried again. A map keeps its entries in place as others are
    // added, so references handed out earlier stay good.
    const auto [crest, isNew] = known->try_emplace(ridge);
    const std::shared_ptr<Engine::Picture> picture = isNew ? Engine::Picture::Load(ridge) : nullptr;
    if (picture) {
        const Bitmap pixels = picture->Rasterise(Vec2(CREST_SCALE));
        for (int x = 0; x < pixels.Width; ++x) {
            int depth = 0;
            // Walks down to the first pixel that is at least half opaque. A column with none runs
            // to the bottom and gives 1.
            while (depth < pixels.Height && pixels.At(x, depth).a < 0.5f) {
                ++depth;
            }
            crest->second.push_back(static_cast<float>(depth) / static_cast<float>(pixels.Height));
        }
    }
    return crest->second;
}

/// How far below the top of a hill its crest lies, `x` from its middle.
float CrestDepth(const std::string& ridge, float x) {
    const std::vector<float>& crest = CrestOf(ridge);
    // Turns x into a column: with 950 columns, x = 420 gives (0.5 + 420 / 1900) * 950 = 685. A
    // column outside the picture, or an empty crest, counts as the full height, which puts the
    // foot near the hill's bottom edge.
    const int column = RoundToInt((0.5f + x / HILL_SIZE.x) * static_cast<float>(crest.size()));
    return (column >= 0 && column < std::ssize(crest) ? crest[column] : 1) * HILL_SIZE.y;
}

Object& Stand(Object& land, std::string_view picture, Vec2 foot, const Paint& paint) {
    const Sprite sprite(fmt::format("scenery/{0}", picture));
    Image& image = Kit::Picture(land, std::string(picture), Place::Pinned(Anchor::BOTTOM, foot, sprite.Size()), sprite);
    image.Material = paint.RoadMapButtonsMask;
    return image.Owner().Scaled(HOUSE_SCALE);
}

/// The windows are lit in the story's own mood until a mood is set: before any level has been played there is none,
/// and they would shine white.
void PaintInStoryMood(Object& lights, const StoryLook& look) {
    // Without such a mood the lights keep the colours they were built with.
    if (const Mood* mood = MoodController::GetMood(look.Location, look.Mood)) {
        Colorizer::PaintObject(lights, *mood);
    }
}

/// Returns the lights of the houses.
std::vector<Object*> BuildLand(Object& land, float height, const StoryLook& look, const Paint& paint) {
    std::vector<Object*> lights;
    int hill = 0;
    // Goes from the top down, so that each nearer hill is drawn over the one behind it. On a map
    // 2340 tall the tops lie at 1820, 1430, 1040, 650 and 260; the next would be below the ground.
    for (float top = height - SKY_HEIGHT; top > 0; top -= HILL_PITCH, ++hill) {
        const std::string ridge = RIDGES[hill % RIDGES.size()];
        // Flips every third hill while the two ridges alternate, so a ridge and its direction
        // repeat together only after six hills.
        const float mirror = hill % 3 == 0 ? -1 : 1;
        const float side = hill % 2 == 0 ? 1 : -1;
        // A flipped picture shows at x what it holds at -x, so the crest is looked up at x *
        // mirror. Without that, houses on flipped hills would float or sink.
        const auto crest = [&](float x) { return Vec2(x, top - CrestDepth(ridge, x * mirror) - FOOTING); };

        // Added before the hill itself, which therefore covers the foot. look.Houses must hold at
        // least one name, as its size is the divisor.
        Object& house = Stand(land, look.Houses[hill % look.Houses.size()], crest(side * HOUSE_X), paint);
        // The windows get an object of their own, so that WireLights can fade them without fading
        // the house.
        lights.push_back(&house.Child("Lights", Place::Fill()));
        BuildWindows(*lights.back(), house.Get<Image>()->Sprite, EVERY_WINDOW);
        PaintInStoryMood(*lights.back(), look);
        Stand(land, look.Trees, crest(-side * HOUSE_X), paint);
        // Only a tablet is wide enough to show these.
        Stand(land, look.Trees, crest(side * HOUSE_X * 1.7f), paint);

        Image& slope = Kit::Picture(land, "Hill", OnMap({0, top - HILL_SIZE.y / 2}, HILL_SIZE), ridge);
        slope.Material = paint.RoadMapElements;
        slope.Owner().SetScale({mirror, 1});
    }
    return lights;
}

/// Has each house lit by the bend that is nearest to its height.
void WireLights(const std::vector<Object*>& lights, const std::vector<RoadMapCorner*>& bends) {
    // A path of fewer than two stops has no bends, and min_element would then return an end that
    // cannot be dereferenced.
    if (bends.empty()) {
        return;
    }
    for (Object* light : lights) {
        // A light fills its house and so has no height of its own to compare; the house is its
        // parent.
        const float y = light->Parent()->AnchoredPosition().y;
        RoadMapCorner& bend = **std::ranges::min_element(
            bends, {}, [y](const RoadMapCorner* each) { return std::abs(each->Owner().AnchoredPosition().y - y); });
        // Several houses can fall to one bend, so an animator that is already there is used again.
        bend.Animator = bend.Owner().Ensure<Animator>();
        // A layer to a house: those beyond the end of the path all fall to its last bend.
        int layer = 0;
        // Finds the first layer not yet taken on this bend: its first house gets "Dark 0" and "Lit
        // 0", its second "Dark 1" and "Lit 1". Separate layers let all of them follow the same key
        // at once.
        while (bend.Animator->HasState(fmt::format("Lit {0}", layer))) {
            ++layer;
        }
        bend.Animator->AddState(fmt::format("Dark {0}", layer), Clip().Hold(Prop::Opacity(*light), 0), layer)
            .When({IfNot(bend.EnabledKey)});
        bend.Animator->AddState(fmt::format("Lit {0}", layer), Clip(1).To(Prop::Opacity(*light), 1), layer)
            .When({If(bend.EnabledKey)});
    }
}

RoadMapLines& BuildLines(Object& content, const Paint& paint) {
    Object& root = content.Child("Lines", OnMap({0, 0}));
    auto& lines = root.Add<RoadMapLines>();
    // Not in world space: the points are read once, and the line has to move with the content as
    // it scrolls. The shared material will do here, because SetFill changes this line's width and
    // not its material.
    lines.DottedLine = root.Child("Dotted").Add<LineRenderer>(
        {.Width = 10, .Pattern = LinePattern::Dotted, .WorldSpace = false, .Material = paint.RoadMapDottedLine});
    lines.GlowLine =
        root.Child("Glow").Add<LineRenderer>({.Width = 64,
                                              .Color = Color::WHITE.WithAlpha(0.4f),
                                              .Softness = 1,
                                              .Additive = true,
                                              .WorldSpace = false,
                                              .Material = Material::MakeGradient(Theme::LAMP, Theme::LAMP)});
    // Has a material of its own, since SetFill writes this map's progress into it; a shared one
    // would carry that progress to other maps.
    lines.FilledLine = root.Child("Filled").Add<LineRenderer>({.Width = 14,
                                                               .Color = Mix(Theme::LAMP, Theme::LAMP_CORE, 0.4f),
                                                               .WorldSpace = false,
                                                               .Material = Material::Make(paint.RoadMapLine->Shader)});
    return lines;
}

Image& Disc(Object& parent, std::string name, float size, float ring = 0, Color color = Color::WHITE) {
    return Kit::Picture(parent, std::move(name), Place::Centred(Vec2(size)), Sprite::Circle(ring), color);
}

/// Makes a point answer the pointer, and returns its face: a dark disc that sinks under a press.
Object& BuildFace(RoadMapButton& point, const Paint& paint) {
    Object& root = point.Owner();
    // Two nested objects, because both are scaled: "Press" by the pointer states below, "Face" by
    // the selection in BuildLevelPoint. The scales multiply, so a selected point under a press
    // stands at 1.22 * 0.88, about 1.07, and neither animation overwrites the other.
    Object& face = root.Child("Press").Child("Face");
    Disc(face, "Disc", POINT_SIZE).Material = paint.RoadMapButtons;
    Disc(face, "Edge", POINT_SIZE, POINT_RING).Material = paint.RoadMapDottedLine;

    auto& target = root.Add<PointerTarget>();
    target.OnEnter.Add(&point, &RoadMapButton::OnPointerEnter);
    target.OnExit.Add(&point, &RoadMapButton::OnPointerExit);
    target.OnDown.Add(&point, &RoadMapButton::OnPointerDown);
    target.OnUp.Add(&point, [&point](const PointerEvent& pointer) {
        // The map moves with the finger, so a drag that begins on a point never leaves it.
        if (glm::distance(pointer.Position, pointer.PressPosition) > TAP_SLOP) {
            // Reporting an exit before the release makes a drag look like a press that left the
            // point, so the release after it does not count as a tap.
            point.OnPointerExit();
        }
        point.OnPointerUp();
    });

    const Property<float> scale = Prop::Scale(*face.Parent());
    point.Animator = root.Add<Animator>();
    point.Animator->AddState("Rest", Clip().Hold(scale, 1));
    point.Animator->AddState("Press", Clip(0.08f).To(scale, PRESSED_SCALE)).When({If(RoadMapButton::PRESS)});
    point.Animator->AddState("Release", Clip(Stock::QUICK).To(scale, 1)).When({If(RoadMapButton::RELEASE)});
    point.Animator->AddState("Open", Clip(Stock::SLOW).Keyed(scale, {{Stock::QUICK, 1.2f}, {Stock::SLOW, 1}}))
        .When({If(RoadMapButton::OPEN)});
    return face;
}

/// The arrow grows out of the point's ring towards the next level, in the point's light, and leans along the path.
void BuildArrow(RoadMapLevelButton& point, Object& beacon, bool isLast) {
    point.Arrow = beacon.Child("Arrow");
    // The last level has nothing to point to. The arrow is still built, so that the point's
    // references are set.
    point.Arrow->SetActive(!isLast);
    // The tip is set off from the arrow's centre, which is the point's centre, so turning Arrow
    // swings the tip around the ring.
    Object& tip = point.Arrow->Child("Tip", Place::Centred(Vec2(ARROW_SIZE), {0, ARROW_REACH}));
    Kit::Picture(tip, "Glow", Place::Centred(Vec2(ARROW_SIZE * 2.2f)), Sprite::Glow(), Theme::LAMP_GLOW);
    point.ArrowHead = Kit::Picture(tip, "Head", Place::Fill(), "ui/path_arrow", Theme::LAMP);
    // Moves the tip from 97.92 out to 106.92 and back in 1.8 seconds. It animates the tip alone,
    // which leaves the direction of Arrow untouched.
    tip.Add<Animator>().AddState(
        "Lean", Clip(ARROW_LEAN_TIME)
                    .Keyed(Prop::AnchoredY(tip), {{0, ARROW_REACH},
                                                  {ARROW_LEAN_TIME / 2, ARROW_REACH + ARROW_LEAN, Ease::InOutSine},
                                                  {ARROW_LEAN_TIME, ARROW_REACH, Ease::InOutSine}})
                    .Looped());
}

Object& BuildBeacon(RoadMapLevelButton& point, Object& face, bool isLast) {
    Object& beacon = face.Child("Beacon");
    // The halo has its own opacity and animator, so its breathing does not disturb the opacity of
    // the beacon, which the point's states set. The core and the arrow stand outside it and stay
    // steady.
    Object& halo = beacon.Child("Halo");
    halo.Add<CanvasGroup>().Alpha = 0.55f;
    point.SelectedLight =
        Kit::Picture(halo, "Light", Place::Centred(Vec2(POINT_SIZE * 2.8f)), Sprite::Glow(), Theme::LAMP);
    point.SelectedBase = Disc(halo, "Base", POINT_SIZE * 1.26f, Theme::OUTLINE, Theme::LAMP);
    halo.Add<Animator>().AddState("Breathe", Stock::Breathe(halo));
    point.LightParticles = beacon.Child("Sparks").Add<ParticleSystem>(
        {.StartColor = Theme::LAMP, .Rate = 4, .Lifetime = {2, 3}, .Size = {10, 20}, .Speed = {40, 60}});
    point.SelectedCore = Disc(beacon, "Core", POINT_SIZE, 0, Theme::LAMP);
    BuildArrow(point, beacon, isLast);
    return beacon;
}

void BuildLevelPoint(Object& points, Vec2 position, const GameplayData& level, bool isLast, const Paint& paint) {
    Object& root = points.Child(fmt::format("Level {0}", level.LevelNumber), OnMap(position, Vec2(POINT_TARGET)));
    auto& point = root.Add<RoadMapLevelButton>();
    Object& face = BuildFace(point, paint);
    Object& won = face.Child("Won");
    point.SelectedCore1 = Disc(won, "Ring", POINT_SIZE, POINT_RING, Theme::LAMP);
    point.FireflyEnabledColor = Theme::FIREFLY;
    point.FieflyDisabeldColor = Theme::INK.WithAlpha(0.22f);
    const auto fireflies = std::ranges::count(level.GridData.NodeData, NodeType::Firefly, &NodeData::Type);
    for (int i = 0; i < fireflies; ++i) {
        // Fireflies line up on the side away from the middle, clear of the path: at x = -130 the
        // first two stand at -93 and -125 from the point's centre.
        const float x = std::copysign(POINT_SIZE / 2 + FIREFLY_PITCH * static_cast<float>(i + 1), position.x);
        point.Fireflies.emplace_back(
            Kit::Picture(won, "Firefly", Place::Centred(Vec2(FIREFLY_SIZE), {x, 0}), Sprite::Circle()));
    }
    Object& beacon = BuildBeacon(point, face, isLast);
    // Added after the beacon, so that the number is drawn over its lit core.
    point.LevelNumber = Kit::Label(face, "Number", Place::Centred(Vec2(POINT_SIZE)), {}, Theme::LABEL);

    // Each pose sets all four properties, so no state inherits a value from the one before it.
    // `lit` shows the ring and the fireflies, `selected` the beacon and the larger face.
    const auto pose = [&](float lit, float selected, Color ink) {
        return Clip()
            .Hold(Prop::Opacity(won), lit)
            .Hold(Prop::Opacity(beacon), selected)
            .Hold(Prop::Scale(face), Mix(1.0f, SELECTED_SCALE, selected))
            .Hold(Prop::Color(*point.LevelNumber), ink);
    };
    // The pointer states run on the default layer. A layer apart lets a point keep its look while
    // it is pressed.
    constexpr int STATE_LAYER = 1;
    Animator& animator = *point.Animator;
    animator.AddState("Locked", pose(0, 0, Theme::INK.WithAlpha(0.55f)), STATE_LAYER).When({If(point.LockedKey)});
    animator.AddState("Selected", pose(0, 1, Theme::INK_ON_LAMP), STATE_LAYER).When({If(point.SelectedKey)});
    // Has no key of its own: it asks only that the point is not locked.
    animator.AddState("Won", pose(1, 0, Theme::INK), STATE_LAYER).When({IfNot(point.LockedKey)});
}

void BuildTutorialPoint(Object& points, Vec2 position, const Paint& paint) {
    auto& point = points.Child("Tutorial", OnMap(position, Vec2(POINT_TARGET))).Add<RoadMapTutorialButton>();
    Object& face = BuildFace(point, paint);
    // Always lit, since this point has no locked, selected or won look.
    Disc(face, "Ring", POINT_SIZE, POINT_RING, Theme::LAMP);
    Kit::Picture(face, "Icon", Place::Centred(Vec2(Theme::ICON)), "icons/home", Theme::INK);
}

/// Enough bends between a stop and the one before it to round the path into an S.
void BuildBends(Object& points, int stop) {
    const Vec2 from = StopPosition(stop - 1);
    const Vec2 to = StopPosition(stop);
    for (int bend = 1; bend <= BENDS; ++bend) {
        // Dividing by one more than the number of bends keeps them off the stops themselves: t
        // runs from 1/8 to 7/8.
        const float t = static_cast<float>(bend) / (BENDS + 1);
        // Height grows evenly while x is eased, which makes the path leave and reach each stop
        // almost upright. Between stops 0 and 1, bend 4 has t = 0.5 and lies at x 5, y 542.5.
        points.Child("Bend", OnMap({Mix(from.x, to.x, Eased(Ease::InOutSine, t)), Mix(from.y, to.y, t)}))
            .Add<RoadMapCorner>();
    }
}

void BuildPoints(Object& points, const Package& pack, const StoryLook& look, const Paint& paint) {
    int stop = 0;
    if (look.LeadsFromTutorial) {
        BuildTutorialPoint(points, StopPosition(stop++), paint);
    }
    for (const GameplayData& level : pack.Levels) {
        // The first stop has nothing before it to be joined to. The bends go in ahead of the level
        // they lead to, and so receive its number. A tutorial and three levels make 4 stops and 21
        // bends.
        if (stop > 0) {
            BuildBends(points, stop);
        }
        // Compares addresses, so `level` has to stay a reference into the pack; a copy would never
        // match the last level.
        BuildLevelPoint(points, StopPosition(stop++), level, &level == pack.LastLevel(), paint);
    }
}

} // namespace

RoadMap& BuildRoadMap(Object& parent, const StoryLook& look, const Paint& paint) {
    Animator& animator = BuildPage(parent, fmt::format("Road Map {0}", look.Pack));
    Object& root = animator.Owner();
    auto& map = root.Add<RoadMap>();
    map.Animator = animator;
    // Shown runs at the end of the way in, and its event is what a waiting transition listens for.
    AddPageEntrances(animator, If(RoadMap::SHOW), Bind(&map, &RoadMap::Shown));
    AddPageExits(animator, IfNot(RoadMap::SHOW), Bind(&map, &RoadMap::Hidden));

    const Package* found = PersistentData::PackagesData()->Package(look.Pack);
    const Package none;
    // An unknown pack is treated as an empty one, which gives a map with land but no levels.
    // `none` has to live as long as this reference.
    const Package& pack = found ? *found : none;
    const int stops = pack.NumberOfLevels() + (look.LeadsFromTutorial ? 1 : 0);
    // The inner max keeps an empty map from asking for stop -1. Ten stops reach 2625 + 620 = 3245.
    const float height = std::max(MIN_HEIGHT, StopPosition(std::max(stops - 1, 0)).y + HEADROOM);

    auto& scroll = root.Add<RoadMapScroll>();
    map.RoadMapScroll = scroll;
    root.Add<PointerTarget>().OnWheel.Add(&scroll, &RoadMapScroll::Spin);
    Kit::Picture(root, "Sky", Place::Fill(), {}).Material = paint.RoadMapBackGround;
    scroll.Container = root;
    scroll.Center = root.Child("Centre");
    // A child of the root and not of the content, so that it can move at its own, slower speed.
    scroll.RoadMapElements = root.Child("Stars", Place::Fill());
    scroll.RoadMapElements->Add<ParticleSystem>(
        {.StartColor = Theme::INK, .Rate = 14, .Lifetime = {6, 10}, .Size = {6, 14}, .Prewarm = true});
    Object& content = root.Child("Content", Place::Band(Anchor::BOTTOM, 0, height));
    scroll.Content = content;

    // Land, lines and points are added in this order so that each is drawn over the one before.
    // The lights are kept until the bends they depend on have been built.
    const std::vector<Object*> lights = BuildLand(content.Child("Land", Place::Fill()), height, look, paint);
    map.RoadMapLines = BuildLines(content, paint);
    map.RoadMapPointContainer = content.Child("Points", Place::Fill());
    BuildPoints(*map.RoadMapPointContainer, pack, look, paint);
    WireLights(lights, map.RoadMapPointContainer->GetAllInChildren<RoadMapCorner>());
    return map;
}
