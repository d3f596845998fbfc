/*
 * Runs the level editor's screen: it fills the board and the backdrop, answers the panels' events,
 * and saves, reopens and plays the level. Start lays out a full-size board and the first
 * arrangement, and OpenSaved then replaces their contents if a saved level is found and fits.
 * Edits live in the scene itself, and Capture gathers them into a GameplayData only when the level
 * is saved or played. ListPieces leads to SelectPiece, and that to RebuildProperties, so the
 * panels follow the backdrop's children.
 */
#include "levelgen/editor/editor_desk.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "framework/save/save_system.h"
#include "framework/utils/preset_unique_identifier.h"
#include "gameplay/content/grid_data.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/load.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/arrangement.h"
#include "levelgen/validator/playability.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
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
    // Directory order is unspecified, and the first name is the arrangement that Start loads.
    std::ranges::sort(names);
    return names;
}

// Pack 2, number 7 gives "/2-7". The leading slash lets it be appended straight to a folder's
// name.
std::string KeyOf(const LevelID& level) {
    return fmt::format("/{0}-{1}", level.Pack, level.Number);
}

// Directions read from a file may hold any number, so the range is checked. None counts as a side
// here.
bool IsSide(Direction direction) {
    return direction >= Direction::None && direction <= Direction::Left;
}

/// Why a stored level cannot be put on the editor's board; none when it can.
std::optional<std::string> Unfit(const GridData& grid) {
    // This comes first because the checks below divide by GridHeight and expect a full list of
    // cells.
    if (grid.GridWidth != LARGEST_BOARD.x || grid.GridHeight != LARGEST_BOARD.y ||
        std::ssize(grid.NodeData) != grid.GridWidth * grid.GridHeight) {
        return fmt::format("its board is not of {0} by {1} cells", LARGEST_BOARD.x, LARGEST_BOARD.y);
    }
    for (int index = 0; index < std::ssize(grid.NodeData); ++index) {
        const NodeData& cell = grid.NodeData[index];
        // Cells are stored column by column: with a height of 5, index 7 must say {1, 2}.
        // Comparing whole vectors also proves that there are exactly two coordinates, which
        // OpenSaved relies on when it reads them by index.
        if (cell.Position != std::vector{index / grid.GridHeight, index % grid.GridHeight}) {
            return fmt::format("its cell {0} is not where it says", index);
        }
        // A lookup that comes back with a different kind means that the stored one has no entry of
        // its own.
        if (KindOf(cell.Type).Type != cell.Type) {
            return fmt::format("it holds a cell of kind {0}, which there is not", ToString(cell.Type));
        }
        if (!std::ranges::all_of(cell.PointingDirections, IsSide) || !std::ranges::all_of(cell.NavDirections, IsSide)) {
            return fmt::format("its cell {0} points to a side that there is not", index);
        }
    }
    return std::nullopt;
}

// Points into the content's own list, so a change made through it changes the content. Null when
// no content is loaded or no pack has this ID.
Package* PackOf(const LevelID& level) {
    ::PackagesData* content = PersistentData::PackagesData();
    if (!content) {
        return nullptr;
    }
    const auto found = std::ranges::find(content->Packages, level.Pack, &Package::ID);
    return found == content->Packages.end() ? nullptr : &*found;
}

// Scale reads x and y, and rotation reads z alone. Other property types are ignored.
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
    // The board must exist before OpenSaved, which fills its nodes one by one.
    GridManager::Instance()->GenerateGrid(LARGEST_BOARD.x, LARGEST_BOARD.y, true);
    OfferDialogues();
    Arrangements->SetOptions(PlaceNames());
    // This is the backdrop of a new level, and the one that remains when the saved level is
    // missing or set aside.
    LoadArrangement(0);
    OpenSaved();
}

