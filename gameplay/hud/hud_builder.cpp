/*
 * Builds the HUD's tree of objects and hands its parts to the fields of InGameUI. BuildHud makes
 * the canvas and a transparent root, adds InGameUI to it, and then lets one builder each add the
 * shades, the top row and the bottom row. A developer also gets the level navigator. InGameUI uses
 * most of these fields without a check, from its Awake on, so the builders have to set them before
 * it wakes.
 */
#include "gameplay/hud/hud_builder.h"

#include "framework/ui/controls.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/mood/colored_object.h"
#include "gameplay/mood/mood_materials.h"
#include "gameplay/powerups/power_up_builders.h"
#include "services/social/social_buttons.h"
#include "story/live_events/live_event_controller.h"
#include "story/live_events/whisper_controller.h"
#include "story/log/story_log.h"

namespace {

constexpr Vec2 INSET = Theme::CORNER_INSET;
// Shares the side inset of the top row, but has its own height above the lower edge.
constexpr Vec2 BOTTOM_INSET{INSET.x, 116};
constexpr float SHADE_HEIGHT = 340;

constexpr Vec2 LEVEL_TEXT_SIZE{340, 90};
const TextStyle LEVEL_TEXT{.Size = 54, .Weight = FontWeight::Bold, .Wrap = false, .CharacterSpacing = 0.08f};

constexpr float POWERS_HEIGHT = 124;
constexpr float POWERS_APART = 168;

constexpr float NAVIGATOR_REACH = 240;
constexpr float NAVIGATOR_BUTTON = 72;
/// The live event's keys stand in a row in the corner that the bottom row leaves free.
constexpr Vec2 EVENT_KEYS{-80, BOTTOM_INSET.y};
constexpr float EVENT_KEYS_APART = 120;

Image& Shade(Object& parent, std::string name, Vec2 edge, Sprite sprite) {
    // Starts fully transparent, as InGameUI::ShowUI fades each shade up to its own strength.
    return Kit::Picture(parent, std::move(name), Place::Band(edge, 0, SHADE_HEIGHT), std::move(sprite),
                        Color::WHITE.WithAlpha(0));
}

void BuildShades(InGameUI& hud) {
    hud.Gradient = Shade(hud.Owner(), "Top Shade", Anchor::TOP, "ui/shade_top");
    hud.Gradient->Owner().Tagged(ColorTags::BACKGROUND_DARK).Add<ColoredObject>();
    hud.GradientBack = Shade(hud.Owner(), "Bottom Shade", Anchor::BOTTOM, "ui/shade_bottom");
    hud.GradientBack->Owner().Add<SkyShade>();
}

void BuildTopRow(InGameUI& hud) {
    Object& root = hud.Owner();
    // Offsets run right and up from the anchor, so a button at the top needs a negative y. The
    // settings button, at the top right, needs both negative, hence -INSET.
    hud.HomeBtn = Kit::RoundButton(root, "Home", Anchor::TOP_LEFT, {INSET.x, -INSET.y}, "icons/home");
    // Left empty here; InGameUI::SetLevelText fills it when a level loads.
    hud.LevelText = Kit::Label(root, "Level", Place::At(Anchor::TOP, {0, -INSET.y}, LEVEL_TEXT_SIZE), {}, LEVEL_TEXT);
    hud.SettingsBtn = Kit::RoundButton(root, "Settings", Anchor::TOP_RIGHT, -INSET, "icons/settings");
}

void BuildBottomRow(InGameUI& hud, Object& board) {
    Object& root = hud.Owner();
    hud.DialogueButton = Kit::Dress<Orvane::Story::DialogueLogButton>(
        Kit::RoundButton(root, "Story Log", Anchor::BOTTOM_LEFT, BOTTOM_INSET, "icons/chat"));
    // Takes the same spot as the story log, so only one of the two may show. It starts hidden, and
    // InGameUI::ShowModeButton picks between them for each mode.
    hud.LeaderboardsButton = Kit::Dress<LeaderboardsButton>(
        Kit::RoundButton(root, "Leaderboard", Anchor::BOTTOM_LEFT, BOTTOM_INSET, "icons/leaderboard"),
        Kit::Starts::Hidden);

    // Active until the HUD first hides, so that the buttons wake with the scene and hear of every level.
    Object& powers = root.Child("Powers", Place::At(Anchor::BOTTOM, {0, POWERS_HEIGHT}));
    hud.PowersHolder = powers;
    // Half the distance to either side of the middle: the centres stand at -84 and 84, which is
    // 168 apart.
    hud.PowerOverloadBtn = BuildOverloadButton(powers, {-POWERS_APART / 2, 0}, board);
    hud.PowerCompassBtn = BuildCompassButton(powers, {POWERS_APART / 2, 0});
}

void BuildEventKeys(Object& navigator) {
    const struct {
        const char* Name;
        Sprite Icon;
        Action Press;
    } keys[] = {
        {"Whisper Now", "effects/whisper", [] { WhisperController::Instance()->InstaSpawn(); }},
        {"All But One Excerpt", "icons/book", [] { LiveEventController::Instance()->CollectRandomExcerpts(); }},
        {"Whole Message", "icons/check", [] { WhisperController::Instance()->CollectNeededWhispers(); }},
    };
    // The row grows leftwards from the corner: the keys stand at x -80, -200 and -320, so the
    // first in the list is the rightmost.
    Vec2 offset = EVENT_KEYS;
    for (const auto& [name, icon, press] : keys) {
        Kit::RoundButton(navigator, name, Anchor::BOTTOM_RIGHT, offset, icon, NAVIGATOR_BUTTON)
            .OnClick.Add(&navigator, press);
        offset.x -= EVENT_KEYS_APART;
    }
}

void BuildLevelNavigator(InGameUI& hud) {
    Object& navigator = hud.Owner().Child("Level Navigator", Place::Fill());
    // `side` is -1 for the left arrow and 1 for the right one. It sets the place, 240 units off
    // the middle, and also mirrors the icon, so that one chevron picture does for both.
    const auto arrow = [&](std::string name, float side, void (InGameUI::*onUp)()) {
        Button& button = Kit::RoundButton(navigator, std::move(name), Anchor::TOP, {side * NAVIGATOR_REACH, -INSET.y},
                                          "icons/chevron", NAVIGATOR_BUTTON);
        button.Face->Find("Icon")->SetScale({side, 1});
        // Down and up are heard apart instead of as one click, since InGameUI measures the time
        // between them to tell a short press from a long one.
        button.OnDown.Add(&hud, &InGameUI::OnPointerDown);
        button.OnUp.Add(&hud, onUp);
    };
    arrow("Previous Level", -1, &InGameUI::OnPreviousPointerUp);
    arrow("Next Level", 1, &InGameUI::OnNextPointerUp);
    BuildEventKeys(navigator);
    hud.LevelNavigator = navigator;
}

} // namespace

Canvas& BuildHud(Object& screen, Object& visuals, Object& board) {
    Object& canvas = Kit::OverlayCanvas(screen, "HUD Canvas", Theme::HUD);
    Object& root = canvas.Child("HUD", Place::Fill());
    // Unseen at first; InGameUI::ShowUI fades the root in.
    root.Add<CanvasGroup>().Alpha = 0;

    // Has to exist before the builders run, as they write into its fields and hang their objects
    // below its owner.
    InGameUI& hud = root.Add<InGameUI>();
    // The HUD runs on behind the menu, where it must leave the back key alone.
    hud.HomeSystemBackHandler = visuals.Child("HUD Back Key").Add<SystemBackHandler>(BackPriority::HUD);
    BuildShades(hud);
    BuildTopRow(hud);
    BuildBottomRow(hud, board);
    // For other players LevelNavigator stays empty, so code that uses it must check it first.
    if (Application::IsDeveloper()) {
        BuildLevelNavigator(hud);
    }
    return *canvas.Get<Canvas>();
}
