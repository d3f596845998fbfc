/*
 * Runs the editor's buttons, fades, label and mood list, each component working on its own object
 * or on references given to it when the interface was built. What is shown or hidden mostly goes
 * through canvas groups, where input is switched along with alpha so that a hidden part does not
 * catch the pointer. StoryManager holds the level's dialogue ids and hands them over when the
 * environment is captured. StoryDropDown turns the text of an option back into a location and a
 * mood.
 */
#include "levelgen/editor/editor_tools.h"

#include "flow/data/persistent_data.h"
#include "framework/utils/porthaven_utils.h"
#include "gameplay/content/environment_data.h"
#include "gameplay/mood/mood_controller.h"
#include "story/model/story_data.h"

namespace Orvane::LevelEditor {
namespace {

constexpr float FADE_TIME = 0.25f;
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr Vec2 LABEL_OFFSET{0, 0.5f};
constexpr float LABEL_TIME = 3;

// Hands back the tween so that a caller can delay it, or kill it later.
Tween FadeTo(CanvasGroup& group, float alpha) {
    return Tween::To(Prop::Field(group, &CanvasGroup::Alpha), alpha, FADE_TIME);
}

} // namespace

void GridStateAction::OnClickChangeState() {
    constexpr const char* NAMES[] = {"ACTIVE", "VISIBLE", "INACTIVE"};
    // The canvas is looked up at the first click and kept for the later ones.
    if (!GameScreenCanvasGroup) {
        GameScreenCanvasGroup = PersistentData::GetTransformOf(PersistentData::GAMES_SCREEN)->Ensure<CanvasGroup>();
    }
    // The states go round: after Inactive, (2 + 1) % 3 gives 0, which is Active again. GridStates,
    // States and NAMES must keep the same order and length.
    const std::size_t state = (static_cast<std::size_t>(CurrentState) + 1) % States.size();
    CurrentState = static_cast<GridStates>(state);
    FadeTo(*GameScreenCanvasGroup, States[state]);
    // Only the active grid takes input. At half alpha it can be looked at but not edited.
    GameScreenCanvasGroup->Interactable = CurrentState == GridStates::Active;
    GameScreenCanvasGroup->BlocksRaycasts = CurrentState == GridStates::Active;
    ButtonText->Content = fmt::format("GRID {0}", NAMES[state]);
}

void MenuButtonAction::ToggleOn(bool on) {
    TransformCanvasGroup->Interactable = on;
    TransformCanvasGroup->BlocksRaycasts = on;
    TransformCanvasGroup->Alpha = on ? 1 : 0;
    Button->Color = on ? Color::WHITE : GREY;
}

void StoryManager::Awake() {
    Data = Resources::Load<Story::StoryData>(Story::StoryData::RESOURCE);
}

void StoryManager::OnEnable() {
    Listen(DialogueAction::Add, &StoryManager::AddDialogue);
    Listen(DialoguePropertyUI::DialogueRemoved, &StoryManager::RemoveDialogue);
    // The ids are added after whatever the list already holds, in their order in DialogueIDs.
    Listen(Data::Environment::OnCapture, [this](std::vector<Data::Dialogue>& dialogues) {
        for (const std::string& id : DialogueIDs) {
            dialogues.push_back({id});
        }
    });
}

void StoryManager::RemoveDialogue(const std::string& id) {
    if (const auto found = std::ranges::find(DialogueIDs, id); found != DialogueIDs.end()) {
        DialogueIDs.erase(found);
    }
    // Raised even when the id was not found, so listeners should not take it as proof of a change.
    ChangeinDialogue.Raise();
}

void LayerLock::Update() {
    // Set anew on each update, because siblings added later would otherwise end up in front.
    // Foremost needs a parent, whose last index is its child count less one.
    Owner().SetSiblingIndex(Priority == LayerPriority::Lastmost ? 0 : Owner().Parent()->ChildCount() - 1);
}

void PropertyLayer::Show(Object& element, int layer) {
    Follow = element;
    Owner().SetPosition(element.Position() + LABEL_OFFSET);
    SortingLayer->Content = fmt::format("Layer {0}", layer);
    SortingLayer->Owner().SetActive(true);
    // Without this the timer of an earlier call would hide the new label too soon. Shown at 0 s
    // and again at 2 s, it goes at 5 s, not at 3 s.
    m_TimeOut.Kill();
    m_TimeOut = Tween::DelayedCall(LABEL_TIME, Bind(this, &PropertyLayer::DisableText));
}

void PropertyLayer::DisableText() {
    m_TimeOut.Kill();
    Follow = nullptr;
    SortingLayer->Owner().SetActive(false);
}

void PropertyLayer::Update() {
    if (Follow) {
        Owner().SetPosition(Follow->Position() + LABEL_OFFSET);
    } else {
        DisableText();
    }
}

void ScreenFade::Update() {
    const float alpha = ScreenCanvasGroup->Alpha;
    // Alpha is exactly 0 or 1 only when no fade is under way, so Tab is ignored in the middle of
    // one.
    if (Input::KeyPressed(Key::Tab) && (alpha == 0 || alpha == 1)) {
        SetVisibility(alpha == 0);
    }
}

void ScreenFade::SetVisibility(bool shown) {
    PreviousSequence.Kill();
    ScreenCanvasGroup->BlocksRaycasts = shown;
    // Clicks are cut off or let through at once, while the picture follows. Hiding waits 0.25 s
    // and then fades for 0.25 s; showing starts without a wait.
    PreviousSequence = FadeTo(*ScreenCanvasGroup, shown ? 1 : 0).SetDelay(shown ? 0 : FADE_TIME);
}

void StoryDropDown::Awake() {
    std::vector<std::string> options;
    int number = 0;
    for (const Location& location : PersistentData::ColorPalette()->Locations) {
        ++number;
        for (const Mood& mood : location.Moods) {
            // DropdownValueChanged takes this text apart again, so the two must change together.
            // Locations are numbered from 1.
            options.push_back(fmt::format("S{0} - {1}", number, mood.Name));
        }
    }
    DropDown = Owner().Get<Dropdown>();
    DropDown->SetOptions(std::move(options));
    DropDown->OnValueChanged.Add(this, &StoryDropDown::DropdownValueChanged);
    MoodController::Instance()->Initialize(0, 0);
}

void StoryDropDown::DropdownValueChanged() {
    const std::string_view option = DropDown->Options().at(DropDown->Value());
    // For "S2 - Dusk" the dash is at 3. The two characters from 1 hold the number 2, which becomes
    // location index 1, and the name starts at 5. The first dash is taken, so a mood's name may
    // contain one.
    const std::size_t dash = option.find('-');
    const int number = PorthavenGames::Utils::PorthavenUtils::ToInt(option.substr(1, dash - 1));
    MoodController::Instance()->Initialize(number - 1, PersistentData::GetMoodIndex(option.substr(dash + 2)));
}

} // namespace Orvane::LevelEditor
