#pragma once
// The selector's tab. It plays the transitions that LevelSelectorController asks for; each ends when the card or the
// road map that it brings in has been shown.

#include "flow/screens/tabs.h"
#include "menus/selector/story_figures.h"

#include <deque>

class RoadMap;
class RoadMaps;
class StoryBoard;
class StoryBoards;

namespace LevelSelector {

/// One story's two views.
class Story final : public Tracked {
public:
    Event<> OnStoryBoardShown;
    Event<> OnStoryBoardHidden;
    Event<> OnRoadMapShown;
    Event<> OnRoadMapHidden;
    /// Comes before either of the two "shown" events.
    Event<> OnTransiitonEnded;

    std::string StoryID;
    Ref<RoadMap> StoryRoadMap;
    Ref<::StoryBoard> StoryBoard;
    int StoryIndex = 0;

    void Initialize(int index);
    /// Takes both views away at once.
    void PutAway();

    void Show(AnimationDirection direction, const StoryFigures& figures, bool fromRoadMap);
    void Hide(AnimationDirection direction, bool toRoadMap);
    void ShowRoadMap(const StoryFigures& figures, AnimationDirection direction);
    void HideRoadMap(AnimationDirection direction);
    void Completed();
    void Unlocked(int totalLevels, AnimationDirection direction);
    void Refresh(const StoryFigures& figures);

private:
    ::StoryBoard& ActiveCard();
    void StoryBoardShown();
    void RoadMapShown();
    void StoryBoardHidden() { OnStoryBoardHidden.Raise(); }
    void RoadMapHidden() { OnRoadMapHidden.Raise(); }
};

} // namespace LevelSelector

class LevelSelectorScreen final : public Orvane::Tab::TabView {
public:
    using Story = LevelSelector::Story;

    Event<> OnTransitionEnded;

    /// In paging order.
    std::deque<Story> Stories;
    Ref<::RoadMaps> RoadMaps;
    Ref<::StoryBoards> StoryBoards;
    Ref<Engine::Canvas> Canvas;

    std::string CurrentStoryID;
    Ref<Story> CurrentStory;
    /// Opened last and not closed since. Paging away keeps it, so that paging back opens it again.
    Ref<Story> CurrentRoadMap;

    void Initialize();
    void Activate() override;
    void Deactivate() override;
    void OnShown() override;
    void Reset();

    Story* GetStory(std::string_view id);
    /// At the end of the list these log, and give the story at that end.
    Story& GetNextStory();
    Story& GetPreviousStory();
    bool HasNextStory() const { return CurrentStory && CurrentStory->StoryIndex + 1 < std::ssize(Stories); }
    bool HasPreviousStory() const { return CurrentStory && CurrentStory->StoryIndex > 0; }
    bool RoadMapOpen(std::string_view id) const { return CurrentRoadMap && CurrentRoadMap->StoryID == id; }

    // The transitions. An unknown id is logged, and starts none.
    void OpenStoryBoard(std::string_view id, const StoryFigures& figures);
    void OpenRoadMap(std::string_view id, const StoryFigures& figures, AnimationDirection direction);
    void CloseRoadMap(std::string_view id, const StoryFigures& figures);
    using TabView::Show;
    void Show(Story& target, const StoryFigures& figures);
    void StoryCompleted(std::string_view id);
    void StoryUnlocked(std::string_view id, int totalLevels, AnimationDirection direction);

    void Refresh(const StoryFigures& figures);

private:
    /// Makes the story the current one, and waits for its next view to be shown.
    Story* BeginTransition(std::string_view id);
    void TransitionEnded();

    Subscription m_AwaitedEnd;
};
