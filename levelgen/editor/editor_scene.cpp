/*
 * Builds the whole scene of the level editor: managers, camera, backdrop, board and the interface
 * over them. The functions make the objects and connect the buttons to the components that answer
 * them, while the behaviour itself lives in those components. EditorDesk is the meeting point:
 * each builder that takes it stores there the lists, labels and templates that the desk works
 * with. Rows and panels are placed by fixed sizes, so a changed height moves whatever is reckoned
 * from it.
 */
#include "levelgen/editor/editor_scene.h"

#include "flow/data/persistent_data.h"
#include "framework/ui/controls.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/mood/mood_builders.h"
#include "gameplay/scenery/backdrop.h"
#include "levelgen/editor/editor_desk.h"
#include "levelgen/editor/editor_kit.h"
#include "levelgen/editor/editor_node.h"

using namespace EditorKit;
using namespace Orvane::LevelEditor;

namespace {

// Half of the view, so the camera sees 15.6 units from bottom to top.
constexpr float VIEW_HALF_HEIGHT = 7.8f;
constexpr float SCREEN_WIDTH = 1080;
constexpr float PANEL_WIDTH = 1020;
constexpr float INNER_WIDTH = PANEL_WIDTH - 2 * Theme::MARGIN;
constexpr float PIECE_PANEL_HEIGHT = 740;
constexpr float STORY_PANEL_HEIGHT = 620;
// From the top of one row to the top of the next: 84 + 16 = 100.
constexpr float ROW_PITCH = ROW_HEIGHT + GAP;
constexpr float HELP_HEIGHT = 110;
constexpr const char* HELP = "Click a cell for the next kind, right-click for the one before.\nR turns it, I changes a "
                             "teleport's group, Tab hides the panels. Play saves and plays the level.";

// The offset runs upwards, so rows pinned to the top take a negative one and rows pinned to the
// bottom a positive one. Rows inside a Column pass 0, since the stack places them.
Object& Row(Object& parent, std::string name, Vec2 anchor, float offset, float width) {
    return parent.Child(std::move(name), Place::Pinned(anchor, {0, offset}, {width, ROW_HEIGHT}));
}

// The fitter takes the size from the rows, which is why a column may be created with a height of
// 0.
Object& Column(Object& object) {
    return object.With<StackLayout>({.Spacing = GAP, .Alignment = Anchor::TOP}).With<SizeFitter>();
}

// Makes the controls for all three axes, whatever the panel will edit.
// TransformPropertyUI::Initialize later hides the axes that are not wanted and sets the title and
// ranges.
TransformPropertyUI& BuildPropertyPanel(Object& root) {
    auto& panel = Column(root).Add<TransformPropertyUI>();
    Object& heading = Row(root, "Heading", Anchor::TOP, 0, INNER_WIDTH);
    panel.PropertyTitle = Kit::Label(heading, "Title", Span(0, 0.6f), "Position", Theme::LABEL);
    panel.PropertyTitle->Style.Align = Align::Left;
    panel.Constraint = Check(heading, "Constraint", Span(0.62f, 1), "Keep shape");
    // Hidden here along with the flip toggles below, because they make sense only for a scale.
    // SetUpScale shows them again.
    panel.Constraint->Owner().Inactive();
    for (const int axis : {panel.X, panel.Y, panel.Z}) {
        // X, Y and Z are 0, 1 and 2, so the axis picks its letter and also its slot in the arrays:
        // axis 1 gives "Y".
        const std::string name(1, "XYZ"[axis]);
        Object& row = Row(root, name, Anchor::TOP, 0, INNER_WIDTH);
        Kit::Label(row, "Axis", Span(0, 0.06f), name, WORDS);
        panel.Gameobjects[axis] = row;
        panel.Sliders[axis] = Slide(row, Span(0.08f, 0.6f));
        panel.InputFields[axis] = Field(row, Span(0.62f, 0.83f));
        panel.FlipToggles[axis] = Check(row, "Flip", Span(0.83f, 1), "Flip");
        panel.FlipToggles[axis]->Owner().Inactive();
    }
    return panel;
}

/// A dialogue's id, beside a key that calls `click`.
template <class Entry>
Entry& BuildDialogueRow(Object& root, Ref<Text> Entry::*label, const std::string& keyName,
                        void (Entry::*click)() const) {
    // Half the inner width, because the offered and the chosen dialogues stand side by side. The
    // pointers to members let one function serve both kinds of entry.
    root.SetSize({INNER_WIDTH / 2, ROW_HEIGHT});
    Entry& entry = root.Add<Entry>();
    // The text starts empty and must be filled in by whoever makes the row. It is more than a
    // caption, since the key's handler raises this very text as the dialogue's id.
    entry.*label = Kit::Label(root, "ID", Span(0, 0.55f), {}, WORDS);
    PushButton(root, keyName, Span(0.55f, 1), keyName).OnClick.Add(&entry, click);
    return entry;
}

/// A panel that stands on the bottom bar, with its key there.
Object& BuildPanel(Object& screen, Object& bar, const std::string& name, const Place& keyPlace, float bottom,
                   float height) {
    Object& panel =
        Kit::Panel(screen, name + " Panel", Place::Pinned(Anchor::BOTTOM, {0, bottom}, {PANEL_WIDTH, height}));
    Button& key = PushButton(bar, name, keyPlace, name);
    auto& action = key.Owner().Add<MenuButtonAction>();
    action.Button = key.Face->Find("Fill")->Get<Image>();
    // The panel is shown and hidden through this group's alpha and input flags and is never
    // deactivated, so its components keep running while it is closed. It starts closed, as
    // DefaultState is false.
    action.TransformCanvasGroup = panel.Add<CanvasGroup>();
    key.OnClick.Add(&action, &MenuButtonAction::OnClick);
    return panel;
}

void BuildPiecePanel(Object& panel, Object& screen, EditorDesk& desk) {
    Object& lists = Row(panel, "Lists", Anchor::TOP, -Theme::MARGIN, INNER_WIDTH);
    desk.Arrangements = List(lists, "Arrangement", Span(0, 0.5f), screen);
    desk.Pieces = List(lists, "Piece", Span(0.5f, 1), screen);
    // Starts below the row of lists and grows downwards as property panels are added. The name is
    // a shared constant, so keep it if the layout changes.
    Column(panel.Child(PersistentData::PROPERTIES,
                       Place::Pinned(Anchor::TOP, {0, -Theme::MARGIN - ROW_PITCH - GAP}, {INNER_WIDTH, 0})));
    desk.PropertyPrefab = {"Property", BuildPropertyPanel};
}

void BuildStoryPanel(Object& panel, EditorDesk& desk) {
    Object& headings = Row(panel, "Headings", Anchor::TOP, -GAP, INNER_WIDTH);
    Kit::Label(headings, "Offered", Span(0, 0.5f), "Dialogues", Theme::LABEL);
    Kit::Label(headings, "Chosen", Span(0.5f, 1), "In this level", Theme::LABEL);
    // The headings end 16 + 84 = 100 below the panel's top, which is ROW_PITCH, so the lists begin
    // right under them.
    Object& lists = panel.Child("Lists", Place::Fill({Theme::MARGIN, GAP, Theme::MARGIN, ROW_PITCH}));
    desk.OfferedDialogues = Kit::ScrollList(lists, "Offered", Span(0, 0.5f), GAP).Content;
    desk.ChosenDialogues = Kit::ScrollList(lists, "Chosen", Span(0.5f, 1), GAP).Content;
    // The return type is spelled out because a lambda would otherwise return the entry by value
    // instead of a reference to the one in the scene.
    desk.OfferPrefab = {"Offer", [](Object& root) -> DialogueAction& {
                            return BuildDialogueRow(root, &DialogueAction::DialogueID, "Add",
                                                    &DialogueAction::OnClickAdd);
                        }};
    desk.ChosenPrefab = {"Choice", [](Object& root) -> DialoguePropertyUI& {
                             return BuildDialogueRow(root, &DialoguePropertyUI::ID, "Delete",
                                                     &DialoguePropertyUI::OnClickDelete);
                         }};
}

void BuildTopBar(Object& screen, EditorDesk& desk) {
    Object& bar = Row(screen, "Top Bar", Anchor::TOP, -Theme::MARGIN, PANEL_WIDTH);
    // The text has to agree with the state in which GridStateAction starts. After that
    // OnClickChangeState rewrites it on each click.
    Button& grid = PushButton(bar, "Grid State", Span(0, 0.32f), "GRID ACTIVE");
    auto& gridState = grid.Owner().Add<GridStateAction>();
    gridState.ButtonText = grid.Face->Find("Label")->Get<Text>();
    grid.OnClick.Add(&gridState, &GridStateAction::OnClickChangeState);

    desk.Moods = List(bar, "Mood", Span(0.32f, 0.76f), screen);
    // It must sit on the same object as the list, because its Awake looks there for the Dropdown
    // that it fills.
    desk.Moods->Owner().Add<StoryDropDown>();
    Button& next = PushButton(bar, "Next Mood", Span(0.76f, 1), "Next mood");
    // The button knows no mood itself: MoodAction raises its static Change event, and whoever
    // listens does the rest.
    next.OnClick.Add(&next.Owner().Add<MoodAction>(), &MoodAction::OnClickChange);
}

/// Under the top bar: which level is being made, and the keys that keep it and play it.
void BuildLevelBar(Object& screen, EditorDesk& desk) {
    Object& bar = Row(screen, "Level Bar", Anchor::TOP, -Theme::MARGIN - ROW_PITCH, PANEL_WIDTH);
    desk.Status = Kit::Label(bar, "Status", Span(0, 0.6f), {}, WORDS);
    desk.Status->Style.Align = Align::Left;
    PushButton(bar, "Save", Span(0.62f, 0.8f), "Save").OnClick.Add(&desk, &EditorDesk::SaveLevel);
    PushButton(bar, "Play", Span(0.82f, 1), "Play").OnClick.Add(&desk, &EditorDesk::PlayLevel);
}

void BuildInterface(Object& root, EditorDesk& desk) {
    // The fade sits on the canvas, so Tab takes away the bars, the help and both panels together,
    // but not the board, which has a canvas of its own.
    Object& screen = Kit::OverlayCanvas(root, "Editor", Theme::HUD).With<ScreenFade>();
    BuildTopBar(screen, desk);
    BuildLevelBar(screen, desk);
    Object& bar = Row(screen, "Bottom Bar", Anchor::BOTTOM, GAP, PANEL_WIDTH);
    const float above = ROW_PITCH + GAP;
    // The help starts at the same height as the story panel, 100 + 16 = 116, and is made first, so
    // the open panel covers it.
    Kit::Label(screen, "Help", Place::Pinned(Anchor::BOTTOM, {0, above}, {PANEL_WIDTH, HELP_HEIGHT}), HELP, WORDS,
               Theme::INK_SOFT);
    // The backdrop's land is at the foot of the screen, so its panel leaves that in view.
    const float storyTop = above + STORY_PANEL_HEIGHT + GAP;
    // The story panel ends at 116 + 620 = 736 and storyTop is 752. This panel starts one row
    // higher, at 852, so both can be open without overlapping.
    BuildPiecePanel(BuildPanel(screen, bar, "Backdrop", Span(0, 0.5f), storyTop + ROW_PITCH, PIECE_PANEL_HEIGHT),
                    screen, desk);
    BuildStoryPanel(BuildPanel(screen, bar, "Story", Span(0.5f, 1), above, STORY_PANEL_HEIGHT), desk);
}

void BuildBoard(Object& root, Camera& camera, EditorDesk& desk) {
    // GridStateAction finds this canvas by the same constant in order to fade the grid, so the
    // name must not change on one side only.
    Object& screen = Kit::CameraCanvas(root, PersistentData::GAMES_SCREEN, camera);
    // The image is fully transparent and is there as a raycast target, so that the pointer meets
    // the zone between the cells too.
    Object& zone = screen.Child("Playable Zone", Place::Fill())
                       .Tagged(NodeGrid::PLAYABLE_ZONE)
                       .With<Image>({.Sprite = "editor/zone", .Color = Color::CLEAR, .RaycastTarget = true});
    BuildGrid(zone).EditorNodePrefab = {"Editor Cell", BuildEditorNode};
    desk.Owner().Add<EditorPlayTesting>().target = screen;

    // The label has a canvas of its own, so it does not fade with the grid. LayerLock keeps it in
    // front of its siblings there.
    Object& label =
        Kit::CameraCanvas(root, "Labels", camera, 1).Child("Layer").With<LayerLock>(LayerPriority::Foremost);
    desk.LayerLabel = label.Add<PropertyLayer>();
    // The text is a child of the object that carries PropertyLayer. Turning the text off therefore
    // leaves PropertyLayer's Update running.
    desk.LayerLabel->SortingLayer =
        Kit::Label(label, "Text", Place::Centred({SCREEN_WIDTH, ROW_HEIGHT}), {}, Theme::LABEL, Theme::LAMP);
}

} // namespace

void BuildLevelEditorScene(Object& root) {
    Object& managers = root.Child("Managers");
    // Built ahead of the interface, because StoryDropDown calls MoodController's instance when it
    // wakes.
    BuildMoodControllers(managers);
    // The desk comes before the board and the interface, since both store references in it and the
    // Save and Play keys call it.
    auto& desk = managers.Child("Desk").Add<EditorDesk>();
    desk.StoryManager = managers.Child("Story Manager").Add<StoryManager>();

    // The backdrop and the board are both built against this camera, so it has to exist first.
    Camera& camera = root.Child("Camera")
                         .Tagged(Camera::MAIN_TAG)
                         .Add<Camera>({.OrthographicSize = VIEW_HALF_HEIGHT, .Background = Theme::NIGHT});
    BuildBackdrop(root, camera);
    BuildBoard(root, camera, desk);
    BuildInterface(root, desk);
}
