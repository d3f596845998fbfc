#include "gameplay/mood/mood_builders.h"

#include "gameplay/mood/mood_controller.h"
#include "gameplay/mood/mood_materials.h"

void BuildMoodControllers(Object& parent) {
    parent.Child("Mood Controller").Add<MoodController>();
    parent.Child("Post Process").With<Bloom>().Add<PostProcessColor>();
    parent.Child("Live Event Colors").Add<LiveEventColorController>();
    // A font of its own, since tinting the default one would darken every text in the game.
    parent.Child("In-Game UI Colors").Add<InGameUIColorController>().Font = Font::Make(Font::Default()->Family);
}
