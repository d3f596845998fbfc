/*
 * Chooses moods by index or name from the saved palette and announces them. A request passes
 * through Checked, becomes s_Next, and reaches CurrentMoodTuple either at once through Arrive or
 * after a tween that raises OnMoodChanged with a blended mood on each step. Followers therefore
 * see blended and final moods through the same event.
 */
#include "gameplay/mood/mood_controller.h"

#include "flow/data/persistent_data.h"

#include <span>

namespace {

std::span<const Location> Locations() {
    const ColorPalette* palette = PersistentData::ColorPalette();
    return palette ? std::span<const Location>(palette->Locations) : std::span<const Location>();
}

const Location* LocationAt(int locationID) {
    const auto locations = Locations();
    return locationID >= 0 && locationID < std::ssize(locations) ? &locations[locationID] : nullptr;
}

/// With no palette to read from, a mood without colours leaves everything as it was built.
const Mood& MoodAt(MoodPair pair) {
    // Static because callers receive a reference, which must outlive this call.
    static const Mood COLOURLESS;
    const Mood* mood = MoodController::GetMood(pair.Location, pair.Mood);
    return mood ? *mood : COLOURLESS;
}

// Gives the pair to use, or nothing when the location is unknown. With three moods in location 2,
// the request (2, 7) becomes (2, 0).
std::optional<MoodPair> Checked(int locationID, int moodID, std::string_view consequence) {
    if (!LocationAt(locationID)) {
        Log::Error("Location ID {} does not exist, {}", locationID, consequence);
        return std::nullopt;
    }
    if (!MoodController::GetMood(locationID, moodID)) {
        Log::Error("Mood ID {} does not exist", moodID);
        return MoodPair{locationID, 0};
    }
    return MoodPair{locationID, moodID};
}

} // namespace

std::string MoodController::LocationName() {
    const Location* location = *Initialized ? LocationAt(LocationID()) : nullptr;
    return location ? location->Name : "";
}

std::string MoodController::MoodName() {
    return *Initialized ? CurrentMood().Name : "";
}

const Mood& MoodController::CurrentMood() {
    return MoodAt(*CurrentMoodTuple);
}

const Mood& MoodController::NextMood() const {
    return MoodAt(*s_Next);
}

const Mood* MoodController::GetMood(std::string_view locationName, std::string_view moodName) {
    const auto locations = Locations();
    const auto location = std::ranges::find(locations, locationName, &Location::Name);
    if (location == locations.end()) {
        return nullptr;
    }
    const auto mood = std::ranges::find(location->Moods, moodName, &Mood::Name);
    return mood == location->Moods.end() ? nullptr : &*mood;
}

const Mood* MoodController::GetMood(int locationID, int moodID) {
    const Location* location = LocationAt(locationID);
    return location && moodID >= 0 && moodID < std::ssize(location->Moods) ? &location->Moods[moodID] : nullptr;
}

void MoodController::SetMood(int locationID, int moodID, bool instant) {
    const std::optional<MoodPair> pair = Checked(locationID, moodID, "mood not set");
    if (!pair) {
        return;
    }
    Initialized = true;
    // Set before OnMoodSet is raised, so that a listener can already read the target through
    // NextMood while CurrentMood is still the one being left.
    s_Next = *pair;
    OnMoodSet.Raise(*pair);
    // Asking for the current mood needs no blend, but still raises OnMoodChanged through Arrive.
    if (!instant && *pair != *CurrentMoodTuple) {
        StartBlend();
    } else {
        Arrive();
    }
}

void MoodController::Initialize(int locationID, int moodID) {
    const std::optional<MoodPair> pair = Checked(locationID, moodID, "not initialized");
    if (!pair) {
        return;
    }
    Initialized = true;
    s_Next = *pair;
    // Here the colours change before OnMoodSet is raised, the reverse of the order in SetMood.
    Arrive();
    OnMoodSet.Raise(*pair);
}

void MoodController::Initialize(int locationID) {
    if (!LocationAt(locationID)) {
        return;
    }
    Initialized = true;
    CurrentMoodTuple = MoodPair{locationID, 0};
    OnMoodChanged.Raise(CurrentMood());
    OnMoodSet.Raise(*CurrentMoodTuple);
}

void MoodController::StartBlend() {
    MoodTween.Complete();
    // Works on a copy of the options, since the palette's own moods must stay unchanged.
    LerpMood = {.Name = "", .Options = CurrentMood().Options};
    MoodTween = Tween::Value(this, 0, 1, BLEND_TIME, [this](float share) { StepBlend(share); }).OnComplete(Arrive);
}

// Each step covers a share of what is left, so the blend follows a change of target without a jump.
void MoodController::StepBlend(float share) {
    const std::vector<Option>& target = NextMood().Options;
    std::vector<Option>& options = LerpMood.Options;
    // Options are paired by index, so the blend covers only as many as the shortest list has. With
    // 6 and 4 options, the last two keep their painted colour until Arrive raises the full mood.
    options.resize(std::min({options.size(), target.size(), CurrentMood().Options.size()}));
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Only the colour is blended; the rest of each option stays that of the mood being left.
        // For a channel going from 0 to 100, shares of 0.25, 0.5 and 1 give 25, 62.5 and 100, so
        // the last step lands exactly on the target.
        options[i].Color = Lerp(options[i].Color, target[i].Color, share);
    }
    OnMoodChanged.Raise(LerpMood);
}

void MoodController::Arrive() {
    // Updated before the event, so that listeners who ask for CurrentMood get the new one.
    CurrentMoodTuple = *s_Next;
    OnMoodChanged.Raise(CurrentMood());
}
