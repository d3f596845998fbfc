/*
 * Builds the popup that announces a live event and runs it while it is open. The builder makes two
 * sets of words and buttons, and OnEnable picks one by whether infinite mode is unlocked, so the
 * same popup can open again after that has changed. OnEnable also turns the board's input off and
 * starts ShowBackground, which fades the picture in when it has loaded. Update keeps the time left
 * current. Input comes back in Close and again in OnDisable.
 */
#include "menus/popups/live_event_begin_popup.h"

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/progress/infinite_level_model.h"
#include "framework/ui/controls.h"
#include "gameplay/input/input_manager.h"
#include "menus/popups/popup_pieces.h"
#include "menus/shell/menu_controller.h"
#include "story/live_events/live_event_image_downloader.h"

namespace {

constexpr float HEIGHT = 1500;
constexpr float SIDE = 70;
constexpr float CAPTION_Y = -118;
constexpr float CAPTION_HEIGHT = 50;
constexpr float TITLE_Y = -170;
constexpr float TITLE_HEIGHT = 100;
constexpr float PICTURE_Y = -296;
constexpr float PICTURE_HEIGHT = 420;
constexpr float PICTURE_SIDE = 40;
constexpr float PICTURE_CORNER = 32;
constexpr Vec2 PLACEHOLDER_WISP{150, 150};
/// In seconds: the picture comes a few frames after the popup, decoded meanwhile, and comes in softly over the dusk.
constexpr float PICTURE_FADE_TIME = 0.25f;
// The time left follows its caption directly: -748 - 44 = -792, which is DURATION_Y. A change of
// one asks for a change of the other.
constexpr float ENDS_Y = -748;
constexpr float ENDS_HEIGHT = 44;
constexpr float DURATION_Y = -792;
constexpr float DURATION_HEIGHT = 64;
constexpr float WORDS_Y = -886;
constexpr float WORDS_HEIGHT = 190;
constexpr float LOWER_BUTTON_Y = 70;
constexpr float UPPER_BUTTON_Y = 230;
/// The locked panel's one button, midway between the places of the other two.
constexpr float ONLY_BUTTON_Y = (LOWER_BUTTON_Y + UPPER_BUTTON_Y) / 2;

/// The event's own picture, over a dusk that stands in for it until it has come.
Image& BuildPicture(Object& panel) {
    Object& window = panel.Child("Picture", Place::Band(Anchor::TOP, PICTURE_Y, PICTURE_HEIGHT, PICTURE_SIDE))
                         .With<Mask>({.CornerRadius = PICTURE_CORNER});
    // Order matters: sky, glow and wisp come first, the picture covers them, and the edge, made
    // last, stays visible over both.
    Kit::Sky(window, Theme::SKY_TOP, Theme::SKY_BOTTOM);
    Kit::Picture(window, "Glow", Place::Centred(PLACEHOLDER_WISP * 3.0f), Sprite::Glow(), Theme::LAMP_GLOW);
    Kit::Picture(window, "Wisp", Place::Centred(PLACEHOLDER_WISP), "icons/wisp", Theme::LAMP);
    Image& picture = window.Child("Background", Place::Fill()).Add<Image>({.Fit = Fit::Cover});
    Kit::Picture(window, "Edge", Place::Fill(), Sprite::Rounded(PICTURE_CORNER, Theme::OUTLINE), Theme::GLASS_EDGE);
    return picture;
}

/// What is said to a player who can, or cannot yet, play infinite mode.
Object& BuildWords(Object& panel, std::string name, std::string code) {
    // The group fills the panel and holds the words and the buttons added later, so that one
    // SetActive switches them all together.
    Object& group = panel.Child(std::move(name), Place::Fill());
    Kit::LocalizedLabel(group, "Words", Place::Band(Anchor::TOP, WORDS_Y, WORDS_HEIGHT, SIDE), std::move(code),
                        Theme::BODY, Theme::INK_SOFT);
    return group;
}

} // namespace

