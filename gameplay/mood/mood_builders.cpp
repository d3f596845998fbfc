#include "gameplay/mood/mood_builders.h"

#include "gameplay/mood/mood_controller.h"
#include "gameplay/mood/mood_materials.h"

namespace {

/// Gentle: the line and the cells carry their own glow, and on the bright horizon any more washes them out.
constexpr Bloom::Setup BLOOM{.Threshold = 0.84f, .Intensity = 0.3f};

} // namespace

void BuildMoodControllers(Object& parent) {
    parent.Child("Mood Controller").Add<MoodController>();
    parent.Child("Post Process").With<Bloom>(BLOOM).Add<PostProcessColor>();
    parent.Child("Live Event Colors").Add<LiveEventColorController>();
    // A font of its own, since tinting the default one would darken every text in the game.
    parent.Child("In-Game UI Colors").Add<InGameUIColorController>().Font = Font::Make(Font::Default()->Family);
}
