#pragma once
// The points that a road map's path runs through: levels, bends and the way back to the tutorial.

#include "engine/engine.h"

#include <span>

struct StoryColors;

enum class RoadMapPointState { Locked = 0, Unlcoked = 1, Selected = 2 };

class IRoadMapPoint : public Component {
public:
    RoadMapPointState CurrentState = RoadMapPointState::Locked;
    /// A point that is no level carries the number of the next one that is.
    int Level = 0;
    Ref<Engine::Animator> Animator;

    virtual bool IsLevel() const { return false; }
    virtual void Initialize(int index) { Level = index; }
    virtual void SetState(RoadMapPointState state) { CurrentState = state; }
    virtual void SetFireflies(int /*count*/) {}
    /// Aims the arrow along the path, given the points that come after this one.
    virtual void SetSelectedArrow(std::span<const Ref<IRoadMapPoint>> /*ahead*/) {}
};

/// A bend of the path. One that has an animator lights something once the path has reached it.
class RoadMapCorner final : public IRoadMapPoint {
public:
    std::string EnabledKey = "Enabled";

    void SetState(RoadMapPointState state) override;
};

/// A point that starts something, a moment after a press that never left it.
class RoadMapButton : public IRoadMapPoint {
public:
    static constexpr std::string_view BUTTON_HIGHLIGHT_KEY = "RoadMap_Buttons_Highlight";
    // The animator's triggers.
    static constexpr std::string_view PRESS = "Press";
    static constexpr std::string_view RELEASE = "Release";
    static constexpr std::string_view OPEN = "Open";

    float LoadLevelDelay = 0.25f;

    void SetState(RoadMapPointState state) override;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter();
    void OnPointerExit();

protected:
    void OnEnable() override;

private:
    virtual bool CanLaunch() const { return true; }
    virtual void Launch() = 0;

    Routine LaunchSoon();
    void LetGo();

    bool _Pressed = false;
    bool _PointerDown = false;
    bool Over = false;
};

class RoadMapLevelButton final : public RoadMapButton {
public:
    std::string LockedKey = "Locked";
    std::string SelectedKey = "Selected";
    /// Optional.
    Ref<Text> LevelNumber;
    // What takes the story's highlight colour.
    Ref<Image> SelectedBase;
    Ref<Image> SelectedCore;
    Ref<Image> SelectedCore1;
    Ref<Image> SelectedLight;
    Ref<ParticleSystem> LightParticles;
    /// Optional: the arrow's own light.
    Ref<Image> ArrowHead;

    Ref<Object> Arrow;
    std::vector<Ref<Image>> Fireflies;
    Color FieflyDisabeldColor{0.5f, 0.5f, 0.5f, 1};
    Color FireflyEnabledColor{1, 1, 1, 1};

    bool IsLevel() const override { return true; }
    void Initialize(int index) override;
    void SetState(RoadMapPointState state) override;
    void SetFireflies(int count) override;
    void SetSelectedArrow(std::span<const Ref<IRoadMapPoint>> ahead) override;
    void SetHighlightColor(Color color);

private:
    void OnEnable() override;
    void OnColorChange(const StoryColors& colors);
    bool CanLaunch() const override { return CurrentState != RoadMapPointState::Locked; }
    void Launch() override;
};

class RoadMapTutorialButton final : public RoadMapButton {
    void Launch() override;
};
