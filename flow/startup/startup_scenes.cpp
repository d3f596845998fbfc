/*
 * Builds the splash, consent, preloader and loading scenes around one emblem of lantern and name.
 * BuildTitleCard wraps the emblem in a screen with an animator and the catching clip for three of
 * them; the consent scene takes it standing still and adds a language strip, a card of choices, a
 * play button and the policy page. The helpers that take the ConsentController put the widgets
 * they make into its fields, and a later helper may read what an earlier one stored, so their
 * order matters.
 */
#include "flow/startup/startup_scenes.h"

#include "flow/startup/consent_controller.h"
#include "flow/startup/language_strip.h"
#include "flow/startup/loaders.h"
#include "flow/startup/privacy_policy.h"
#include "flow/startup/splash_controller.h"
#include "framework/localization/parlio_components.h"
#include "framework/localization/parlio_keys.h"
#include "framework/ui/controls.h"

using namespace PorthavenFramework::Parlio;
using PorthavenFramework::VisualIdentity::VisualIdentity;
using PorthavenFramework::VisualIdentity::Consent::Scripts::ConsentController;
using PorthavenFramework::VisualIdentity::Consent::Scripts::LanguageStrip;
using PorthavenFramework::VisualIdentity::Consent::Scripts::PrivacyPolicyPage;
using PorthavenFramework::VisualIdentity::Splash::Scripts::SplashController;

