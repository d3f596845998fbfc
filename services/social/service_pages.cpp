/*
 * Builds a page of achievements or leaderboards as a popup under this component and keeps the
 * application unfocused until it is gone. The platform's page event reaches Open, which has
 * BuildPage lay out the frame and one row for each item in the settings, with the player's figures
 * taken from the profile. Closing needs no call back: Update notices that the component has no
 * children left and returns the focus.
 */
#include "services/social/service_pages.h"

#include "framework/ui/controls.h"

#include <algorithm>
#include <vector>

using Platform::GameServices;
using Platform::GameServicesSettings;
using Platform::Profile;
using Platform::ServiceItem;

namespace {

constexpr double COMPLETE = 100;
constexpr float ACHIEVEMENTS_HEIGHT = 1800;
constexpr float LEADERBOARDS_HEIGHT = 720;
constexpr float TITLE_Y = -110;
constexpr float TITLE_HEIGHT = 100;
constexpr Margins LIST_MARGINS{.Left = 48, .Bottom = 200, .Right = 48, .Top = 230};
constexpr float CLOSE_Y = 110;
constexpr float ROW_HEIGHT = 190;
constexpr float ROW_SPACING = 20;
constexpr float MEDAL = 120;
constexpr float WORDS_X = 180;
constexpr float WORDS_WIDTH = 590;
constexpr float LINE_HEIGHT = 56;
constexpr float NAME_Y = 46;
constexpr float DETAIL_Y = -10;
constexpr float BAR_Y = -58;
constexpr float BAR_HEIGHT = 12;
const TextStyle GOAL{.Size = 36, .Weight = FontWeight::Regular, .Wrap = false, .AutoSize = true};

Place RowLine(float y, float height) {
    return Place::Pinned(Anchor::LEFT, {WORDS_X, y}, {WORDS_WIDTH, height});
}

// Works on a copy, so the Theme style passed in keeps its own alignment for other labels.
TextStyle Flush(TextStyle style) {
    style.Align = Align::Start;
    return style;
}

/// The strings of an item are named after its id.
Object& BuildRow(Object& list, const ServiceItem& item, bool lit) {
    Object& row = Kit::Picture(list, item.Name, Place::Band(Anchor::TOP, 0, ROW_HEIGHT), Sprite::Rounded(Theme::CORNER),
                               Theme::GLASS)
                      .Owner();
    Object& medal = Kit::Picture(row, "Medal", Place::At(Anchor::LEFT, {WORDS_X / 2, 0}, Vec2(MEDAL)), Sprite::Circle(),
                                 lit ? Theme::LAMP : Theme::GLASS)
                        .Owner();
    Kit::Picture(medal, "Icon", Place::Centred(Vec2(Theme::ICON)), item.Icon,
                 lit ? Theme::INK_ON_LAMP : Theme::INK_SOFT);
    Kit::LocalizedLabel(row, "Name", RowLine(NAME_Y, LINE_HEIGHT), item.Id, Flush(Theme::LABEL));
    return row;
}

void BuildAchievement(Object& list, const ServiceItem& item, double percent) {
    Object& row = BuildRow(list, item, percent >= COMPLETE);
    Kit::LocalizedLabel(row, "Goal", RowLine(DETAIL_Y, LINE_HEIGHT), item.Id + "_GOAL", Flush(GOAL), Theme::INK_SOFT);
    const Sprite bar = Sprite::Rounded(BAR_HEIGHT / 2);
    Object& track = Kit::Picture(row, "Track", RowLine(BAR_Y, BAR_HEIGHT), bar, Theme::GLASS).Owner();
    // At zero there is no bar at all. Otherwise the width starts at the bar's own height, which
    // leaves room for both rounded ends: 50 percent gives 12 + 578 * 0.5 = 301, and anything past
    // 100 stops at 590.
    if (percent > 0) {
        const float width = std::lerp(BAR_HEIGHT, WORDS_WIDTH, static_cast<float>(std::min(percent / COMPLETE, 1.0)));
        Kit::Picture(track, "Progress", Place::Pinned(Anchor::LEFT, {}, {width, BAR_HEIGHT}), bar, Theme::LAMP);
    }
}

// Any score above zero lights the row; an item the profile lacks arrives as 0 and stays unlit.
void BuildLeaderboard(Object& list, const ServiceItem& item, double score) {
    Object& row = BuildRow(list, item, score > 0);
    Kit::Label(row, "Score", RowLine(-NAME_Y + BAR_HEIGHT, TITLE_HEIGHT), fmt::format("{0:.0f}", score),
               Flush(Theme::TITLE), Theme::LAMP);
}

void BuildPage(Object& root, GameServices::Page page, const Profile& profile) {
    const bool achievements = page == GameServices::Page::Achievements;
    auto& popup = root.Add<PopUp>();
    Object& panel = Kit::Popup(popup, achievements ? ACHIEVEMENTS_HEIGHT : LEADERBOARDS_HEIGHT,
                               achievements ? "icons/trophy" : "icons/leaderboard")
                        .Panel;
    root.Get<SystemBackHandler>()->Priority = BackPriority::SYSTEM;
    Kit::LocalizedLabel(panel, "Title", Place::Band(Anchor::TOP, TITLE_Y, TITLE_HEIGHT, Theme::MARGIN),
                        achievements ? "ACHIEVEMENTS" : "LEADERBOARD", Theme::TITLE);

    Object& list = *Kit::ScrollList(panel, "List", Place::Fill(LIST_MARGINS), ROW_SPACING).Content;
    const GameServicesSettings& settings = GameServicesSettings::Get();
    // Items absent from the profile count as 0. The number is a percentage for an achievement and
    // a score for a leaderboard.
    const auto best = [&profile](const ServiceItem& item) {
        return profile.contains(item.Id) ? profile.at(item.Id) : 0;
    };
    // Copied, since the partition below reorders the list and the settings must keep their order.
    std::vector<ServiceItem> items = achievements ? settings.Achievements : settings.Leaderboards;
    // What is earned comes first, where the badge that sent the player here can be seen to have meant it.
    if (achievements) {
        // Both groups keep the settings' order: percentages 40, 100, 0, 100 come out as 100, 100,
        // 40, 0, with the second item still ahead of the fourth.
        std::ranges::stable_partition(items, [&best](const ServiceItem& item) { return best(item) >= COMPLETE; });
    }
    for (const ServiceItem& item : items) {
        (achievements ? BuildAchievement : BuildLeaderboard)(list, item, best(item));
    }
    Kit::RoundButton(panel, "Close Page", Anchor::BOTTOM, {0, CLOSE_Y}, "icons/close")
        .OnClick.Add(&popup, &PopUp::Close);
}

} // namespace

void ServicePages::OnEnable() {
    Listen(GameServices::OnPageWanted, &ServicePages::Open);
}

void ServicePages::Open(GameServices::Page page, const Profile& profile) {
    // The lambda holds page and profile by reference, so it must not outlive this call.
    Instantiate("Service Page", Owner(), [&](Object& root) { BuildPage(root, page, profile); });
    m_HoldsFocus = true;
    Application::SetFocused(false);
}

void ServicePages::Update() {
    // Counting children covers two pages open together: the focus comes back when the last one
    // goes. The flag keeps this from setting the focus again on every later frame.
    if (m_HoldsFocus && Owner().ChildCount() == 0) {
        m_HoldsFocus = false;
        Application::SetFocused(true);
    }
}
