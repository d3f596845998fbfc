/*
 * Draws and animates the message screen, and turns presses of its buttons into calls on the
 * controller. For each showing the controller clears the lines, arranges the layout, spawns the
 * new lines and calls Settle, which needs them all in place to measure the bars and fit the panel;
 * the fade-in comes last. The fades and the notice each keep one running tween, which is killed
 * before the next starts.
 */
#include "story/live_events/event_message_view.h"

#include "menus/popups/pop_ups_manager.h"
#include "story/live_events/event_message_ui.h"

namespace {

constexpr float FADE_TIME = Orvane::LiveEvents::EventMessageUIController::FADE_TIME;
constexpr float REVEAL_DELAY = 0.1f;
constexpr float REVEAL_TIME = 1;
constexpr float ORNAMENT_SCALE = 0.7f;
/// What an ornament may take of the panel at most, before its scale.
constexpr Vec2 ORNAMENT_BOUNDS{1000, 320};
constexpr float MENU_BACKGROUND = 0.99f;
/// The result screen stays in sight behind the message, but steps back.
constexpr float END_BACKGROUND = 0.85f;
constexpr float BAR_CORNER = 22;
constexpr Vec2 MIDDLE_RISE{0, 40};
/// The bar stands a little proud of its text.
constexpr Vec2 BAR_MARGIN{24, 8};
constexpr float NOTICE_TIME = 2.5f;
constexpr float PROCEED_DELAY = 0.25f;
constexpr float GLOW_REACH = 260;

void Note(std::string_view who, std::string_view message) {
    Log::Info("<{0}> {1}", who, message);
}

} // namespace

// The bar hangs to the left of censorParent, which sits at the text's right-hand end, so scaling
// the parent's width to 0 draws the bar in towards that end. Text of 400 by 40 gives a bar of 448
// by 56, centred 224 left of the parent. Its corner is min(28, 22) = 22; a bar lower than 44 gets
// fully round ends.
void EventMessageExcerpt::Censor(bool animate) {
    Text& text = Label->GetMaskableGraphic();
    Note("EventMessageUIView", fmt::format("Censoring, excerpt.fontSize {0}", Label->fontSize()));
    text.LayOutNow();
    const Rect bounds = text.RenderedBounds();
    const Vec2 size = bounds.Size() + 2.0f * BAR_MARGIN;
    censorParent->SetActive(true);
    censorParent->SetScale(1);
    censorParent->SetLocalPosition({bounds.Max.x + BAR_MARGIN.x, bounds.Centre().y});
    Bar->Owner().SetPlacement(Place::Centred(size, {-size.x / 2, 0}));
    const float radius = std::min(size.y / 2, BAR_CORNER);
    Bar->Sprite = Sprite::Rounded(radius);
    BarEdge->Sprite = Sprite::Rounded(radius, Theme::OUTLINE);
    // A bar that slides away must uncover readable text; one that stays has its text made
    // transparent beneath it.
    if (animate) {
        Tween::To(Prop::ScaleXY(*censorParent), {0, 1}, REVEAL_TIME).SetDelay(REVEAL_DELAY).SetEase(Ease::OutCubic);
    } else {
        Label->SetColor(Label->color().WithAlpha(0));
    }
}

void EventMessageUIView::Update() {
    const Object& panel = *LayoutRects.front();
    // A panel of 1000 by 600 drawn at scale 0.5 gives a glow of 1020 by 820, reaching 260 past
    // each edge.
    BackgroundGlow->SetSize(panel.Size() * panel.Scale() + Vec2(2 * GLOW_REACH));
}

void EventMessageUIView::Show(PorthavenButton& button, bool shown) {
    if (shown) {
        button.Show(true);
    } else {
        button.Owner().SetActive(false);
    }
}

void EventMessageUIView::Arrange(Layout layout, bool fromMenu) {
    const bool complete = layout == Layout::Complete;
    const bool menu = layout == Layout::Menu;
    Show(*ShareButton, complete);
    Show(*SaveButton, complete);
    Show(*playButton, menu);
    Show(*btnDismissPopupButton, menu);
    Show(*btnProceedPopupButton, !menu);
    tapToProceed->SetActive(!menu);
    tapToClose->SetActive(menu);
    descriptionText->Owner().SetActive(menu);
    // A message completed just now but opened from the menu has the Complete layout, yet still
    // needs the menu's denser background.
    background->Alpha = menu || (complete && fromMenu) ? MENU_BACKGROUND : END_BACKGROUND;
    middle->SetAnchoredPosition(layout == Layout::End ? Vec2(0, 0) : MIDDLE_RISE);
    animator->Play("Idle");
    NoticeBox->SetActive(false);
}

void EventMessageUIView::SetOrnamentsShown(bool shown) {
    for (Image* image : {TopIconImage.Get(), BottomIconImage.Get()}) {
        image->Owner().SetActive(shown);
        image->SetAlpha(0);
    }
}

void EventMessageUIView::ClearExcerpts() {
    ExcerptsParent->DestroyChildrenNow();
}

EventMessageExcerpt& EventMessageUIView::SpawnExcerptMessage(const Template<EventMessageExcerpt>& line,
                                                             const std::string& text) {
    EventMessageExcerpt& excerpt = line.Instantiate(*ExcerptsParent);
    excerpt.Label->SetText(text);
    return excerpt;
}