namespace {

constexpr Vec2 EMBLEM_OFFSET{0, 380};
constexpr Vec2 LANTERN_OFFSET{0, 250};
constexpr Vec2 LANTERN_SIZE{260, 260};
constexpr float HALO_RADIUS = 520;
constexpr float HALO_INTENSITY = 0.34f;
constexpr Vec2 TITLE_SIZE{900, 180};
constexpr float VALLEY_HEIGHT = 620;
constexpr float CATCH_TIME = 0.7f;
constexpr float LINGER_TIME = 0.6f;

constexpr Vec2 CARD_SIZE{920, 720};
constexpr Vec2 CARD_OFFSET{0, -150};
constexpr float CARD_PADDING = 56;
constexpr float HEADING_HEIGHT = 150;
constexpr float ROW_HEIGHT = 130;
constexpr float SWITCH_ROOM = 200;
constexpr Vec2 PLAY_OFFSET{0, -660};

constexpr float LANGUAGES_TOP = 96;
constexpr Vec2 LANGUAGE_BUTTON{330, 112};
constexpr float LANGUAGE_SPACING = 18;
constexpr float LANGUAGES_FADE = 90;

constexpr Margins POLICY_MARGINS{.Left = 60, .Bottom = 300, .Right = 60, .Top = 150};
constexpr float POLICY_HEADING = 170;
constexpr float POLICY_PADDING = 56;
constexpr float POLICY_FADE = 60;
constexpr float POLICY_CLOSE_HEIGHT = 170;

struct Emblem {
    Light& Halo;
    Image& Flame;
    Text& Title;
};

Emblem BuildEmblem(Object& screen) {
    Kit::Sky(screen);
    // The stars stay out of the lowest 1240 units, twice the valley's height.
    screen.Child("Stars", Place::Fill({.Bottom = VALLEY_HEIGHT * 2}))
        .Add<ParticleSystem>(
            {.StartColor = Theme::INK, .Rate = 9, .Lifetime = {4, 8}, .Size = {8, 18}, .Prewarm = true});
    Kit::Picture(screen, "Valley", Place::Band(Anchor::BOTTOM, 0, VALLEY_HEIGHT), "ui/valley", Theme::NIGHT).Fit =
        Fit::Cover;

    // Lantern and title hang from one point 380 above the centre, so they can be moved together;
    // the lantern ends up 380 + 250 = 630 above the centre and the title at 380.
    Object& emblem = screen.Child("Emblem", Place::At(Anchor::CENTRE, EMBLEM_OFFSET));
    Object& lantern = emblem.Child("Lantern", Place::Centred(LANTERN_SIZE, LANTERN_OFFSET));
    // The halo is built at HALO_INTENSITY because the consent scene has no catching clip to raise
    // it; Catch starts from 0 and ends at this same value.
    Light& halo = lantern.Child("Halo").Add<Light>(
        {.Color = Theme::LAMP, .Intensity = HALO_INTENSITY, .OuterRadius = HALO_RADIUS});
    Image& flame = Kit::Picture(lantern, "Flame", Place::Fill(), "ui/lantern_flame", Theme::LAMP);
    Kit::Picture(lantern, "Frame", Place::Fill(), "ui/lantern", Theme::LAMP_CORE);
    return {halo, flame,
            Kit::Label(emblem, "Title", Place::Centred(TITLE_SIZE), Application::ProductName(), Theme::DISPLAY)};
}

/// The lantern catches, and the name rises under it.
Clip Catch(const Emblem& emblem) {
    const Stock::Motion title = Stock::Slide(emblem.Title.Owner(), {0, -40}, CATCH_TIME);
    return Clip(CATCH_TIME)
        .FromTo(Prop::Field(emblem.Halo, &Light::Intensity), 0, HALO_INTENSITY)
        .FromTo(Prop::Scale(emblem.Flame.Owner()), 0, 1, Ease::OutBack)
        .With(title.Away)
        .With(title.In);
}

/// A screen that takes every press, and whose lantern catches on layer 1, under whatever layer 0 does.
Animator& BuildTitleCard(Object& root) {
    Object& screen = Kit::OverlayCanvas(root, "Splash", Theme::SPLASH).With<VisualIdentity>().With<HitArea>();
    Animator& animator = screen.Add<Animator>();
    animator.AddState("SplashIdle");
    // The Emblem is a temporary that ends with this statement; Catch takes from it only references
    // to the scene's own components.
    animator.AddState("Catch", Catch(BuildEmblem(screen)), 1);
    return animator;
}

// Names the child after the key, and gives ParlioTmpText the key in place of the words themselves.
void BuildSceneText(Object& parent, const Place& place, std::string_view key, const TextStyle& style,
                    Color color = Theme::INK) {
    parent.Child(std::string(key), place).Add<ParlioTmpText>(key, style, color);
}

// Rows are counted up from the bottom: row 0 starts 28 above the card's edge and row 1 at 28 + 130
// = 158.
Object& BuildRow(Object& card, std::string name, int fromBottom) {
    const float offset = CARD_PADDING / 2 + fromBottom * ROW_HEIGHT;
    return card.Child(std::move(name), Place::Band(Anchor::BOTTOM, offset, ROW_HEIGHT, CARD_PADDING));
}

void BuildChoices(Object& content, ConsentController& controller) {
    Object& card = Kit::Panel(content, "Card", Place::Centred(CARD_SIZE, CARD_OFFSET));
    // The heading runs from 28 to 122 below the card's top: half the padding, then 150 - 56 = 94
    // of height, which leaves 28 before the description.
    BuildSceneText(card, Place::Band(Anchor::TOP, -CARD_PADDING / 2, HEADING_HEIGHT - CARD_PADDING, CARD_PADDING),
                   ParlioKeys::CONSENT_TITLE, Theme::LABEL);
    // The 2 is the number of rows built below and must change with them. They take 28 + 260 = 288,
    // so the description gets 720 - 150 - 288 - 28 = 254 of height.
    const float rowsHeight = CARD_PADDING / 2 + 2 * ROW_HEIGHT;
    BuildSceneText(card, Place::Fill({CARD_PADDING, rowsHeight + CARD_PADDING / 2, CARD_PADDING, HEADING_HEIGHT}),
                   ParlioKeys::CONSENT_DESC, Theme::BODY, Theme::INK_SOFT);

    TextStyle rowStyle = Theme::BODY;
    rowStyle.Align = Align::Left;
    rowStyle.Weight = FontWeight::Medium;
    // The words stop 200 short of the row's right edge, and the switch sits in that room, offset
    // 200 * 0.36 = 72 inwards from the edge.
    const Place words = Place::Fill({.Right = SWITCH_ROOM});
    const Vec2 switchOffset(-SWITCH_ROOM * 0.36f, 0);

    Object& ads = BuildRow(card, "Ads", 1);
    BuildSceneText(ads, words, ParlioKeys::CONSENT_TOGGLE_AD, rowStyle);
    controller.toggleButtonAds = Kit::Switch(ads, "Ads Switch", Anchor::RIGHT, switchOffset);

    Object& privacy = BuildRow(card, "Privacy", 0);
    // The link covers the words alone, so a press on them goes to PrivacyPolicyClick and leaves
    // the switch as it was.
    Button& link = Kit::BareButton(privacy, "Privacy Link", words);
    link.OnClick.Add(&controller, &ConsentController::PrivacyPolicyClick);
    BuildSceneText(*link.Face, Place::Fill(), ParlioKeys::CONSENT_TOGGLE_PP, rowStyle);
    controller.toggleButtonPrivacyPolicy = Kit::Switch(privacy, "Privacy Switch", Anchor::RIGHT, switchOffset);
}

void BuildPlayButton(Object& content, ConsentController& controller) {
    constexpr float DIMMED = 0.3f;
    Button& play = Kit::PillButton(content, "Play", Place::Centred(Theme::PILL_BUTTON, PLAY_OFFSET), {});
    BuildSceneText(*play.Face, Place::Fill(Margins::Sides(CARD_PADDING, 0)), ParlioKeys::CONSENT_ACCEPT, Theme::LABEL,
                   Theme::INK_ON_LAMP);
    Kit::Dress(play);
    controller.playButton = play;
    // This reads the switch that BuildChoices stored, so BuildChoices must have run before. The
    // listener changes only how the button looks: opacity 1 when accepted, 0.3 when not.
    // ToggleButton raises the event from Init too, so the starting state can set the look as well.
    controller.toggleButtonPrivacyPolicy->ToggleButtonStateChangeEvent.Add(
        &play, [&play](bool accepted) { Tween::To(Prop::Opacity(play.Owner()), accepted ? 1 : DIMMED, Stock::QUICK); });
}

/// A strip across the top of the screen, with a button for each language of the scene texts.
void BuildLanguages(Object& content) {
    Object& strip = content.Child("Languages", Place::Band(Anchor::TOP, -LANGUAGES_TOP, LANGUAGE_BUTTON.y))
                        .With<Mask>({.Softness = {LANGUAGES_FADE, 0}});
    auto& scroll = strip.Add<ScrollView>();
    scroll.Horizontal = true;
    scroll.Vertical = false;
    // The row starts with no width and SizeFitter widens it to its buttons. The 90 of padding at
    // each end lets the first and last button scroll clear of the mask's soft edge.
    Object& row =
        strip.Child("Row", Place::Pinned(Anchor::LEFT, {0, 0}, {0, LANGUAGE_BUTTON.y}))
            .With<StackLayout>(
                {.Axis = Axis::Horizontal, .Spacing = LANGUAGE_SPACING, .Padding = Margins::Sides(LANGUAGES_FADE, 0)})
            .With<SizeFitter>({.Width = true, .Height = false});
    scroll.Content = row;

    auto& languages = strip.Add<LanguageStrip>();
    languages.Scroll = scroll;
    languages.Chosen = Theme::LAMP;
    languages.Other = Theme::GLASS;
    languages.ChosenInk = Theme::INK_ON_LAMP;
    languages.OtherInk = Theme::INK;
    const auto* settings = Resources::Load<Settings::ParlioSettings>(Settings::ParlioSettings::PATH);
    // Without the settings the span is empty, and the strip is built with no buttons.
    for (const Settings::ParlioLanguageData& language :
         settings ? settings->ParlioLanguageData() : std::span<const Settings::ParlioLanguageData>()) {
        Button& button = Kit::PillButton(row, fmt::format("Language {0}", language.LanguageId()),
                                         Place::Centred(LANGUAGE_BUTTON), {}, Kit::Emphasis::Quiet);
        auto& choice = button.Owner().Add<Utils::LanguageButton>(language.LanguageId());
        choice.languageSelectButton = button;
        // Label and Fill are looked up by name, so the names must match what Kit::PillButton calls
        // its parts.
        choice.languageSelectButtonText = button.Face->Find("Label")->Get<Text>();
        languages.Choices.push_back({choice, button.Face->Find("Fill")->Get<Image>()});
    }
}

/// The policy over the whole screen, on a sheet that scrolls.
void BuildPrivacyPolicy(Object& screen, ConsentController& controller) {
    // The page is inactive until Open turns it on. HitArea is on the root, outside the body that
    // fades, so it takes presses for as long as the page is active.
    Object& root = screen.Child("Privacy Policy", Place::Fill()).Inactive().With<HitArea>();
    auto& page = root.Add<PrivacyPolicyPage>();
    controller.privacyPolicyPage = page;
    Object& body = root.Child("Body", Place::Fill());
    Kit::Picture(body, "Scrim", Place::Fill(), {}, Theme::SCRIM);

    Object& sheet = Kit::Panel(body, "Sheet", Place::Fill(POLICY_MARGINS));
    Object& heading = sheet.Child("Heading", Place::Band(Anchor::TOP, 0, POLICY_HEADING, POLICY_PADDING));
    TextStyle titleStyle = Theme::TITLE;
    titleStyle.Wrap = false;
    page.Title = Kit::Label(heading, "Title", Place::Fill(), {}, titleStyle);
    Kit::Picture(heading, "Rule", Place::Band(Anchor::BOTTOM, 0, Theme::OUTLINE), {}, Theme::GLASS);

    Object& lines = sheet
                        .Child("Lines", Place::Fill({.Left = POLICY_PADDING,
                                                     .Bottom = POLICY_PADDING / 2,
                                                     .Right = POLICY_PADDING,
                                                     .Top = POLICY_HEADING}))
                        .With<Mask>({.Softness = {0, POLICY_FADE}});
    page.Scroll = lines.Add<ScrollView>();
    TextStyle bodyStyle = Theme::BODY;
    bodyStyle.Align = Align::Start;
    bodyStyle.VerticalAlign = VerticalAlign::Top;
    // The type keeps its size and the text grows past the view instead, which gives the scroll
    // something to move.
    bodyStyle.AutoSize = false;
    // Room at either end, so that the first and last lines are clear of the fade when scrolled to.
    bodyStyle.Margin = {.Bottom = POLICY_FADE, .Top = POLICY_FADE};
    // It hangs from the top, as tall as its words.
    Text& words = Kit::Label(lines, "Words", Place::Band(Anchor::TOP, 0, 0), {}, bodyStyle, Theme::INK_SOFT);
    // The band is built with no height; SizeFitter gives it the height of its words, and the
    // scroll moves over that.
    words.Owner().Add<SizeFitter>();
    page.Body = words;
    page.Scroll->Content = words.Owner();

    Button& close =
        Kit::RoundButton(body, "Close Privacy Policy", Anchor::BOTTOM, {0, POLICY_CLOSE_HEIGHT}, "icons/close");
    close.OnClick.Add(&page, &PrivacyPolicyPage::Close);
    page.BackHandler = root.Add<SystemBackHandler>(BackPriority::POPUP);
    page.BackHandler->OnSystemBack.Add(&page, &PrivacyPolicyPage::Close);

    page.Animator = root.Add<Animator>();
    // Key must be the bool that Open and Close set. Without OnHidden the faded page would stay
    // active and go on taking presses.
    Stock::ShowHide(*page.Animator, Stock::Fade(body, Stock::QUICK),
                    {.OnHidden = Bind(&page, &PrivacyPolicyPage::Hidden), .Key = std::string(PrivacyPolicyPage::SHOW)});
}

} // namespace

