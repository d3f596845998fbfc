#pragma once

#include "gameplay/content/gameplay_data.h"
#include "levelgen/editor/editor_tools.h"
#include "levelgen/editor/transform_property_ui.h"

namespace Orvane::LevelEditor {

/// Lays out the level that is being edited, and carries out what the editor's panels ask for.
///
/// The level made is the current level (PersistentData::CurrentLevel). It is kept in the data folder, under "Saved
/// Levels", and the editor opens on it again; played, it takes the place of the content's own level for the run.
class EditorDesk : public Component {
public:
    /// The folder of the data folder that keeps the levels made here.
    static constexpr std::string_view SAVED_LEVELS = "/Saved Levels";

    /// The file of the level being made.
    static std::filesystem::path SavedFile();

    /// Records the board and the backdrop on screen as the level being made, and keeps it.
    void SaveLevel();
    /// Saves the level, and plays it in the playground when its board can be played.
    void PlayLevel();

    Ref<Text> Status;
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
    void ListPieces();
    /// Puts the saved level on the board, unless there is none. One that cannot be read is set aside.
    void OpenSaved();
    GameplayData Capture() const;
    /// Writes the level to its file, and says whether that could be done.
    bool Keep(const GameplayData& made);
    void Say(std::string text);

    Ref<Object> m_Piece;
};

} // namespace Orvane::LevelEditor
