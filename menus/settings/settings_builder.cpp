/*
 * Builds the settings screen and wires it up: a scrim, a panel with four switches, two buttons for
 * the game services and one to close. BuildSwitch makes a row with its own two-state animator, and
 * BuildSettingsScreen stores the parts in SettingsViewController, which uses them once the canvas
 * is switched on. The ends of the opening and closing motions call back into that controller.
 */
#include "menus/settings/settings_builder.h"

#include "framework/ui/controls.h"
#include "menus/settings/settings_view_controller.h"
#include "services/social/social_buttons.h"

namespace {

constexpr Vec2 PANEL_SIZE{Theme::POPUP_WIDTH, 1160};
constexpr Vec2 RISE{0, -80};
constexpr float TITLE_Y = -116;
constexpr float TITLE_HEIGHT = 100;
// Rows step down from here by ROW_HEIGHT: -270, -420, -570 and -720 for indexes 0 to 3.
constexpr float FIRST_ROW_Y = -270;
constexpr float ROW_HEIGHT = 150;
constexpr float ROW_MARGIN = 70;
// On the right, 190 clears the track, 150 wide, and leaves 40 between.
constexpr Margins WORDS_MARGINS{.Left = 110, .Right = 190};
constexpr Vec2 TRACK_SIZE{150, 80};
constexpr Vec2 KNOB_SIZE{62, 62};
// The knob's edge reaches 35 + 31 = 66 from the middle of a track whose half is 75. That leaves 9
// at the end, the same as above and below the knob.
constexpr float KNOB_TRAVEL = 35;
constexpr Vec2 SOCIAL_OFFSET{100, 150};

/// The whole row is the switch's button.
SettingsToggleButton& BuildSwitch(Object& panel, int index, const std::string& name, const char* code,
                                  const char* icon) {
    Object& row = panel.Child(name, Place::Band(Anchor::TOP, FIRST_ROW_Y - index * ROW_HEIGHT, ROW_HEIGHT, ROW_MARGIN))
                      .With<HitArea>()
                      .With<Button>();
    Kit::Picture(row, "Icon", Place::Pinned(Anchor::LEFT, {}, Vec2(Theme::ICON)), icon, Theme::INK_SOFT);
    TextStyle style = Theme::LABEL;
    style.Align = Align::Start;
    Kit::LocalizedLabel(row, "Label", Place::Fill(WORDS_MARGINS), code, style);
    Kit::Picture(row, "Rule", Place::Band(Anchor::BOTTOM, 0, Theme::OUTLINE), {}, Theme::GLASS);

    const Sprite pill = Sprite::Rounded(TRACK_SIZE.y / 2);
    Object& track =
        Kit::Picture(row, "Track", Place::Pinned(Anchor::RIGHT, {}, TRACK_SIZE), pill, Theme::GLASS).Owner();
    Image& lit = Kit::Picture(track, "Lit", Place::Fill(), pill, Theme::LAMP);
    Object& knob = Kit::Picture(track, "Knob", Place::Centred(KNOB_SIZE), Sprite::Circle(), Theme::INK).Owner();

    auto& toggle = row.Add<SettingsToggleButton>();
    toggle.m_Animator = row.Add<Animator>();
    // The names must match the ends of TOGGLE_ON and TOGGLE_OFF, by which SetState plays them.
    // FromTo fixes both ends, so the result does not depend on where the knob stood: on runs from
    // -35 to 35, off from 35 to -35.
    for (const bool on : {false, true}) {
        const float side = on ? KNOB_TRAVEL : -KNOB_TRAVEL;
        toggle.m_Animator->AddState(on ? "Toggle_On" : "Toggle_Off",
                                    Clip(Stock::QUICK)
                                        .FromTo(Prop::Alpha(lit), on ? 0 : 1, on ? 1 : 0)
                                        .FromTo(Prop::AnchoredX(knob), -side, side));
    }
    return toggle;
}

} // namespace

Object& BuildSettingsScreen(Object& root) {
    // Inactive while it is built, so that the controller's OnEnable, which dereferences the
    // switches and buttons, does not run before they are set.
    Object& canvas = Kit::OverlayCanvas(root, "Settings Screen", Theme::SETTINGS).Inactive().With<HitArea>();
    Object& body = canvas.Child("Body", Place::Fill()).With<Image>({.Color = Theme::SCRIM});
    Object& controls = body.Child("Controls", Place::Fill());
    Object& panel = Kit::Panel(controls, "Panel", Place::Centred(PANEL_SIZE));
    Kit::Crest(panel, "icons/settings");
    Kit::LocalizedLabel(panel, "Title", Place::Band(Anchor::TOP, TITLE_Y, TITLE_HEIGHT, ROW_MARGIN), "SETTINGS",
                        Theme::TITLE);

    auto& screen = canvas.Add<SettingsViewController>();
    screen.ToggleAmbiance = BuildSwitch(panel, 0, "Ambience Switch", "SETTINGS_AMBIENCE", "icons/ambience");
    screen.ToggleMusic = BuildSwitch(panel, 1, "Music Switch", "SETTINGS_MUSIC", "icons/music");
    screen.ToggleSound = BuildSwitch(panel, 2, "Sound Switch", "SETTINGS_SOUND", "icons/sound");
    screen.ToggleVibration = BuildSwitch(panel, 3, "Vibration Switch", "SETTINGS_VIBRATION", "icons/haptics");
    Kit::Dress<AchievementsButton>(Kit::RoundButton(panel, "Settings Achievements", Anchor::BOTTOM,
                                                    {-SOCIAL_OFFSET.x, SOCIAL_OFFSET.y}, "icons/trophy"));
    Kit::Dress<LeaderboardsButton>(
        Kit::RoundButton(panel, "Settings Leaderboard", Anchor::BOTTOM, SOCIAL_OFFSET, "icons/leaderboard"));
    screen.BtnClose =
        Kit::RoundButton(panel, "Close Settings", Anchor::TOP_RIGHT, Vec2(-Theme::CORNER_INSET.x), "icons/close");

    screen.SystemBackHandler = canvas.Add<SystemBackHandler>(BackPriority::SETTINGS);
    // The group sits above the panel, so one Interactable flag governs the switches and the
    // buttons together.
    screen.GraphicRaycaster = controls.Add<CanvasGroup>();
    screen.Animator = canvas.Add<Animator>();
    Stock::Motion fade = Stock::Fade(body);
    const Stock::Motion rise = Stock::Slide(panel, RISE);
    // Each phase joins the body's fade with the panel's slide. Shown lets the controls be used and
    // Hidden switches the canvas off, so both must stay bound.
    Stock::ShowHide(*screen.Animator, {fade.Away.With(rise.Away), fade.In.With(rise.In), fade.Out.With(rise.Out)},
                    {.OnShown = Bind(&screen, &SettingsViewController::Shown),
                     .OnHidden = Bind(&screen, &SettingsViewController::Hidden)});
    return canvas;
}
