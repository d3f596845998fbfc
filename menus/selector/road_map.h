#pragma once
// A story's road map: a tall, scrolling picture on which its levels stand along a path that is lit as far as the player
// has come.

#include "framework/buttons/porthaven_button.h"
#include "framework/popups/system_back.h"
#include "menus/selector/road_map_points.h"
#include "menus/selector/story_figures.h"

using RoadMapPath = std::vector<Ref<IRoadMapPoint>>;

class RoadMapLines final : public Component {
public:
    /// The way travelled, the way ahead, and a glow over the first.
    Ref<LineRenderer> FilledLine;
    Ref<LineRenderer> DottedLine;
    Ref<LineRenderer> GlowLine;

    /// Runs all three lines through the points; SetPositions leaves the glow as it is.
    void Initialize(const RoadMapPath& points);
    void SetPositions(const std::vector<Object*>& objects);
    /// Lights the path up to the point at that position.
    void SetFill(int index);
    void SetColor(const StoryColors& colors);

private:
    void OnEnable() override;
};

/// Content follows the finger exactly, and glides to rest after a release.
class RoadMapScroll final : public Component {
public:
    /// Stands on the bottom edge of Container.
    Ref<Object> Content;
    Ref<Object> Container;
    /// Decoration that moves less.
    Ref<Object> RoadMapElements;
    /// Marks the height at which a point is centred.
    Ref<Object> Center;

    /// Units moved for each unit that the finger moves.
    float ScrollSpeed = 1;
    float ElementsScrollSpeed = 0.04f;
    float MaxElememtsY = 50;
    float MinElementsY = -50;
    /// Screen pixels a second.
    Vec2 ScrollVelocity{0, 0};
    bool Touching = false;

    void Initialize();
    void SetPosition(const IRoadMapPoint& point);
    /// By screen pixels.
    void Scroll(Vec2 delta);
    void Spin(float notches);

    Vec2 WorldMousePositon() const;
    /// Makes Content as tall as the path from its second point to its last.
    void SetupRoadMapScroll(const RoadMapPath& points);

private:
    void OnEnable() override;
    void Update() override;
    void OnStartTouch();
    void OnDrag(Vec2 delta);
    void OnEndTouch(Vec2 delta);
    void MoveContentTo(float y);
};

class RoadMap final : public Component {
public:
    static constexpr std::string_view SHOW = "Show";

    Event<> OnShown;
    Event<> OnHidden;

    Ref<Object> RoadMapPointContainer;
    Ref<::RoadMapLines> RoadMapLines;
    Ref<::RoadMapScroll> RoadMapScroll;
    Ref<Engine::Animator> Animator;
    std::string StoryID;
    RoadMapPath RoadMapPoints;

    /// Collects the points in the order of the tree, and numbers them.
    void Initialize(std::string storyID);
    bool Initialized() const { return _Initialized; }

    void Show(const StoryFigures& figures, AnimationDirection direction);
    void Hide(AnimationDirection direction) { Move(direction, false); }
    void Refresh(const StoryFigures& figures);
    bool IsOpen() const { return Animator->GetBool(SHOW); }
    void SetAnimationDirection(AnimationDirection direction) { Animator->SetTrigger(TriggerOf(direction)); }

    // Animation events.
    void Shown() { OnShown.Raise(); }
    void Hidden();

private:
    void Move(AnimationDirection direction, bool open);

    bool _Initialized = false;
};

/// Marks the parent of all road maps.
class RoadMaps final : public Component {};

/// Closes the open road map, on a tap or on the back key.
class RoadMapCloseButton final : public PorthavenGames::UI::PorthavenButton {
public:
    Ref<::SystemBackHandler> SystemBackHandler;

    void OnButtonClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Subscription m_Back;
};

/// Whether the topmost thing under the pointer is part of `object`, and not a popup or a button that lies over it.
bool IsPointerOn(const Object& object);
