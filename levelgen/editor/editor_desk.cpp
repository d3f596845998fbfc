#include "levelgen/editor/editor_desk.h"

#include "flow/data/persistent_data.h"
#include "framework/utils/preset_unique_identifier.h"
#include "gameplay/content/grid_data.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/load.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/arrangement.h"
#include "story/model/story_data.h"

namespace Orvane::LevelEditor {
namespace {

Object& Backdrop() {
    return *PersistentData::GetTransformOf(PersistentData::ENVIRONMENT);
}

/// Arrangements of a place are named "place_view"; the others are weather, which is only laid over those.
std::vector<std::string> PlaceNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Application::ContentRoot() / "backdrops")) {
        if (const std::string name = file.path().stem(); name.find('_') != std::string::npos) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

void ApplyProperty(Object& element, PropertyType type, Vec3 value) {
    if (type == PropertyType::Scale) {
        element.SetScale(Vec2(value));
    } else if (type == PropertyType::Rotation) {
        element.SetRotation(value.z);
    }
}

} // namespace

void EditorDesk::OnEnable() {
    Listen(Arrangements->OnValueChanged, &EditorDesk::LoadArrangement);
    Listen(Pieces->OnValueChanged, &EditorDesk::SelectPiece);
    Listen(MoodAction::Change, &EditorDesk::NextMood);
    Listen(DialogueAction::Add, &EditorDesk::ChooseDialogue);
    Listen(LevelEditor::StoryManager::ChangeinDialogue, &EditorDesk::RebuildProperties);
    Listen(TransformPropertyUI::ChangeProperty,
           [](Object& element, PropertyType type, Vec3 value) { ApplyProperty(element, type, value); });
}

void EditorDesk::Start() {
    GridManager::Instance()->GenerateGrid(LARGEST_BOARD.x, LARGEST_BOARD.y, true);
    OfferDialogues();
    Arrangements->SetOptions(PlaceNames());
    LoadArrangement(0);
}

void EditorDesk::OfferDialogues() {
    for (const Story::Story& story : StoryManager->Data->Stories) {
        for (const Story::StoryLevel& level : story.Levels) {
            OfferPrefab.Instantiate(*OfferedDialogues).DialogueID->Content = fmt::format("{0}_{1}", story.ID, level.ID);
        }
    }
}

void EditorDesk::LoadArrangement(int index) {
    Data::Environment environment;
    environment.Presets = ExpandArrangements(Arrangements->Options().at(index));
    Load::Environment(environment);
    MoodController::Instance()->Initialize(MoodController::LocationID(), MoodController::MoodID());
    Backdrop().ChildAt(0).Add<LayerLock>(LayerPriority::Lastmost);

    std::vector<std::string> names;
    for (const Object* piece : Backdrop().Children()) {
        names.push_back(fmt::format("{0}  {1}", names.size(), piece->Get<PresetUniqueIdentifier>()->PresetGUID));
    }
    Pieces->SetOptions(std::move(names));
    SelectPiece(0);
}

void EditorDesk::SelectPiece(int index) {
    m_Piece = Backdrop().ChildAt(index);
    LayerLabel->Show(*m_Piece, index);
    RebuildProperties();
}

void EditorDesk::NextMood() {
    Moods->SetValue((Moods->Value() + 1) % static_cast<int>(Moods->Options().size()));
    Moods->OnValueChanged.Raise(Moods->Value());
}

void EditorDesk::ChooseDialogue(const std::string& id) {
    if (std::ranges::count(StoryManager->DialogueIDs, id) == 0) {
        StoryManager->DialogueIDs.push_back(id);
        RebuildProperties();
    }
}

void EditorDesk::RebuildProperties() {
    PersistentData::DestroyProperties();
    for (const PropertyType type : {PropertyType::Scale, PropertyType::Rotation}) {
        TransformPropertyUI& panel =
            PropertyPrefab.Instantiate(*PersistentData::GetTransformOf(PersistentData::PROPERTIES));
        const bool isScale = type == PropertyType::Scale;
        panel.PropertyType = type;
        panel.Initialize(*m_Piece, isScale, isScale, !isScale);
    }
    for (const std::string& id : StoryManager->DialogueIDs) {
        ChosenPrefab.Instantiate(*ChosenDialogues).Initialize(id);
    }
}

} // namespace Orvane::LevelEditor
