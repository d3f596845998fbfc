/*
 * Assembles the menu screen: a camera, a canvas with the tabs, and a second canvas with the bottom
 * bar and the settings button. BuildMenuScreen calls the helpers above it and hands the finished
 * bar and button to MenuController, which shows and hides them together. The bar's body is built
 * inactive and stays so until MenuBottomBar::Show switches it on.
 */
#include "menus/shell/menu_builder.h"

#include "flow/screens/tabs.h"
#include "framework/ui/controls.h"
#include "menus/badges/badge_builder.h"
#include "menus/infinite/infinite_builder.h"
#include "menus/selector/selector_builders.h"
#include "menus/settings/settings_buttons.h"
#include "menus/shell/menu_bottom_bar.h"
#include "menus/shell/menu_controller.h"
#include "story/collectibles/collectibles_builders.h"
#include "story/collectibles/color_gradient.h"

using namespace Orvane::Tab;
using BarButton = MenuBottomBarButtonType;

namespace {

constexpr const char* LAYER = "Menu";
constexpr int BAR_ORDER = 100;
constexpr int SELECTION_LAYER = 1;
constexpr float BUTTON_PITCH = 208;
constexpr Vec2 ICON_SIZE{66, 66};
constexpr Vec2 UNDERLINE_SIZE{78, 6};
// Measured from the button's centre. The underline spans 53 to 59 below it, which leaves a gap of
// 20 under the icon, whose lower edge is at 33.
constexpr Vec2 UNDERLINE_OFFSET{0, -56};
constexpr float BADGE_SIZE = 30;
/// On the icon's shoulder.
constexpr Vec2 BADGE_OFFSET{38, 34};
/// Over whatever colours the tab gives it, the bar stays the darkest thing on screen.
constexpr Color BAR_SHADE = Theme::NIGHT.WithAlpha(0.72f);

/// `slot` counts from the middle of the bar.
template <class T>
T& BuildBarButton(Object& row, std::string name, int slot, const char* icon, BarButton type) {
    // Each button is as wide as the pitch, so neighbours touch without a gap. Slot -2 is centred
    // at -416 and reaches to -312, where slot -1 begins.
    Button& plain = Kit::BareButton(row, std::move(name),
                                    Place::Centred({BUTTON_PITCH, BOTTOM_BAR_HEIGHT}, {slot * BUTTON_PITCH, 0}));
    Kit::Picture(*plain.Face, "Icon", Place::Centred(ICON_SIZE), icon, Theme::INK_SOFT);
    // The lamp-coloured icon lies exactly over the soft one, grouped with the underline, so that a
    // single fade lights or dims the whole selection.
    Object& lit = plain.Face->Child("Lit", Place::Fill());
    Kit::Picture(lit, "Icon", Place::Centred(ICON_SIZE), icon, Theme::LAMP);
    Kit::Picture(lit, "Underline", Place::Centred(UNDERLINE_SIZE, UNDERLINE_OFFSET),
                 Sprite::Rounded(UNDERLINE_SIZE.y / 2), Theme::LAMP);

    T& button = Kit::Dress<T>(plain);
    // MenuBottomBar::Awake files the button under this type, so it has to be set before that runs.
    button.ButtonType = type;
    // The flag's name comes from T, so every class used here must have a SELECTED. The fade has an
    // animator layer to itself, apart from layer 0.
    Stock::ShowHide(*plain.Owner().Get<Animator>(), Stock::Fade(lit, Stock::QUICK),
                    {.Key = T::SELECTED, .Layer = SELECTION_LAYER});
    return button;
}

template <class T>
T& BuildBarBadge(MenuBottomBarButton& button) {
    // The badge hangs on the face and not on the button's root, so it goes wherever the face goes.
    // Its centre is 5 to the right of the icon's corner and 1 above it.
    Object& face = *button.Owner().Get<Button>()->Face;
    return Orvane::Menu::BuildBadge<T>(face, Place::Centred(Vec2(BADGE_SIZE), BADGE_OFFSET));
}

MenuBottomBar& BuildBottomBar(Object& canvas) {
    auto& bar = canvas.Add<MenuBottomBar>();
    // The materials are members of the bar and exist already, so they can be coloured before any
    // picture uses them.
    bar.SetColor({.TopColor = Theme::SKY_TOP, .BottomColor = Theme::NIGHT}, true);
    Object& body = canvas.Child("Bottom Bar", Place::Band(Anchor::BOTTOM, 0, BOTTOM_BAR_HEIGHT)).Inactive();
    bar.Body = body;
    // Placed on the body, so that switching the body off also takes the bar out of the handling of
    // the back key.
    bar.SystemBackHandler = body.Add<SystemBackHandler>(BackPriority::MENU_BAR);

    // As a raycast target the sheet catches taps that no button takes, which would otherwise reach
    // the tab behind the bar.
    Object& sheet = body.Child("Sheet", Place::Fill()).With<Image>({.Material = bar.Material, .RaycastTarget = true});
    Kit::Picture(sheet, "Shade", Place::Fill(), {}, BAR_SHADE);
    // Drawn after the shade, and with the second material that SetColor tints, so the edge shows
    // the tab's gradient undimmed.
    Kit::Picture(sheet, "Edge", Place::Band(Anchor::TOP, 0, Theme::OUTLINE), {}, Color::WHITE.WithAlpha(0.5f))
        .Material = bar.MaskedMaterial;
    Object& row = sheet.Child("Buttons", Place::Fill());
    // The group covers the buttons only. While the bar is locked, the sheet around them still
    // catches taps.
    bar.GraphicRaycaster = row.Add<CanvasGroup>();
    auto& achievements = BuildBarButton<AchievementsBottomBarButton>(row, "Achievements Page", -2, "icons/trophy",
                                                                     BarButton::Achievements);
    achievements.AchievementsNotification = BuildBarBadge<Orvane::Menu::AchievementsNotification>(achievements);
    auto& scrapBook = BuildBarButton<TabButton>(row, "Scrapbook Tab", -1, "icons/book", BarButton::Collectibles);
    scrapBook.TabType = TabType::Collectibles;
    BuildBarBadge<Orvane::Menu::CollectiblesNotification>(scrapBook);
    BuildBarButton<TabButton>(row, "Story Tab", 0, "icons/map", BarButton::LevelSelector).TabType =
        TabType::LevelSelector;
    auto& infinite = BuildBarButton<TabButton>(row, "Infinite Tab", 1, "icons/infinity", BarButton::Infinite);
    infinite.TabType = TabType::Infinite;
    BuildBarBadge<Orvane::Menu::InfiniteScreenNotification>(infinite);
    BuildBarButton<LeaderboardsBottomBarButton>(row, "Leaderboard Page", 2, "icons/leaderboard",
                                                BarButton::Leaderboard);

    bar.Animator = body.Add<Animator>();
    // The sheet slides by its full height of 184, which takes it just below the screen's edge. The
    // two callbacks keep IsShown right and let Hidden switch the body off.
    Stock::ShowHide(*bar.Animator, Stock::Slide(sheet, {0, -BOTTOM_BAR_HEIGHT}),
                    {.OnShown = Bind(&bar, &MenuBottomBar::Shown), .OnHidden = Bind(&bar, &MenuBottomBar::Hidden)});
    return bar;
}

void BuildTabs(Object& canvas) {
    BuildScrapBook(canvas.Child("Scrapbook", Place::Fill()));
    BuildLevelSelector(canvas.Child("Level Selector", Place::Fill()));
    BuildInfiniteScreen(canvas.Child("Infinite", Place::Fill()));
    canvas.Add<TabContainer>();
}

} // namespace

void BuildMenuScreen(Object& root) {
    Object& screen = root.Child("Menu Screen").OnLayer(LAYER);
    // The camera draws the menu's layer alone, so whatever is built for this screen has to be on
    // that layer to be seen.
    Camera& camera =
        screen.Child("Menu Camera").Add<Camera>({.CullingMask = Layers::Only(LAYER), .Background = Theme::NIGHT});
    auto& view = screen.Add<MenuScreen>();
    view.ScreenType = ScreenType::Menu;
    view.Camera = camera;
    BuildTabs(Kit::CameraCanvas(screen, "Tabs", camera));

    Object& canvas = Kit::CameraCanvas(screen, "Menu Controls", camera, BAR_ORDER);
    auto& controller = screen.Add<MenuController>();
    controller.MenuBottomBar = BuildBottomBar(canvas);
    // Starts hidden like the bar; MenuController::ShowBottomBar brings up both. The negative inset
    // moves it inwards from the top right corner.
    controller.SettingsButton = Kit::Dress<LevelSelectorSettingsButton>(
        Kit::RoundButton(canvas, "Menu Settings", Anchor::TOP_RIGHT, -Theme::CORNER_INSET, "icons/settings"),
        Kit::Starts::Hidden);
}
