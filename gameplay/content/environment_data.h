#pragma once
// What surrounds a level's board, as it is stored: the colour mood, the backdrop pieces and the dialogue ids.

#include "engine/engine.h"

/// The categories of backdrop pieces.
struct Consts {
    static constexpr const char* BACKGROUNDS = "_Backgrounds";
    static constexpr const char* FOREGROUND = "_Foreground";
    static constexpr const char* WEATHER = "_Weather";
    static constexpr const char* BUILDINGS = "Buildings";
    static constexpr const char* NATURE = "Nature";
    static constexpr const char* OBJECTS = "Objects";
    static constexpr const char* STRUCTURES = "Structures";
    static constexpr const char* INFINITE = "Infinite";
};

/// One placed backdrop piece.
struct Preset {
    std::string Category;
    /// Names the piece's template within its category of the backdrop catalogue.
    std::string ID;
    int SiblingIndex = 0;
    Vec2 AnchorMin{0, 0};
    Vec2 AnchorMax{0, 0};
    Vec2 AnchoredPosition{0, 0};
    Vec3 Scale{1, 1, 1};
    /// A quaternion. The world is flat, so only its turn about z shows.
    Vec4 Rotation{0, 0, 0, 1};

    /// Rotation as degrees, anticlockwise.
    float Angle() const;
    void SetAngle(float degrees);

    RECORD_FIELDS(Category, ID, SiblingIndex, AnchorMin, AnchorMax, AnchoredPosition, Scale, Rotation)
    bool operator==(const Preset&) const = default;
};

namespace Data {

struct Dialogue {
    std::string ID;

    RECORD_FIELDS(ID)
    bool operator==(const Dialogue&) const = default;
};

struct Environment {
    /// Raised by a capture that took every piece, for whoever keeps the dialogue ids of the level being made (the
    /// level editor's story manager) to add them.
    static inline Event<std::vector<Dialogue>&> OnCapture;

    Environment() = default;
    /// Captures the present mood and the pieces under `backdrop`. A piece with no identity ends the capture, which then
    /// records no dialogue ids.
    explicit Environment(const Object& backdrop);

    int LocationID = 0;
    int MoodID = 0;
    /// Ascending by SiblingIndex.
    std::vector<Preset> Presets;
    /// A designer's record: the dialogues that play come from the story.
    std::vector<Dialogue> Dialogues;

    RECORD_FIELDS(LocationID, MoodID, Presets, Dialogues)
    bool operator==(const Environment&) const = default;
};

} // namespace Data
