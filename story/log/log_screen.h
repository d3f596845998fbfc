#pragma once

#include "framework/text/ph_text_mesh.h"

class SystemBackHandler;
struct Mood;

namespace Orvane::Story {

/// The panel, which opens as far as its title and then all the way.
class DialogueLogBox : public Component {
public:
    Ease TitleEase = Ease::OutQuad;
    Ease VerticalEase = Ease::InOutCubic;
    float ShowTitleTime = 1;
    float ShowHeightTime = 1;

    /// Closes the box at once, and notes how far it is to open.
    void Show(float height, float titleHeight, float maxHeight);
    void ShowBox();
    void HideBox();

private:
    Tween GrowTo(float height, float seconds, Ease ease) const;

    Tween ShowSequence;
    float Height = 0;
    float TitleHeight = 0;
    float MaxHeight = 0;
};

class StoryBackground : public Component {
public:
    Ref<Image> BackgroundLight;
    Ref<Image> BackgroundDark;

    void Tint(const Mood& mood);

private:
    void OnEnable() override;
};

class DialogueLogScreen : public Component {
public:
    /// As its box opens, and as it begins to close.
    static inline Event<> OnShownEvent;
    static inline Event<> OnHiddenEvent;

    Ref<Orvane::Story::DialogueLogBox> DialogueLogBox;
    Ref<Engine::Animator> Animator;
    Ref<Object> StoryLogContainer;
    Ref<ScrollView> ScrollRect;
    Ref<Object> TitleRect;
    Ref<Object> DialogueContainerRect;
    float TitleHeight = 60;
    /// How much of the screen's height the box leaves free.
    float MinLowerMargin = 600;
    Ref<PHTextMesh> TitleText;
    Ref<Image> BoxFront;
    Ref<Orvane::Story::StoryBackground> StoryBackground;
    Ref<::SystemBackHandler> SystemBackHandler;

    /// Opens on the latest line.
    void Show(std::string title);
    void Hide();

    // For the animations.
    void ShowBox();
    void OnShown() const { OnShownEvent.Raise(); }
    void OnHidden() const;

private:
    void OnEnable() override;
    void OnMoodChanged(const Mood& mood);

    bool m_Closing = false;
};

} // namespace Orvane::Story
