#pragma once
// How the stories' cards and road maps are built.

#include "engine/engine.h"

#include <array>

class LevelSelectorColorController;
class RoadMap;
class StoryBoard;

struct StoryLook {
    /// Its words are the strings STORY_<pack>_CAPTION, _TITLE and _ENDING.
    std::string_view Pack;
    // The card's picture.
    std::string_view Arrangements;
    std::string_view Location;
    std::string_view Mood;
    // The pictures along the road.
    std::array<std::string_view, 3> Houses;
    std::string_view Trees;
    bool LeadsFromTutorial = false;
};

StoryBoard& BuildStoryBoard(Object& parent, const StoryLook& look, const LevelSelectorColorController& paint);
RoadMap& BuildRoadMap(Object& parent, const StoryLook& look, const LevelSelectorColorController& paint);

/// Gives a view that fills the screen a state for each direction, entered by that trigger together with `cue`: it
/// slides like a page for Next and Previous, and fades otherwise.
void AddPageEntrances(Animator& animator, const Condition& cue, const Action& shown);
void AddPageExits(Animator& animator, const Condition& cue, const Action& hidden);
/// A child that fills its parent, with an animator whose first state hides it.
Animator& BuildPage(Object& parent, std::string name);
