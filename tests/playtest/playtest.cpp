/*
 * Runs the game in a Stage and judges it by its screen and its log. Start builds a new Stage and
 * Quit takes it down, while the date, the seconds played, the figures and the picture count stay
 * in the Playtest and carry over to the next run. Lookups walk the scene tree and accept an object
 * only if a press on its middle would reach it. Expect and CheckLog report failure by throwing,
 * and the waits go through Expect.
 */
#include "tests/playtest/playtest.h"

#include "app/game.h"
#include "engine/ui/showing.h"
#include "platform/device/browser.h"
#include "platform/device/clipboard.h"
#include "platform/device/gallery.h"
#include "services/ads/desktop_ads.h"

namespace {

/// Warnings that mean that the player was denied a sound or a text.
constexpr std::string_view SERIOUS_WARNINGS[] = {"No Sound", "No dialogue with", "Missing: ", "No Translation: "};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Searches depth first and passes over inactive branches. The path comes with a slash in front, so
// "/Card/Close" matches "/Menu/Card/Close" but not "/Menu/Big Card/Close". A match that cannot be
// pressed does not end the search: its children and then its siblings are tried.
Object* FindPressableBelow(const Object& parent, std::string_view path) {
    for (Object* child : parent.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        const bool named = path.ends_with(child->Name) && child->Path().ends_with(path);
        if (Object* found = named && Playtest::CanPress(*child) ? child : FindPressableBelow(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The list keeps a pointer to this object, so a scenario has to stay where it was constructed for
// as long as the list is used.
Scenario::Scenario(std::string name, std::string description, std::function<void(Playtest&)> play)
    : Name(std::move(name)), Description(std::move(description)), Play(std::move(play)) {
    All().push_back(this);
}

std::vector<const Scenario*>& Scenario::All() {
    // Made on first use, so scenarios in different source files can register in whatever order
    // their constructors run.
    static std::vector<const Scenario*> all;
    return all;
}

Playtest::Playtest(PlaytestOptions options)
    : Options(std::move(options)), m_Date(*Stage::DefaultOptions().SimulatedStart) {
    Platform::DesktopOptions& desktop = Options.Game.Desktop;
    // Replaced even when the options name a folder, unlike the data folder below, which a scenario
    // may choose.
    desktop.SettingsFolder = Scratch.Path / "settings";
    if (desktop.DataFolder.empty()) {
        desktop.DataFolder = Scratch.Path / "data";
    }
}

void Playtest::Start(const Action& prepare) {
    // Makes Start a restart as well. An error in the log of the run before is thrown from here.
    Quit();
    HostOptions host = HostOptionsFor(Options.Game);
    host.Seed = Options.Seed;
    host.SimulatedStart = m_Date;
    host.Paced = Options.Paced;
    m_Stage.emplace(std::move(host));
    Platform::Desktop::Install(Options.Game.Desktop);
    // What the game gives the player to keep stays in the run's own folder and memory.
    Platform::Gallery::Current().Root = Scratch.Path / "pictures";
    Platform::Clipboard::Install();
    Platform::Browser::Install();
    Platform::AdMediation::Install<DesktopAds>(DesktopAds::Pace::InStep);
    // After the installs, which would otherwise replace a service swapped in here, and before
    // StartGame, so that the game finds the prepared save.
    if (prepare) {
        prepare();
    }
    StartGame(Options.Game);
    m_Stage->Step();
}

void Playtest::Quit() {
    if (m_Stage) {
        // Read while the stage still stands. The next Start takes this date as its own, so time
        // never jumps back between runs.
        m_Date = Clock::Wall();
        m_SecondsPlayed += Clock::RealTime();
        m_Stage->Host.Shutdown();
        // After the shutdown, so that errors logged while closing count, and before the reset,
        // since the log belongs to the stage.
        CheckLog();
        m_Stage.reset();
    }
}

Stage& Playtest::Game() {
    Expect(m_Stage.has_value(), "the game to be running");
    return *m_Stage;
}

void Playtest::Expect(bool holds, std::string_view what) {
    if (holds) {
        return;
    }
    // Shot and CheckLog can both call Game(), which calls Expect again. Without this condition a
    // missing stage would send the three round in circles. The picture comes first because
    // CheckLog may throw.
    if (m_Stage) {
        Shot("failure");
        // An error in the log is the likelier cause.
        CheckLog();
    }
    throw std::runtime_error(fmt::format("expected {0}", what));
}

void Playtest::WaitFor(std::string_view what, const std::function<bool()>& condition, double timeout) {
    Expect(Game().WaitUntil(condition, timeout), fmt::format("{0} within {1} s", what, timeout));
}

void Playtest::CheckLog() {
    std::vector<std::string> lines = Game().Logged.Errors();
    for (std::string& warning : Game().Logged.Lines(LogLevel::Warning)) {
        // Warnings count only when they start with one of these phrases, whereas an allowed error
        // may stand anywhere in a line. The allowance covers both kinds.
        if (std::ranges::any_of(SERIOUS_WARNINGS, [&](std::string_view start) { return warning.starts_with(start); })) {
            lines.push_back(std::move(warning));
        }
    }
    for (const std::string& line : lines) {
        if (std::ranges::none_of(m_AllowedErrors,
                                 [&](const std::string& allowed) { return Contains(line, allowed); })) {
            throw std::runtime_error("the game logged: " + line);
        }
    }
}

bool Playtest::CanPress(const Object& object) {
    const Vec2 middle = EventSystem::ScreenRect(object).Centre();
    if (!*EventSystem::Enabled || !Rect{{0, 0}, Screen::Size()}.Contains(middle)) {
        return false;
    }
    const std::vector<RayHit> hits = EventSystem::RaycastAll(middle);
    // Only the hit in front matters: an object behind a popup is not pressable, even though the
    // ray passes through it too.
    if (hits.empty() || !hits.front().Target->IsWithin(object)) {
        return false;
    }
    const PointerTarget* target = hits.front().Target->GetInParents<PointerTarget>();
    // A hit with no PointerTarget to answer for it passes, so a plain picture in front counts as
    // pressable. A label in a disabled button does not.
    return !target || (target->IsActiveAndEnabled() && target->IsInteractable());
}

Object* Playtest::FindPressable(std::string_view name) {
    for (const Object* root : Scenes::Roots()) {
        // The slash makes the name begin at a step of the path. A root is never found itself, as
        // the search starts with its children.
        if (Object* found = FindPressableBelow(*root, fmt::format("/{0}", name))) {
            return found;
        }
    }
    return nullptr;
}

void Playtest::TapOn(std::string_view name) {
    constexpr float RESTING_SPEED = 2;
    std::optional<Vec2> seenAt;
    WaitFor(fmt::format("to be able to press \"{0}\"", name), [&] {
        const Object* found = FindPressable(name);
        // Compares this sighting with the one before. A button that moves from x 100 to 110 is
        // still sliding; from 110 to 111 it has come to rest. Losing sight of it clears the
        // memory, and two new sightings are needed.
        const auto before =
            std::exchange(seenAt, found ? std::optional(EventSystem::ScreenRect(*found).Centre()) : std::nullopt);
        return before && seenAt && glm::distance(*before, *seenAt) < RESTING_SPEED;
    });
    Game().Tap(*seenAt);
}

bool Playtest::Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindAll<Text>(),
                               [text](const Text* label) { return Contains(label->Content, text) && IsSeen(*label); });
}

bool Playtest::IsSeen(const Graphic& graphic) {
    constexpr float FAINTEST = 0.5f;
    float alpha = graphic.IsActiveAndEnabled() ? graphic.Color.a : 0;
    for (const Object* object = &graphic.Owner(); object; object = object->Parent()) {
        // Opacity multiplies up the tree: a graphic of 0.8 in a group of 0.7 comes to 0.56 and is
        // seen, but another group of 0.8 above makes it 0.448, which is not. One disabled canvas
        // brings it to 0.
        alpha *= object->Visuals.Group ? object->Visuals.Group->Alpha : 1;
        alpha *= object->Visuals.Canvas && !object->Visuals.Canvas->Enabled() ? 0 : 1;
    }
    const Object& object = graphic.Owner();
    const bool hasView = Showing::Of(object).IsOverlay() || EventSystem::CameraOf(object);
    return alpha >= FAINTEST && hasView && EventSystem::ScreenRect(object).Overlaps({{0, 0}, Screen::Size()});
}

void Playtest::Shot(std::string_view name) {
    if (!Options.ShotsFolder.empty()) {
        std::filesystem::create_directories(Options.ShotsFolder);
        // The number counts on across restarts, as in 001-splash.png and 002-consent.png, so the
        // files sort in the order of play. It stands still when no folder was given.
        Game().Screenshot(Options.ShotsFolder / fmt::format("{0:03}-{1}.png", ++m_Shots, name));
    }
}

void Playtest::Tally(std::string_view figure, int amount) {
    // A list rather than a map, so that the figures print in the order in which they were first
    // tallied.
    const auto found = std::ranges::find_if(m_Figures, [figure](const auto& entry) { return entry.first == figure; });
    (found != m_Figures.end() ? *found : m_Figures.emplace_back(figure, 0)).second += amount;
}

std::string Playtest::Figures() const {
    std::string line;
    for (const auto& [figure, count] : m_Figures) {
        line += fmt::format("{0} {1}, ", count, figure);
    }
    // The seconds grow only in Quit, so a run that is still going is not in them yet.
    return line + fmt::format("{0:.0f} s played, {1} pictures", m_SecondsPlayed, m_Shots);
}