void BuildSplashScene(Object& root) {
    Animator& animator = BuildTitleCard(root);
    Object& screen = animator.Owner();
    // The next scene is ready within a frame or two, so each exit first leaves the lantern time to catch.
    animator.AddState(SplashController::HIDE,
                      Clip().With(Stock::Fade(screen, Stock::SLOW).Out, CATCH_TIME + LINGER_TIME));
    animator.AddState(SplashController::QUICK_HIDE, Clip().With(Stock::Fade(screen).Out, CATCH_TIME + LINGER_TIME / 2));
    screen.Add<SplashController>().animator = animator;
}

void BuildConsentScene(Object& root) {
    Object& screen =
        Kit::OverlayCanvas(root, "Consent", Theme::SETTINGS).With<VisualIdentity>().With<ParlioInitialize>();
    auto& controller = screen.Add<ConsentController>();
    // Only the title is kept; the halo and flame stand still here, at the values they were built
    // with.
    controller.gameNameText = BuildEmblem(screen).Title;

    Object& content = screen.Child("Content", Place::Fill());
    BuildLanguages(content);
    BuildChoices(content, controller);
    BuildPlayButton(content, controller);
    BuildPrivacyPolicy(screen, controller);

    // It ends on the plain night from which the main scene fades in.
    Image& night = Kit::Picture(screen, "Night", Place::Fill(), {}, Theme::NIGHT.WithAlpha(0));
    controller.animator = screen.Add<Animator>();
    controller.animator->AddState("ConsentIdle");
    // The content starts sliding out first; after Stock::QUICK the night begins to go from alpha 0
    // to 1 and hides the emblem and sky, which do not slide.
    controller.animator->AddState(
        ConsentController::HIDE,
        Stock::Slide(content, {0, -60}).Out.With(Clip(Stock::NORMAL).To(Prop::Alpha(night), 1), Stock::QUICK));
}

