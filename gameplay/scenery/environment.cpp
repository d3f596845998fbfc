/*
 * Turns the catalogue's rows into templates grouped by category, then makes placed pieces from
 * them. OnLoaded must run first, since GroupOf and Place look only at PresetGroups. An ID
 * therefore has to match a template's full name, including the plane of a silhouette.
 */
#include "gameplay/scenery/environment.h"

#include "framework/utils/preset_unique_identifier.h"
#include "gameplay/content/environment_data.h"

namespace {

PresetTemplate MakeTemplate(const std::string& id, const SceneryPiece& piece, float haze) {
    // Captured by value, because the template is built from later, long after these arguments are
    // gone.
    const auto build = [id, piece, haze](Object& root) -> Object& {
        BuildSceneryPiece(root.With<PresetUniqueIdentifier>(id), piece, haze);
        return root;
    };
    // Capturing a backdrop reads a piece's category from its name, up to the comma.
    return {{piece.Category + "," + id, build}, id};
}

const PresetTemplate* FindIn(const PresetGroup& group, std::string_view id) {
    // The first match wins, so a repeated ID hides the later template.
    const auto found = std::ranges::find(group.Presets, id, &PresetTemplate::PresetGUID);
    return found == group.Presets.end() ? nullptr : &*found;
}

} // namespace

namespace Gameplay {

void Environment::OnLoaded() {
    for (const SceneryPiece& piece : Pieces) {
        auto group = std::ranges::find(PresetGroups, piece.Category, &PresetGroup::Category);
        if (group == PresetGroups.end()) {
            // Inserting may move the whole vector, so the iterator is taken afresh from the
            // result.
            group = PresetGroups.insert(group, {.Category = piece.Category});
        }
        if (!piece.IsSilhouette()) {
            group->Presets.push_back(MakeTemplate(piece.ID, piece, 0));
            continue;
        }
        // With planes "near" and "far", the row "cottage" gives "cottage@far" and "cottage@near",
        // each with its own haze. With no planes it gives nothing.
        for (const auto& [plane, haze] : Planes) {
            group->Presets.push_back(MakeTemplate(piece.ID + "@" + plane, piece, haze));
        }
    }
}

const PresetGroup* Environment::GroupOf(std::string_view id) const {
    const auto found = std::ranges::find_if(PresetGroups, [id](const PresetGroup& group) { return FindIn(group, id); });
    return found == PresetGroups.end() ? nullptr : &*found;
}

Object* Environment::Place(const Preset& preset, Object& parent) const {
    const auto group = std::ranges::find(PresetGroups, preset.Category, &PresetGroup::Category);
    const PresetTemplate* found = group == PresetGroups.end() ? nullptr : FindIn(*group, preset.ID);
    // Both the category and the ID must match: a known ID under the wrong category is logged and
    // skipped too.
    if (!found) {
        Log::Error("The backdrop catalogue has no piece \"{}\" in \"{}\"", preset.ID, preset.Category);
        return nullptr;
    }
    // Placed before it wakes, so that weather begins spread over its whole rectangle.
    return &Instantiate(found->Name, parent, [&](Object& piece) {
        piece.SetAnchors(preset.AnchorMin, preset.AnchorMax);
        piece.SetAnchoredPosition(preset.AnchoredPosition);
        piece.SetWorldRotation(preset.Angle());
        piece.SetScale(Vec2(preset.Scale));
        piece.SetSiblingIndex(preset.SiblingIndex);
        found->Build(piece);
    });
}

} // namespace Gameplay
