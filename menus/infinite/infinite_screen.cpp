#include "menus/infinite/infinite_screen.h"

#include "flow/game/game_manager.h"
#include "flow/progress/infinite_level_model.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/haptics/haptics_controller.h"
#include "menus/infinite/infinite_screen_color_controller.h"

namespace {

constexpr float INPUT_DELAY = 2;
constexpr float MUSIC_FADE_OUT = 1;

void Note(std::string_view who, std::string_view message) {
    Log::Info("<{0}> {1}", who, message);
}

} // namespace

void InfiniteLevelButton::Initialize(int index) {
    LevelLoaded = false;
    Level = index;
    if (LevelNumber) {
        LevelNumber->Content = fmt::format("{0:02}", index);
    }
}

void InfiniteLevelButton::OnClick() {
    if (!LevelLoaded && InfiniteLevelModel::Instance()->IsInfiniteUnlocked()) {
        InfiniteScreenController::Instance()->InfiniteScreen().CanvasGroup->Interactable = false;
        StartInfiniteMode();
    }
}

void InfiniteLevelButton::StartInfiniteMode() {
    if (!std::exchange(LevelLoaded, true)) {
        StartRoutine(Launch());
    }
}

Routine InfiniteLevelButton::Launch() {
    co_await Seconds(LoadLevelDelay);
    AudioManager::Instance()->Play(AudioConsts::SELECT_LEVEL, SoundType::SFX);
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    AudioManager::Instance()->StopCurrent(SoundType::Music, true, MUSIC_FADE_OUT);
    GameManager::Instance()->LoadGameplay(
        {InfiniteLevelModel::INFINITE_PACKAGE_KEY, InfiniteLevelModel::Instance()->GetTotalCompletedLevels()}, false);
}

void InfiniteScreen::OnEnable() {
    DelayedCallsManager::WaitForSeconds(Bind(this, [this] { CanvasGroup->Interactable = true; }), INPUT_DELAY);
}

void InfiniteScreen::Initialize() {
    Note("InfiniteScreen", "Initialize()");
    LevelBaseString = LocalizationManager::GetMessage(LEVEL_KEY);
}

void InfiniteScreen::Activate() {
    const InfiniteLevelModel& model = *InfiniteLevelModel::Instance();
    const int completed = model.GetTotalCompletedLevels();
    SetView(!model.IsInfiniteUnlocked());
    InfiniteScreenColorController::Instance()->SetBottomBarColor();
    LevelNumber->SetText(fmt::format("{0} {1}", LevelBaseString, completed + 1));
    InfiniteLevelButton->Initialize(completed);
}

void InfiniteScreen::OnShown() {
    Note("InfiniteScreen", "OnShown()");
    if (!Shown) {
        TabView::OnShown();
        InfiniteLevelModel::Instance()->SetHasJustUnlocked(false);
    }
}

void InfiniteScreen::SetView(bool locked) {
    for (Object* element : LockedElements) {
        element->SetActive(!locked);
    }
    LockOverlay->SetActive(locked);
}

InfiniteScreen& InfiniteScreenController::InfiniteScreen() {
    if (!_InfiniteScreen) {
        _InfiniteScreen = Scenes::Find<::InfiniteScreen>(Search::All);
        Note("InfiniteScreenController", "Got Infinite Screen!");
    }
    return *_InfiniteScreen;
}