std::filesystem::path EditorDesk::SavedFile() {
    // The parts are joined as strings because each begins with a slash, and the path operator /
    // would take such a part as a new root and drop the data folder. Keep gives SaveSystem the
    // same key and folder, so the two must agree for a saved level to be found again.
    return Platform::Folders::Current().Data.string() + std::string(SAVED_LEVELS) +
           KeyOf(*PersistentData::CurrentLevel) + std::string(SaveSystem::BYTES_EXTENSION);
}

void EditorDesk::OpenSaved() {
    const LevelID& level = *PersistentData::CurrentLevel;
    Platform::Files& files = Platform::Files::Current();
    const std::filesystem::path file = SavedFile();
    if (!files.Exists(file)) {
        Say(fmt::format("Level {0}-{1}: a new board", level.Pack, level.Number));
        return;
    }
    std::optional<GameplayData> saved;
    std::optional<std::string> fault;
    const std::optional<std::string> text = files.Read(file);
    // Parsing and checking both finish before the board is touched, so a bad file leaves
    // everything as Start laid it out. Whatever exception the parser throws is reported as the
    // same fault.
    try {
        saved = Json::Read<GameplayData>(text.value_or(""));
        fault = Unfit(saved->GridData);
    } catch (const std::exception&) {
        fault = "it is no level";
    }
    if (fault) {
        const std::filesystem::path aside = files.SetAside(file);
        Log::Warning("<EditorDesk> {0} ({1} bytes) set aside as {2}: {3}", file.string(), text ? text->size() : 0,
                     aside.filename().string(), *fault);
        Say(fmt::format("Level {0}-{1}: the saved one was set aside, as {2}", level.Pack, level.Number, *fault));
        return;
    }
    GridManager& grid = *GridManager::Instance();
    for (const NodeData& cell : saved->GridData.NodeData) {
        grid.Node(cell.Position[0], cell.Position[1])->Initialize(cell);
    }
    Load::Environment(saved->EnvironmentData);
    MoodController::Instance()->Initialize(saved->EnvironmentData.LocationID, saved->EnvironmentData.MoodID);
    // The list is replaced, not added to, and must be complete before ListPieces, which ends by
    // building a panel for each ID in it.
    StoryManager->DialogueIDs.clear();
    for (const Data::Dialogue& dialogue : saved->EnvironmentData.Dialogues) {
        StoryManager->DialogueIDs.push_back(dialogue.ID);
    }
    ListPieces();
    Say(fmt::format("Level {0}-{1}, as it was saved", level.Pack, level.Number));
}

GameplayData EditorDesk::Capture() const {
    GameplayData level;
    level.Init(PersistentData::CurrentLevel->Number, Backdrop(), {}, false);
    return level;
}

// Only a file error is caught and turned into false; any other exception passes to the caller.
bool EditorDesk::Keep(const GameplayData& made) {
    const LevelID& level = *PersistentData::CurrentLevel;
    try {
        SaveSystem::Save(made, KeyOf(level), SAVED_LEVELS);
    } catch (const Platform::FileError& error) {
        Log::Error("<EditorDesk> Level {0}-{1} not saved: {2}", level.Pack, level.Number, error.what());
        Say(fmt::format("Level {0}-{1} could not be saved", level.Pack, level.Number));
        return false;
    }
    Say(fmt::format("Level {0}-{1} saved", level.Pack, level.Number));
    return true;
}

void EditorDesk::SaveLevel() {
    Keep(Capture());
}

void EditorDesk::PlayLevel() {
    const LevelID level = *PersistentData::CurrentLevel;
    // Captured once, so that the level saved, the one checked and the one played are the same.
    const GameplayData made = Capture();
    // Saving comes before the check, so an unfinished board is kept even when it cannot be played.
    if (!Keep(made)) {
        return;
    }
    // The generator counts levels from 0, so level 1 is passed as 0.
    const std::vector<std::string> faults = LevelGenerator::BoardFaults(level.Number - 1, made.GridData);
    Package* pack = PackOf(level);
    if (!faults.empty() || !pack) {
        // Only the first fault is told, and a faulty board is named ahead of a missing pack.
        Say(fmt::format("Saved, but not played: {0}", faults.empty() ? "its story has no such pack" : faults.front()));
        return;
    }
    // The pack and the flag are both set before the scene is loaded, so that they are in place
    // when it starts.
    pack->SetLevel(made);
    GameManager::FromLevelEditor = true;
    Scenes::Load(PersistentData::PLAYGROUND_SCENE_NAME);
}

