/*
 * Plays the selector's transitions, in which one view leaves and another comes in. A request first
 * makes its story the current one and subscribes to the end of that story's transition; the card
 * and the road map then run their own animations, and the first of the story's views to report
 * that it is shown raises OnTransitionEnded. CurrentStory and CurrentRoadMap are the shared state,
 * and together they decide whether paging brings in a card or a map. Initialize has to run before
 * any paging, since it gives the stories their indexes.
 */
#include "menus/selector/level_selector_screen.h"

#include "menus/selector/level_selector_color_controller.h"
#include "menus/selector/level_selector_controller.h"
#include "menus/selector/road_map.h"
#include "menus/selector/story_board.h"

namespace LevelSelector {

void Story::Initialize(int index) {
    StoryIndex = index;
    StoryRoadMap->Initialize(StoryID);
    StoryRoadMap->OnShown.Add(this, &Story::RoadMapShown);
    StoryRoadMap->OnHidden.Add(this, &Story::RoadMapHidden);
    StoryBoard->OnShown.Add(this, &Story::StoryBoardShown);
    StoryBoard->OnHidden.Add(this, &Story::StoryBoardHidden);
    PutAway();
}

void Story::PutAway() {
    StoryRoadMap->Owner().SetActive(false);
    StoryBoard->Owner().SetActive(false);
}

::StoryBoard& Story::ActiveCard() {
    // PutAway leaves the object inactive, so it is turned on before the card is asked to animate.
    StoryBoard->Owner().SetActive(true);
    return *StoryBoard;
}

void Story::Show(AnimationDirection direction, const StoryFigures& figures, bool fromRoadMap) {
    if (fromRoadMap) {
        ActiveCard().HideRoadMap(direction, figures);
    } else {
        ActiveCard().Show(direction, figures);
    }
}

void Story::Hide(AnimationDirection direction, bool toRoadMap) {
    // A card that is not on screen has nothing to hide, as when a road map is opened for a story
    // whose views were put away.
    if (!StoryBoard->IsActiveAndEnabled()) {
        return;
    }
    if (toRoadMap) {
        StoryBoard->ShowRoadMap(direction);
    } else {
        StoryBoard->Hide(direction);
    }
}

void Story::ShowRoadMap(const StoryFigures& figures, AnimationDirection direction) {
    StoryRoadMap->Owner().SetActive(true);
    StoryRoadMap->Show(figures, direction);
}

void Story::HideRoadMap(AnimationDirection direction) {
    StoryRoadMap->Hide(direction);
}

void Story::Completed() {
    ActiveCard().Completed();
}

void Story::Unlocked(int totalLevels, AnimationDirection direction) {
    ActiveCard().Unlocked(totalLevels, direction);
}

void Story::Refresh(const StoryFigures& figures) {
    // Both views can be active in the middle of a transition, so each is tested by itself. An
    // inactive one is skipped: Show and ShowRoadMap hand over figures when they bring a view in.
    if (StoryBoard->Owner().ActiveSelf()) {
        StoryBoard->Refresh(figures);
    }
    if (StoryRoadMap->Owner().ActiveSelf()) {
        StoryRoadMap->Refresh(figures);
    }
}

void Story::StoryBoardShown() {
    OnTransiitonEnded.Raise();
    OnStoryBoardShown.Raise();
}

void Story::RoadMapShown() {
    OnTransiitonEnded.Raise();
    OnRoadMapShown.Raise();
}

} // namespace LevelSelector

void LevelSelectorScreen::Initialize() {
    int index = 0;
    for (Story& story : Stories) {
        // The index equals the position in Stories, which GetNextStory and GetPreviousStory rely
        // on when they add or take one.
        story.Initialize(index++);
    }
}

void LevelSelectorScreen::Activate() {
    Canvas->SetEnabled(true);
    if (!CurrentStoryID.empty()) {
        LevelSelectorColorController::Instance()->SetBottomBarColor();
    }
}

void LevelSelectorScreen::Deactivate() {
    Canvas->SetEnabled(false);
    // The tab may come back on another story, and must not find this one's view still there.
    for (Story& story : Stories) {
        story.PutAway();
    }
}

void LevelSelectorScreen::OnShown() {
    if (!Shown) {
        TabView::OnShown();
        LevelSelectorController::Instance()->Activate();
    }
}

