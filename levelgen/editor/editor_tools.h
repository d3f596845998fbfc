#pragma once
// The small parts of the editor's interface. They tell each other what happens through static events, and save nothing.

#include "engine/engine.h"
#include "engine/ui/form_widgets.h"

namespace Orvane::Story {
struct StoryData;
}

namespace Orvane::LevelEditor {

enum class GridStates { Active = 0, Visible = 1, Inactive = 2 };
enum class LayerPriority { Lastmost = 0, Foremost = 1 };

/// Steps the grid between editable, faint and gone.
class GridStateAction : public Component {
public:
    std::array<float, 3> States{1, 0.5f, 0};
    GridStates CurrentState = GridStates::Active;
    Ref<Text> ButtonText;

    void OnClickChangeState();

private:
    Ref<CanvasGroup> GameScreenCanvasGroup;
};

/// Shows and hides a panel.
class MenuButtonAction : public Component {
public:
    /// The button's picture, which is grey while the panel is hidden.
    Ref<Image> Button;
    Ref<CanvasGroup> TransformCanvasGroup;
    bool DefaultState = false;

    void OnClick() { ToggleOn(!TransformCanvasGroup->Interactable); }
    void ToggleOn(bool on);

private:
    void Awake() override { ToggleOn(DefaultState); }
};

class MoodAction : public Component {
public:
    static inline Event<bool> Change;

    void OnClickChange() const { Change.Raise(true); }
};

/// A dialogue that can be given to the level.
class DialogueAction : public Component {
public:
    static inline Event<const std::string&> Add;

    Ref<Text> DialogueID;

    void OnClickAdd() const { Add.Raise(DialogueID->Content); }
};

/// A dialogue that the level has.
class DialoguePropertyUI : public Component {
public:
    static inline Event<const std::string&> DialogueRemoved;

    Ref<Text> ID;

    void Initialize(std::string id) { ID->Content = std::move(id); }
    void OnClickDelete() const { DialogueRemoved.Raise(ID->Content); }
};

class StoryManager : public Component {
public:
    static inline Event<> ChangeinDialogue;

    const Story::StoryData* Data = nullptr;
    std::vector<std::string> DialogueIDs;

    void AddDialogue(const std::string&) {}
    void RemoveDialogue(const std::string& id);

private:
    void Awake() override;
    void OnEnable() override;
};

struct EditorData {
    static inline PerRun<std::string> LoadLevelName;
};

/// Keeps its object behind, or in front of, all its siblings.
class LayerLock : public Component {
public:
    explicit LayerLock(LayerPriority priority) : Priority(priority) {}

    LayerPriority Priority;

private:
    void Update() override;
};

/// A label that hangs over an element for a few seconds, and names its layer.
class PropertyLayer : public Component {
public:
    Ref<Text> SortingLayer;

    void Show(Object& element, int layer);
    void DisableText();

private:
    void Update() override;

    Ref<Object> Follow;
    Tween m_TimeOut;
};

/// Tab takes the editor's interface away, and brings it back.
class ScreenFade : public Component {
public:
    void SetVisibility(bool shown);

private:
    void Awake() override { ScreenCanvasGroup = Owner().Ensure<CanvasGroup>(); }
    void Update() override;

    Ref<CanvasGroup> ScreenCanvasGroup;
    Tween PreviousSequence;
};

/// Has the drop-down list beside it offer every mood of the palette.
class StoryDropDown : public Component {
public:
    void DropdownValueChanged();

private:
    void Awake() override;

    Ref<Dropdown> DropDown;
};

class EditorPlayTesting : public Component {
public:
    Ref<Object> target;
};

} // namespace Orvane::LevelEditor
