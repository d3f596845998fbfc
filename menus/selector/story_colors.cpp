/*
 * Finds a story's colours and gradients by id, through one linear search shared by the look-ups,
 * and appends new entries.
 */
#include "menus/selector/story_colors.h"

namespace {

// The first match wins. The pointer leads into the vector itself, so adding an entry, which may
// move the others, can leave it dangling.
template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, std::string Entry::*key, std::string_view id,
                  std::string_view complaint) {
    const auto found = std::ranges::find(entries, id, key);
    if (found == entries.end()) {
        Log::Error("{0}: {1}", complaint, id);
        return nullptr;
    }
    return &*found;
}

} // namespace

std::optional<Color> StoryColors::GetColor(std::string_view id) const {
    const LSColor* entry = Find(Colors, &LSColor::ID, id, "No Gradient");
    return entry ? std::optional(entry->Color) : std::nullopt;
}

const ColorGradient* StoryColors::GetColorGradient(std::string_view id) const {
    return Find(Gradients, &ColorGradient::ID, id, "No Gradient");
}

ColorGradient& StoryColors::AddGradient(std::string id, Color top, Color bottom) {
    return Gradients.emplace_back(ColorGradient{std::move(id), top, bottom});
}

const StoryColors* LevelSelectorColorData::GetStoryColors(std::string_view storyID) const {
    return Find(Stories, &StoryColors::StoryID, storyID, "No character");
}

// Ids are not compared with those already there; a second set under the same id is not found.
StoryColors& LevelSelectorColorData::AddStoryColors(std::string storyID) {
    return Stories.emplace_back(StoryColors{.StoryID = std::move(storyID)});
}