LiveEventBeginPopUp& BuildLiveEventBeginPopUp(Object& root) {
    auto& popup = root.Add<LiveEventBeginPopUp>();
    const auto [panel, elements] = Kit::Popup(popup, HEIGHT, "icons/wisp");
    popup.m_ElementsAnimator = elements;
    Kit::LocalizedLabel(panel, "Caption", Place::Band(Anchor::TOP, CAPTION_Y, CAPTION_HEIGHT, SIDE),
                        "EVENT_BEGIN_CAPTION", Theme::CAPTION, Theme::LAMP);
    popup.EventTitle =
        Kit::WordsLabel(panel, "Title", Place::Band(Anchor::TOP, TITLE_Y, TITLE_HEIGHT, SIDE), Theme::TITLE);
    popup.BackgroundImage = BuildPicture(panel);
    Kit::LocalizedLabel(panel, "Ends In", Place::Band(Anchor::TOP, ENDS_Y, ENDS_HEIGHT, SIDE), "EVENT_ENDS_IN",
                        Theme::CAPTION, Theme::INK_SOFT);
    popup.EventDuration =
        Kit::WordsLabel(panel, "Duration", Place::Band(Anchor::TOP, DURATION_Y, DURATION_HEIGHT, SIDE), Theme::LABEL);

    Object& unlocked = BuildWords(panel, "Unlocked", "EVENT_BEGIN_WORDS");
    BuildAnswer(unlocked, "Play Now", UPPER_BUTTON_Y, "EVENT_BEGIN_PLAY", Kit::Emphasis::Primary)
        .OnClick.Add(&popup, &LiveEventBeginPopUp::OnClickPlayNow);
    BuildAnswer(unlocked, "Dismiss", LOWER_BUTTON_Y, "EVENT_BEGIN_LATER", Kit::Emphasis::Quiet)
        .OnClick.Add(&popup, &LiveEventBeginPopUp::OnDismissButtonClicked);
    Object& locked = BuildWords(panel, "Locked", "EVENT_BEGIN_LOCKED_WORDS");
    // ONLY_BUTTON_Y comes to (70 + 230) / 2 = 150.
    BuildAnswer(locked, "Dismiss", ONLY_BUTTON_Y, "EVENT_BEGIN_LOCKED_OK", Kit::Emphasis::Primary)
        .OnClick.Add(&popup, &LiveEventBeginPopUp::OnDismissButtonClicked);
    popup.unlockedPanel = unlocked;
    popup.lockedPanel = locked;
    return popup;
}

void LiveEventBeginPopUp::OnEnable() {
    MenuPopUp::OnEnable();
    EventTitle->SetText(PersistentData::LiveEventConfigs()->EventTitle());
    // Starts anew at each opening, so a picture that was missing last time gets another chance.
    StartRoutine(ShowBackground());
    const bool unlocked = InfiniteLevelModel::Instance()->IsInfiniteUnlocked();
    unlockedPanel->SetActive(unlocked);
    lockedPanel->SetActive(!unlocked);
    // Close and OnDisable both undo this, so the board gets its touches back whether the popup is
    // closed or goes with its scene.
    InputManager::InputEnabled(false);
}

void LiveEventBeginPopUp::OnDisable() {
    // Also when it goes with its scene, before any close.
    InputManager::InputEnabled(true);
    MenuPopUp::OnDisable();
}

/// Without its picture, which is then fetched again for the next time, the popup shows the dusk beneath.
Routine LiveEventBeginPopUp::ShowBackground() {
    // The owner of the image is the Background child that BuildPicture returned, not the masked
    // window around it; the dusk beside it stays visible while this is off.
    Object& window = BackgroundImage->Owner();
    window.SetActive(false);
    LiveEventImageDownloader& images = *LiveEventImageDownloader::Instance();
    const Platform::Path path = images.BackgroundImageLocalPath();
    // Kept in the routine's own frame, so it is still there for the loader to fill during the
    // wait.
    Sprite picture;
    co_await images.LoadImageAsync(path, picture);
    if (!picture) {
        co_return;
    }
    BackgroundImage->Sprite = std::move(picture);
    // Made clear before it is switched on, or the picture would stand there in full before the
    // fade from 0 to 1.
    BackgroundImage->Color.a = 0;
    window.SetActive(true);
    Tween::To(Prop::Alpha(*BackgroundImage), 1, PICTURE_FADE_TIME);
}

void LiveEventBeginPopUp::Update() {
    const std::string left = PersistentData::LiveEventConfigs()->RemainingDuration();
    // The time is asked for on each update, but the text is set only when its wording has changed.
    if (left != EventDuration->text()) {
        EventDuration->SetText(left);
    }
}

void LiveEventBeginPopUp::OnClickPlayNow() {
    MenuController::Instance()->ShowTab(TabType::Infinite, false);
    Close();
}

void LiveEventBeginPopUp::Close() {
    InputManager::InputEnabled(true);
    m_ElementsAnimator->Play(Kit::CREST_RESET);
    // Named in full, as a plain Close() here would call this method again without end.
    PopUp::Close();
}