void BuildPreloaderScene(Object& root) {
    BuildTitleCard(root).Owner().Add<Modules::Splash_Screen::Scripts::Preloader>();
}

void BuildLoadingScene(Object& root) {
    constexpr Vec2 BAR_SIZE{520, 10};
    Animator& animator = BuildTitleCard(root);
    Object& screen = animator.Owner();
    Object& track =
        Kit::Picture(screen, "Track", Place::Centred(BAR_SIZE), Sprite::Rounded(BAR_SIZE.y / 2), Theme::GLASS).Owner();
    // The fade takes the track and the bar inside it, and leaves the lantern and the name on
    // screen. It waits for the GameSplash::FADE condition.
    animator.AddState("Fade", Stock::Fade(track, GameSplash::FADE_TIME).Out).When({If(GameSplash::FADE)});

    GameSplash& splash = screen.Add<GameSplash>();
    splash.Animator = animator;
    splash.Holder = track;
    // The bar covers the whole track and its progress is the FillAmount, 0 being empty, so the
    // layout does not change as it grows.
    splash.LoadingBar = track.Child("Bar", Place::Fill())
                            .Add<Image>({.Sprite = Sprite::Rounded(BAR_SIZE.y / 2),
                                         .Color = Theme::LAMP,
                                         .Fill = FillMethod::Horizontal,
                                         .FillAmount = 0});
}
