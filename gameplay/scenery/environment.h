#pragma once
// The backdrop catalogue: the built-in asset "Scriptable Objects/Environment". It lists planes and pieces, and offers
// a template for each piece ("moon_full") or, for a silhouette, one for each plane it can stand on ("cottage@near").

#include "gameplay/scenery/scenery_piece.h"

struct Preset;

struct PresetTemplate : Template<> {
    /// What the PresetUniqueIdentifier of every instance holds.
    std::string PresetGUID;
};

struct PresetGroup {
    std::string Category;
    std::vector<PresetTemplate> Presets;
};

namespace Gameplay {

struct Environment {
    /// The category of a template; none when there is no such template.
    const PresetGroup* GroupOf(std::string_view id) const;
    /// Makes the piece a child of `parent`, placed as the record says. One that is not in the catalogue is logged.
    Object* Place(const Preset& preset, Object& parent) const;

    void OnLoaded();

    /// How hazy a silhouette is on each plane, from 0 for the nearest land to 1 for the horizon.
    std::map<std::string, float> Planes;
    std::vector<SceneryPiece> Pieces;
    RECORD_FIELDS(Planes, Pieces)

    /// Made from the above when the asset is loaded.
    std::vector<PresetGroup> PresetGroups;
};

} // namespace Gameplay
