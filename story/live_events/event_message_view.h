#pragma once
// The message screen's parts: the screen with its three layouts, a line of the message, and the buttons that close,
// save and share it. What they do to the event is EventMessageUIController's.

#include "framework/sound/player.h"
#include "framework/ui/controls.h"

using PorthavenGames::UI::PorthavenButton;

class EventMessageCloseButton;

/// One excerpt. A line not yet found shows only a bar of its text's size; the line found in this level slides its bar
/// away.
class EventMessageExcerpt final : public Component {
public:
    Ref<PHTextMesh> Label;
    /// Of the text's size, once Censor has measured it.
    Ref<Image> Bar;
    Ref<Image> BarEdge;
    /// The bar shrinks into it, from the text's right-hand end.
    Ref<Object> censorParent;

    /// Call once the line has its width. The text must be set.
    void Censor(bool animate);
};

class EventMessageUIView final : public Component {
public:
    enum class Layout { Complete, Menu, End };

    static constexpr std::string_view COMPLETED = "Completed";

    Ref<PHTextMesh> Title;
    Ref<PHTextMesh> descriptionText;
    Ref<Engine::Animator> animator;
    Ref<Object> ExcerptsParent;
    Ref<Image> TopIconImage;
    Ref<Image> BottomIconImage;
    /// The first is the message panel.
    std::vector<Ref<Object>> LayoutRects;
    Ref<Object> BackgroundOutline;
    Ref<Object> BackgroundGlow;
    Ref<Player> SoundPlayer;
    const SoundData* LiveEventSoundData = nullptr;

    Ref<EventMessageCloseButton> CloseButton;
    Ref<PorthavenButton> ShareButton;
    Ref<PorthavenButton> SaveButton;
    Ref<PorthavenButton> playButton;
    Ref<PorthavenButton> btnProceedPopupButton;
    Ref<PorthavenButton> btnDismissPopupButton;
    Ref<Object> tapToProceed;
    Ref<Object> tapToClose;
    /// Holds the panel; it is kept within the room between the controls.
    Ref<Object> middle;
    Ref<Engine::CanvasGroup> background;
    /// The gradient behind the screen, for whatever keeps it in the mood's colours.
    Ref<Image> Sky;
    Ref<Engine::CanvasGroup> CanvasGroup;
    /// A line that says what became of a picture, and the box that holds it.
    Ref<PHTextMesh> Notice;
    Ref<Object> NoticeBox;

    void Arrange(Layout layout, bool fromMenu);
    /// Only a complete message has its pictures; an incomplete one leaves no room for them.
    void SetOrnamentsShown(bool shown);
    void ClearExcerpts();
    EventMessageExcerpt& SpawnExcerptMessage(const Template<EventMessageExcerpt>& line, const std::string& text);
    /// Lays the panel out now, measures the lines' bars and fits the panel into its room.
    void Settle(const std::vector<int>& covered, int revealed);
    /// Fades the picture in at 0.7 of its size, within bounds; with none, fades the image out.
    void SetSprite(Image& image, Sprite sprite);
    /// The controls, which are not part of the picture, go while it is taken; ShowControls brings back what was there.
    void HideControls();
    void ShowControls();
    void Notify(const std::string& text);

    void FadeIn(Action shown);
    void FadeOut(Action hidden);
    bool IsFadingOut() const { return m_FadingOut; }

private:
    /// The glow keeps to the panel, whatever its size and scale.
    void Update() override;
    static void Show(PorthavenButton& button, bool shown);

    std::vector<Ref<Object>> m_HiddenControls;
    bool m_FadingOut = false;
    Tween m_Fade;
    Tween m_Notice;
};

/// Closes a message that is being read: an incomplete one goes on at once, a complete one by way of the close popup,
/// or, once a picture of it was kept, of the reward popup.
class EventMessageCloseButton final : public PorthavenButton {
public:
    bool isScreenshotSavedOrShare = false;

    void OnButtonClick() override;
    void OnSaveOrSharedScreenshot() { isScreenshotSavedOrShare = true; }
};

class EventMessageSaveButton final : public PorthavenButton {
public:
    void OnButtonClick() override;
};

class EventMessageShareButton final : public PorthavenButton {
public:
    void OnButtonClick() override;
};
