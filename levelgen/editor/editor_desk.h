#pragma once

#include "levelgen/editor/editor_tools.h"
#include "levelgen/editor/transform_property_ui.h"

namespace Orvane::LevelEditor {

/// Lays out the level that is being edited, and carries out what the editor's panels ask for.
class EditorDesk : public Component {
public:
    Ref<LevelEditor::StoryManager> StoryManager;
    Ref<Dropdown> Moods;
    Ref<Dropdown> Arrangements;
    Ref<Dropdown> Pieces;
    Ref<PropertyLayer> LayerLabel;
    Ref<Object> OfferedDialogues;
    Ref<Object> ChosenDialogues;

    Template<TransformPropertyUI> PropertyPrefab;
    Template<DialogueAction> OfferPrefab;
    Template<DialoguePropertyUI> ChosenPrefab;

private:
    void OnEnable() override;
    void Start() override;

    void OfferDialogues();
    void LoadArrangement(int index);
    void SelectPiece(int index);
    void NextMood();
    void ChooseDialogue(const std::string& id);
    void RebuildProperties();

    Ref<Object> m_Piece;
};

} // namespace Orvane::LevelEditor
