/*
 * Drives a story's cover card by setting triggers and flags on the animators of the card, its lock
 * overlay, its art, its text and its decoration. Show, Hide and the road map variants go through
 * Enter or Leave, and both use Move for the card's own animator. The animations call back into the
 * card when they end or need a sound, and the card raises events or plays the sound. Locked and
 * completed flags are set before the part is told to show, so that it appears in the right look.
 */
#include "menus/selector/story_board.h"

#include "framework/localization/localization_manager.h"
#include "framework/sound/audio_manager.h"

void StoryBoardPart::Show(const StoryFigures& figures) {
    SetLocked(figures.Locked);
    SetCompleted(figures.Completed);
    Animator->SetBool(CardKeys::SHOW, true);
}

void StoryBoardSplashArt::UnlockedStoryAnimation() {
    SetLocked(false);
    Animator->SetTrigger(CardKeys::ART_UNLOCKED_ANIMATION);
}

void StoryBoardText::Awake() {
    StageBaseString = LocalizationManager::GetMessage(STAGE_KEY);
}

void StoryBoardText::Show(const StoryFigures& figures) {
    StoryBoardPart::Show(figures);
    WriteStage(StageCounter(figures));
}

// Updates a card that is already on view: the Show flag is left alone and no trigger is set. Here
// a completed story gets the completed word in place of the counter, which Show writes in either
// case.
void StoryBoardText::Refresh(const StoryFigures& figures) {
    SetLocked(figures.Locked);
    SetCompleted(figures.Completed);
    WriteStage(figures.Completed ? COMPLETED_TEXT : StageCounter(figures));
}

void StoryBoardText::UnlockedStoryAnimation(int totalLevels) {
    Refresh({.TotalLevels = totalLevels});
    Animator->SetTrigger(CardKeys::UNLOCKED_ANIMATION);
}

/// The word for stage, a space, and the level reached of the story's count, whether or not the word ends in a space.
std::string StoryBoardText::StageCounter(const StoryFigures& figures) const {
    const std::string_view word = StageBaseString;
    // For "Stage " the last character that is no space is at 4, so five characters are kept, and
    // level 3 of 20 gives "Stage 3-20". A word that is empty or all spaces is cut to nothing,
    // which leaves " 3-20".
    const std::size_t end = word.find_last_not_of(' ');
    return fmt::format("{0} {1}-{2}", word.substr(0, end == std::string_view::npos ? 0 : end + 1), figures.MaxLevel,
                       figures.TotalLevels);
}

void StoryBoardText::WriteStage(std::string text) {
    if (StageText) {
        StageText->SetText(std::move(text));
    }
}

void StoryBoardElements::SetShown(AnimationDirection direction, bool shown) {
    if (Animator) {
        Animator->SetTrigger(TriggerOf(direction));
        Animator->SetBool(CardKeys::SHOW, shown);
    }
}

void StoryBoardElements::Trigger(std::string_view name) {
    if (Animator) {
        Animator->SetTrigger(name);
    }
}

// The text part's animation events raise these two, and the card plays the sound for them.
void CoverCard::OnEnable() {
    Listen(StoryBoardText->OnCompletedSound, &CoverCard::CompletedSound);
    Listen(StoryBoardText->OnUnlockedSound, &CoverCard::UnlockedSound);
}

// Shared by entering and leaving. The trigger says what the card does and the direction's trigger
// says which way; MoveElements does nothing unless a derived card overrides it, as StoryBoard does
// for its decoration.
void CoverCard::Move(std::string_view trigger, AnimationDirection direction, bool entering) {
    Animator->SetTrigger(trigger);
    SetAnimationDirection(direction);
    MoveElements(direction, entering);
}

void CoverCard::Enter(std::string_view trigger, AnimationDirection direction, const StoryFigures& figures) {
    SetLocked(figures.Locked);
    Move(trigger, direction, true);
    StoryBoardSplashArt->Show(figures);
    StoryBoardText->Show(figures);
}

void CoverCard::Leave(std::string_view trigger, AnimationDirection direction) {
    Move(trigger, direction, false);
    StoryBoardSplashArt->Hide();
    StoryBoardText->Hide();
}

void CoverCard::Hide(AnimationDirection direction) {
    Owner().SetSiblingIndex(Owner().Parent()->ChildCount());
    Leave(CardKeys::HIDE, direction);
}

void CoverCard::Completed() {
    SetLocked(false);
    Move(CardKeys::SHOW, AnimationDirection::Instant, true);
    StoryBoardSplashArt->CompletedStoryAnimation();
    StoryBoardText->CompletedStoryAnimation();
}

// Sets off the unlock on the overlay, the art and the text, but not on the card's own animator;
// StoryBoard::Unlocked moves the card first. InfiniteBoard passes 0 as the total.
void CoverCard::PlayUnlock(int totalLevels) {
    LockedOverlay->SetTrigger(CardKeys::UNLOCKED_ANIMATION);
    StoryBoardSplashArt->UnlockedStoryAnimation();
    StoryBoardText->UnlockedStoryAnimation(totalLevels);
}

void CoverCard::Refresh(const StoryFigures& figures) {
    StoryBoardText->Refresh(figures);
    SetLocked(figures.Locked);
}

void CoverCard::Hidden() {
    // Listeners run while the card is still active. The card is switched off after them, so one
    // that activates it again from here has no lasting effect.
    OnHidden.Raise();
    Owner().SetActive(false);
}

void CoverCard::CompletedSound() {
    AudioManager::Instance()->Play(AudioConsts::STORY_COMPLETED, SoundType::SFX);
}

void CoverCard::UnlockedSound() {
    AudioManager::Instance()->Play(AudioConsts::STORY_UNLOCKED, SoundType::SFX);
}

// It is the card that enters here, with a trigger of its own in place of Show; the map itself is
// not touched.
void StoryBoard::HideRoadMap(AnimationDirection direction, const StoryFigures& figures) {
    Enter(CardKeys::FROM_ROAD_MAP, direction, figures);
}

void StoryBoard::Unlocked(int totalLevels, AnimationDirection direction) {
    SetLocked(false);
    Move(CardKeys::SHOW, direction, true);
    PlayUnlock(totalLevels);
}

void StoryBoard::MoveElements(AnimationDirection direction, bool entering) {
    if (entering) {
        StoryBoardElements->Show(direction);
    } else {
        StoryBoardElements->Hide(direction);
    }
}