void EventMessageUIView::Settle(const std::vector<int>& covered, int revealed) {
    Object& panel = *LayoutRects.front();
    // The scale left by the last showing is undone first, so that the bars and the panel's height
    // are measured at full size.
    panel.SetScale(1);
    for (const Ref<Object>& rect : LayoutRects) {
        Engine::Layout::Rebuild(*rect);
    }
    const std::vector<Object*> lines = ExcerptsParent->Children();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const bool censor = std::ranges::find(covered, i) != covered.end();
        EventMessageExcerpt& line = *lines[i]->Get<EventMessageExcerpt>();
        // A covered line gets a still bar, and a revealed line that is not covered gets one that
        // slides away. Other found lines get none.
        if (censor || i == revealed) {
            line.Censor(!censor);
        }
        if (i == revealed) {
            line.Label->SetColor(Theme::LAMP);
        }
    }
    // A long message on a short screen is drawn smaller rather than cut.
    const float room = middle->Size().y;
    const float height = panel.Size().y;
    panel.SetScale(height > room ? room / height : 1);
}

void EventMessageUIView::SetSprite(Image& image, Sprite sprite) {
    Tween::KillAll(&image);
    if (!sprite) {
        Tween::To(Prop::Alpha(image), 0, FADE_TIME);
        return;
    }
    const Vec2 native = sprite.Size();
    // An image of 2000 by 400 fits by 0.5 and 0.8; the smaller wins, giving 1000 by 200, then 700
    // by 140 after the ornament scale. Small images are not enlarged, and the floor of 1 avoids
    // dividing by zero.
    const Vec2 fit = ORNAMENT_BOUNDS / glm::max(native, Vec2(1));
    image.Sprite = std::move(sprite);
    // At 0.7 of its size in the layout too, which would otherwise keep room for the whole of it.
    image.Owner().SetSize(native * std::min(1.0f, std::min(fit.x, fit.y)) * ORNAMENT_SCALE);
    Tween::To(Prop::Alpha(image), 1, FADE_TIME);
}

void EventMessageUIView::HideControls() {
    m_Notice.Kill();
    for (Object* control :
         {&ShareButton->Owner(), &SaveButton->Owner(), tapToProceed.Get(), tapToClose.Get(),
          &btnProceedPopupButton->Owner(), &btnDismissPopupButton->Owner(), &playButton->Owner(), NoticeBox.Get()}) {
        // Only controls active now are remembered, so ShowControls cannot bring up buttons that
        // belong to another layout.
        if (control->ActiveSelf()) {
            control->SetActive(false);
            m_HiddenControls.emplace_back(control);
        }
    }
}

void EventMessageUIView::ShowControls() {
    for (const Ref<Object>& control : std::exchange(m_HiddenControls, {})) {
        if (control && control.Get() != NoticeBox.Get()) {
            control->SetActive(true);
        }
    }
}

void EventMessageUIView::Notify(const std::string& text) {
    Object& notice = *NoticeBox;
    notice.SetActive(true);
    Notice->SetText(text);
    // The closing call of an earlier notice would otherwise switch the box off under the new text.
    m_Notice.Kill();
    Prop::Opacity(notice).Set(0);
    m_Notice = Tween::Sequence(&notice)
                   .Append(Tween::To(Prop::Opacity(notice), 1, FADE_TIME))
                   .AppendWait(NOTICE_TIME)
                   .Append(Tween::To(Prop::Opacity(notice), 0, FADE_TIME))
                   .AppendCall(Bind(&notice, [&notice] { notice.SetActive(false); }));
}

void EventMessageUIView::FadeIn(Action shown) {
    // Opening again during a fade-out must end that state at once, since IsShown and Hide both
    // read it.
    m_FadingOut = false;
    m_Fade.Kill();
    CanvasGroup->Alpha = 0;
    m_Fade = Tween::To(Prop::Opacity(Owner()), 1, FADE_TIME).OnComplete(std::move(shown));
}

void EventMessageUIView::FadeOut(Action hidden) {
    m_FadingOut = true;
    m_Fade.Kill();
    CanvasGroup->Alpha = 1;
    CanvasGroup->Interactable = false;
    m_Fade = Tween::To(Prop::Opacity(Owner()), 0, FADE_TIME).OnComplete(Bind(this, [this, hidden = std::move(hidden)] {
        m_FadingOut = false;
        if (hidden) {
            hidden();
        }
    }));
}

void EventMessageCloseButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    EventMessageUIController& controller = *EventMessageUIController::Instance();
    const Orvane::LiveEvents::EventMessageUIModel& model = *controller.Model;
    // An event pays once: a complete message read again goes on as an incomplete one does.
    if (!model.IsComplete() || model.LiveEventSaveData().RewardsGranted) {
        controller.ScheduleProceedToEndLevel(PROCEED_DELAY, false);
    } else if (!isScreenshotSavedOrShare) {
        // Without a picture the message stays open behind the popup. Once one was asked for, the
        // branch below hides the message, offers the reward and clears the flag.
        PopUpsManager::ShowPopUp(PopUpType::EventClose);
    } else {
        controller.Hide();
        PopUpsManager::ShowPopUp(PopUpType::EventReward);
        isScreenshotSavedOrShare = false;
    }
}

void EventMessageSaveButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    EventMessageUIController& controller = *EventMessageUIController::Instance();
    controller.SaveScreenshot();
    // The flag follows the press; the picture itself is finished some frames later by the
    // controller's routine.
    controller.View->CloseButton->OnSaveOrSharedScreenshot();
}

void EventMessageShareButton::OnButtonClick() {
    PorthavenButton::OnButtonClick();
    EventMessageUIController& controller = *EventMessageUIController::Instance();
    controller.SaveAndShareScreenshot();
    controller.View->CloseButton->OnSaveOrSharedScreenshot();
}