void EditorDesk::Say(std::string text) {
    // Logged first, because the next line moves the text away.
    Log::Info("<EditorDesk> {0}", text);
    Status->Content = std::move(text);
}

void EditorDesk::OfferDialogues() {
    for (const Story::Story& story : StoryManager->Data->Stories) {
        for (const Story::StoryLevel& level : story.Levels) {
            // The level with ID 5 of story 2 is offered as "2_5".
            OfferPrefab.Instantiate(*OfferedDialogues).DialogueID->Content = fmt::format("{0}_{1}", story.ID, level.ID);
        }
    }
}

// Changes the backdrop only: the board's cells and the chosen dialogues stay. The index counts in
// the sorted names that Start offered, and one out of range throws.
void EditorDesk::LoadArrangement(int index) {
    Data::Environment environment;
    environment.Presets = ExpandArrangements(Arrangements->Options().at(index));
    Load::Environment(environment);
    // The pieces have just been replaced, so the present location and mood are applied again.
    MoodController::Instance()->Initialize(MoodController::LocationID(), MoodController::MoodID());
    ListPieces();
}

void EditorDesk::ListPieces() {
    // With no pieces there is nothing to select, but the properties are still rebuilt, since the
    // chosen dialogues are shown there too.
    if (Backdrop().ChildCount() == 0) {
        m_Piece = {};
        Pieces->SetOptions({});
        RebuildProperties();
        return;
    }
    // The farthest piece is the first child. The test keeps a second listing from adding another
    // lock.
    if (Object& farthest = Backdrop().ChildAt(0); !farthest.Get<LayerLock>()) {
        farthest.Add<LayerLock>(LayerPriority::Lastmost);
    }
    std::vector<std::string> names;
    for (const Object* piece : Backdrop().Children()) {
        const auto* identity = piece->Get<PresetUniqueIdentifier>();
        // The size before the push is the piece's own index, so two pieces of the same preset
        // still get different names: "0  tree", "1  tree". An option's place is also its child
        // index, which SelectPiece depends on.
        names.push_back(fmt::format("{0}  {1}", names.size(), identity ? identity->PresetGUID : piece->Name));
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
    // Wraps around: with 3 moods, 2 is followed by 0. There must be at least one, as the size is
    // the divisor.
    Moods->SetValue((Moods->Value() + 1) % static_cast<int>(Moods->Options().size()));
    Moods->OnValueChanged.Raise(Moods->Value());
}

// A dialogue that is already chosen is left alone, so each ID added here is in the list once.
void EditorDesk::ChooseDialogue(const std::string& id) {
    if (std::ranges::count(StoryManager->DialogueIDs, id) == 0) {
        StoryManager->DialogueIDs.push_back(id);
        RebuildProperties();
    }
}

void EditorDesk::RebuildProperties() {
    PersistentData::DestroyProperties();
    for (const PropertyType type : {PropertyType::Scale, PropertyType::Rotation}) {
        // Without a piece the two transform panels are left out, and the dialogues below are still
        // listed.
        if (!m_Piece) {
            break;
        }
        TransformPropertyUI& panel =
            PropertyPrefab.Instantiate(*PersistentData::GetTransformOf(PersistentData::PROPERTIES));
        const bool isScale = type == PropertyType::Scale;
        panel.PropertyType = type;
        // The flags go with x, y and z, matching what ApplyProperty reads: x and y for scale, z
        // for rotation.
        panel.Initialize(*m_Piece, isScale, isScale, !isScale);
    }
    for (const std::string& id : StoryManager->DialogueIDs) {
        ChosenPrefab.Instantiate(*ChosenDialogues).Initialize(id);
    }
}

} // namespace Orvane::LevelEditor
