#pragma once
// Turning the pages of the selector: by swipes, by taps at the edges, and by the two arrows.

#include "engine/engine.h"

enum class SwipeDirection;

/// Two arrows, each of which shows only while there is a story on its side.
class PagingArrows : public Component {
public:
    Ref<Image> PreviousArrow;
    Ref<Image> NextArrow;
    Ref<PointerTarget> PreviousButton;
    Ref<PointerTarget> NextButton;

    void NextStory();
    void PreviousStory();
    void OpenRoadMap();

    void UpdateButtons();
    void UpdateNextButton();
    void UpdatePreviousButton();

private:
    virtual bool CanPage() const { return true; }
};

/// What lies over the cards and road maps.
class LevelSelectorOverlay final : public PagingArrows {
public:
    Ref<Engine::Animator> Animator;
    std::string RoadMapOpenKey = "RoadMapOpen";

    void PreviouStory() { PreviousStory(); }

private:
    void OnEnable() override;
    void OnDisable() override { Animator->SetBool(RoadMapOpenKey, false); }
};

/// Answers only to presses that begin on its own object, and only while a card is shown.
class LevelSelectorNavigation final : public PagingArrows {
public:
    float ButtonnAnimationScale = 0.8f;
    float ButtonnAnimationTime = 0.15f;
    /// A tap in it opens the road map, one beside it pages, and one above or below it does nothing.
    Ref<Object> ClickableArea;
    bool NavigationEnabled = true;

    void EnableNavigation(bool on);
    void RoadMapShown(bool shown) { EnableNavigation(!shown); }
    void AnimateButton(Object& button);
    Tween ButtonDown(Object& button);
    void ButtonUp(Object& button);

private:
    enum class Zone { None, Previous, Middle, Next };

    void OnEnable() override;
    void Start() override { UpdateButtons(); }
    bool CanPage() const override { return NavigationEnabled; }

    Zone PointerZone() const;
    void OnStartTouch();
    void OnEndTouch();
    void OnClick();
    void OnSwipe(SwipeDirection direction);

    /// Whether the press under way is the navigation's.
    bool m_OwnsPress = false;
    Ref<Object> m_HeldArrow;
};
