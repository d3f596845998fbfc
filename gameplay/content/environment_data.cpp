/*
 * Converts a piece's turn between degrees and a quaternion about z, and captures the backdrop's
 * direct children in order as Presets together with the present mood.
 */
#include "gameplay/content/environment_data.h"

#include "framework/utils/preset_unique_identifier.h"
#include "gameplay/mood/mood_controller.h"

float Preset::Angle() const {
    // A quaternion holds the sine and cosine of half the angle, hence the doubling: z and w both
    // about 0.707 give 90 degrees.
    return glm::degrees(2 * std::atan2(Rotation.z, Rotation.w));
}

void Preset::SetAngle(float degrees) {
    const float half = glm::radians(degrees) / 2;
    Rotation = {0, 0, std::sin(half), std::cos(half)};
}

Data::Environment::Environment(const Object& backdrop)
    : LocationID(MoodController::LocationID()), MoodID(MoodController::MoodID()) {
    for (int index = 0; index < backdrop.ChildCount(); ++index) {
        const Object& piece = backdrop.ChildAt(index);
        const auto* identity = piece.Get<PresetUniqueIdentifier>();
        if (!identity) {
            Log::Error("Not saving: Preset Has No Unique Identifier");
            return;
        }
        // The category is the name up to its first comma, or the whole name when it has none.
        Presets.push_back({.Category = piece.Name.substr(0, piece.Name.find(',')),
                           .ID = identity->PresetGUID,
                           .SiblingIndex = index,
                           .AnchorMin = piece.Placement().AnchorMin,
                           .AnchorMax = piece.Placement().AnchorMax,
                           .AnchoredPosition = piece.AnchoredPosition(),
                           .Scale = Vec3(piece.Scale(), 1)});
        Presets.back().SetAngle(piece.WorldRotation());
    }
    std::ranges::stable_sort(Presets, {}, &Preset::SiblingIndex);
    OnCapture.Raise(Dialogues);
}
