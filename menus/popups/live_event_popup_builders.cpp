/*
 * Builds two live event popups and binds their buttons: one to save, share or go on, the other to
 * collect a reward of two power-ups. Each builder adds the popup component first, since the frame
 * and the buttons' handlers refer to it, and then fills the panel from the shared places, so the
 * titles and words of both sit alike. HalfAnswer and RewardTile make the pieces that come in
 * pairs.
 */
#include "flow/save/player_save.h"
#include "menus/popups/live_event_popups.h"
#include "menus/popups/popup_pieces.h"
#include "story/live_events/event_message_ui.h"

namespace {

constexpr float CLOSE_HEIGHT = 900;
constexpr float REWARD_HEIGHT = 1000;
constexpr float SIDE = 70;
const Place TITLE_PLACE = Place::Band(Anchor::TOP, -116, 100, SIDE);
const Place WORDS_PLACE = Place::Band(Anchor::TOP, -280, 220, SIDE);

constexpr float LOWER_BUTTON_Y = 70;
constexpr float UPPER_BUTTON_Y = 230;
constexpr Vec2 HALF_BUTTON{360, Theme::PILL_BUTTON.y};
// Two buttons 360 wide at -195 and 195 leave a gap of 2 * 195 - 360 = 30 between them.
constexpr float HALF_BUTTON_X = 195;

constexpr float REWARDS_Y = -600;
constexpr Vec2 REWARD_SIZE{320, 190};
// In the same way, 2 * 180 - 320 = 40 stays free between the tiles.
constexpr float REWARD_X = 180;
constexpr float REWARD_ICON = 96;
// Within a tile the icon covers -118 to -22 and the count -5 to 145, so both fit the half width of
// 160 without touching.
constexpr Vec2 REWARD_ICON_AT{-70, 0};
constexpr Vec2 REWARD_COUNT_AT{70, 0};
constexpr Vec2 REWARD_COUNT_SIZE{150, 120};
const TextStyle COUNT_STYLE{.Size = 96, .Weight = FontWeight::Bold, .Wrap = false, .AutoSize = true};
constexpr Vec2 DISMISS_AT{-72, -72};
constexpr float DISMISS_SIZE = 84;

Button& HalfAnswer(Object& panel, std::string name, float x, std::string code) {
    // BuildAnswer gives the button its usual place; the next line narrows it and moves it aside at
    // the same height.
    Button& button = BuildAnswer(panel, std::move(name), UPPER_BUTTON_Y, std::move(code), Kit::Emphasis::Quiet);
    button.Owner().SetPlacement(Place::Pinned(Anchor::BOTTOM, {x, UPPER_BUTTON_Y}, HALF_BUTTON));
    return button;
}

/// A glass tile with the power-up's icon and, lit, how many come with the reward.
Text& RewardTile(Object& panel, std::string name, float x, Sprite icon) {
    Object& tile = panel.Child(std::move(name), Place::At(Anchor::TOP, {x, REWARDS_Y}, REWARD_SIZE))
                       .With<Image>({.Sprite = Sprite::Rounded(Theme::CORNER), .Color = Theme::GLASS});
    Kit::Picture(tile, "Edge", Place::Fill(), Sprite::Rounded(Theme::CORNER, Theme::OUTLINE), Theme::GLASS_EDGE);
    Kit::Picture(tile, "Icon", Place::Centred(Vec2(REWARD_ICON), REWARD_ICON_AT), std::move(icon), Theme::INK);
    // Starts empty; the builder hands the label to the popup as one of its counters.
    return Kit::Label(tile, "Count", Place::Centred(REWARD_COUNT_SIZE, REWARD_COUNT_AT), {}, COUNT_STYLE, Theme::LAMP);
}

/// The message screen's, which outlives the popup; a popup made without the screen has its own.
Ref<Player> RewardPlayer(Object& root) {
    const EventMessageUIController* screen = EventMessageUIController::Existing();
    // AddPlayer runs only when there is no screen or it has no view, so a popup that borrows the
    // screen's player adds none of its own.
    return screen && screen->View ? screen->View->SoundPlayer : Ref<Player>(&AddPlayer(root));
}

} // namespace

LiveEventClosePopUp& BuildLiveEventClosePopUp(Object& root) {
    auto& popup = root.Add<LiveEventClosePopUp>();
    Object& panel = BuildFrame(popup, CLOSE_HEIGHT, "icons/share");
    Kit::LocalizedLabel(panel, "Title", TITLE_PLACE, "EVENT_CLOSE_TITLE", Theme::TITLE);
    Kit::LocalizedLabel(panel, "Words", WORDS_PLACE, "EVENT_CLOSE_WORDS", Theme::BODY, Theme::INK_SOFT);
    HalfAnswer(panel, "Save", -HALF_BUTTON_X, "EVENT_MESSAGE_SAVE").OnClick.Add(&popup, &LiveEventClosePopUp::OnSave);
    HalfAnswer(panel, "Share", HALF_BUTTON_X, "EVENT_MESSAGE_SHARE").OnClick.Add(&popup, &LiveEventClosePopUp::OnShare);
    BuildAnswer(panel, "Proceed", LOWER_BUTTON_Y, "EVENT_CLOSE_PROCEED", Kit::Emphasis::Primary)
        .OnClick.Add(&popup, &LiveEventClosePopUp::OnClickProceed);
    return popup;
}

LiveEventRewardPopUp& BuildLiveEventRewardPopUp(Object& root) {
    auto& popup = root.Add<LiveEventRewardPopUp>();
    Object& panel = BuildFrame(popup, REWARD_HEIGHT, "icons/star");
    Kit::LocalizedLabel(panel, "Title", TITLE_PLACE, "EVENT_REWARD_TITLE", Theme::TITLE);
    Kit::LocalizedLabel(panel, "Words", WORDS_PLACE, "EVENT_REWARD_WORDS", Theme::BODY, Theme::INK_SOFT);
    popup.CompassCounter = RewardTile(panel, "Compass", -REWARD_X, "icons/compass");
    popup.OverloadCounter = RewardTile(panel, "Overload", REWARD_X, "icons/bolt");
    BuildAnswer(panel, "Collect", LOWER_BUTTON_Y, "EVENT_REWARD_COLLECT", Kit::Emphasis::Primary)
        .OnClick.Add(&popup, &LiveEventRewardPopUp::OnGetRewards);
    // A second way out beside Collect, with a handler of its own.
    Button& dismiss = Kit::RoundButton(panel, "Dismiss", Anchor::TOP_RIGHT, DISMISS_AT, "icons/close", DISMISS_SIZE);
    Kit::Dress(dismiss);
    dismiss.OnClick.Add(&popup, &LiveEventRewardPopUp::OnDismissButtonClicked);
    popup.SoundPlayer = RewardPlayer(root);
    popup.LiveEventSoundData = Resources::Load<SoundData>(SoundBanks::LIVE_EVENT);
    return popup;
}