void LevelSelectorScreen::Reset() {
    // CurrentStoryID is kept. Until the next transition begins there is neither a next nor a
    // previous story, and the calls that dereference CurrentStory (paging, StoryUnlocked, Refresh)
    // must wait.
    CurrentRoadMap = nullptr;
    CurrentStory = nullptr;
}

LevelSelector::Story* LevelSelectorScreen::GetStory(std::string_view id) {
    const auto found = std::ranges::find(Stories, id, &Story::StoryID);
    return found == Stories.end() ? nullptr : &*found;
}

LevelSelector::Story& LevelSelectorScreen::GetNextStory() {
    // Also taken when there is no current story. Stories must not be empty here.
    if (!HasNextStory()) {
        Log::Info("No Next Story");
        return Stories.back();
    }
    return Stories[CurrentStory->StoryIndex + 1];
}

LevelSelector::Story& LevelSelectorScreen::GetPreviousStory() {
    if (!HasPreviousStory()) {
        Log::Info("No Previous Story");
        return Stories.front();
    }
    return Stories[CurrentStory->StoryIndex - 1];
}

LevelSelector::Story* LevelSelectorScreen::BeginTransition(std::string_view id) {
    Story* story = GetStory(id);
    if (!story) {
        Log::Error("No Story with ID: {0}", id);
        return nullptr;
    }
    CurrentStory = story;
    CurrentStoryID = story->StoryID;
    // The end of another story's interrupted transition is no longer awaited, so it cannot be
    // taken for the end of this one.
    m_AwaitedEnd.Cancel();
    m_AwaitedEnd = story->OnTransiitonEnded.Add(this, &LevelSelectorScreen::TransitionEnded);
    return story;
}

void LevelSelectorScreen::TransitionEnded() {
    // Cancelled before the event is raised: a listener may begin another transition at once, and
    // cancelling afterwards would drop the subscription just made for it.
    m_AwaitedEnd.Cancel();
    OnTransitionEnded.Raise();
}

void LevelSelectorScreen::OpenStoryBoard(std::string_view id, const StoryFigures& figures) {
    if (Story* story = BeginTransition(id)) {
        story->Show(AnimationDirection::Instant, figures, false);
    }
}

void LevelSelectorScreen::OpenRoadMap(std::string_view id, const StoryFigures& figures, AnimationDirection direction) {
    if (Story* story = BeginTransition(id)) {
        CurrentRoadMap = story;
        story->Hide(direction, true);
        story->ShowRoadMap(figures, direction);
    }
}

void LevelSelectorScreen::CloseRoadMap(std::string_view id, const StoryFigures& figures) {
    if (Story* story = BeginTransition(id)) {
        story->Show(AnimationDirection::Current, figures, true);
        story->HideRoadMap(AnimationDirection::Current);
        CurrentRoadMap = nullptr;
    }
}

void LevelSelectorScreen::Show(Story& target, const StoryFigures& figures) {
    // Taken before BeginTransition, which points CurrentStory at the target.
    Story& left = *CurrentStory;
    const auto direction =
        left.StoryIndex < target.StoryIndex ? AnimationDirection::Next : AnimationDirection::Previous;
    BeginTransition(target.StoryID);
    // CurrentRoadMap is not cleared on the way out. With story 2's map open, paging to story 3
    // hides that map and shows a card; paging back finds story 2 still recorded and takes the
    // second branch, which opens its map again.
    if (RoadMapOpen(left.StoryID)) {
        left.HideRoadMap(direction);
        target.Show(direction, figures, true);
    } else if (RoadMapOpen(target.StoryID)) {
        left.Hide(direction, true);
        target.ShowRoadMap(figures, direction);
    } else {
        left.Hide(direction, false);
        target.Show(direction, figures, false);
    }
}

void LevelSelectorScreen::StoryCompleted(std::string_view id) {
    if (Story* story = BeginTransition(id)) {
        // Forgetting the map means that paging away and back now brings this story's card.
        CurrentRoadMap = nullptr;
        story->Completed();
    }
}

void LevelSelectorScreen::StoryUnlocked(std::string_view id, int totalLevels, AnimationDirection direction) {
    Story& left = *CurrentStory;
    // The old card is hidden only once the id is known to be valid, so an unknown one leaves it in
    // place.
    if (Story* story = BeginTransition(id)) {
        left.Hide(direction, false);
        story->Unlocked(totalLevels, direction);
    }
}

void LevelSelectorScreen::Refresh(const StoryFigures& figures) {
    Log::Info("CurrentStory {0}", CurrentStory->StoryID);
    CurrentStory->Refresh(figures);
}
