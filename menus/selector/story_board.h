#pragma once
// A story's cover card. Its parts only set animator parameters; the animations report back through Shown and Hidden.

#include "engine/engine.h"
#include "framework/text/ph_text_mesh.h"
#include "framework/text/writtable_text.h"
#include "menus/selector/story_figures.h"

/// The parameters of a card's animators.
namespace CardKeys {

inline constexpr std::string_view SHOW = "Show";
inline constexpr std::string_view HIDE = "Hide";
inline constexpr std::string_view TO_ROAD_MAP = "RoadMap";
inline constexpr std::string_view FROM_ROAD_MAP = "StoryBoard";
inline constexpr std::string_view LOCKED = "Locked";
inline constexpr std::string_view COMPLETED = "Completed";
inline constexpr std::string_view COMPLETED_ANIMATION = "CompletedAnimation";
inline constexpr std::string_view UNLOCKED_ANIMATION = "UnlockedAnimation";
/// The splash art's and the elements' name for it.
inline constexpr std::string_view ART_UNLOCKED_ANIMATION = "UnlockedAnimtion";

} // namespace CardKeys

/// A part of a card that looks different when its story is locked or completed.
class StoryBoardPart : public Component {
public:
    Ref<Engine::Animator> Animator;

    virtual void Show(const StoryFigures& figures);
    void Hide() { Animator->SetBool(CardKeys::SHOW, false); }
    void SetLocked(bool locked) { Animator->SetBool(CardKeys::LOCKED, locked); }
    void SetCompleted(bool completed) { Animator->SetBool(CardKeys::COMPLETED, completed); }
    void CompletedStoryAnimation() { Animator->SetTrigger(CardKeys::COMPLETED_ANIMATION); }
};

class StoryBoardSplashArt final : public StoryBoardPart {
public:
    void UnlockedStoryAnimation();
};

class StoryBoardText final : public StoryBoardPart {
public:
    static constexpr std::string_view STAGE_KEY = "STAGE";
    static constexpr const char* COMPLETED_TEXT = "COMPLETED";

    Event<> OnCompletedSound;
    Event<> OnUnlockedSound;

    std::string StageBaseString = "Stage ";
    /// Optional.
    Ref<PHTextMesh> StageText;
    Ref<WrittableText> EndingText;

    void Show(const StoryFigures& figures) override;
    void Refresh(const StoryFigures& figures);
    void UnlockedStoryAnimation(int totalLevels);

    // Animation events.
    void WriteEndText() { EndingText->WriteFromBeggining(); }
    void CompletedSound() { OnCompletedSound.Raise(); }
    void UnlockedSound() { OnUnlockedSound.Raise(); }

private:
    // A card is shown in the frame in which it wakes, before it starts.
    void Awake() override;
    std::string StageCounter(const StoryFigures& figures) const;
    void WriteStage(std::string text);
};

/// Decoration. Without an animator it does nothing.
class StoryBoardElements final : public Component {
public:
    Ref<Engine::Animator> Animator;

    void Show(AnimationDirection direction) { SetShown(direction, true); }
    void Hide(AnimationDirection direction) { SetShown(direction, false); }
    void CompletedStoryAnimation() { Trigger(CardKeys::COMPLETED_ANIMATION); }
    void UnlockedStoryAnimation() { Trigger(CardKeys::ART_UNLOCKED_ANIMATION); }

private:
    void SetShown(AnimationDirection direction, bool shown);
    void Trigger(std::string_view name);
};

/// What a story's card and the infinite mode's have in common.
class CoverCard : public Component {
public:
    Event<> OnShown;
    Event<> OnHidden;

    Ref<::StoryBoardSplashArt> StoryBoardSplashArt;
    Ref<::StoryBoardText> StoryBoardText;
    Ref<Engine::Animator> LockedOverlay;
    Ref<Engine::Animator> Animator;

    void Show(AnimationDirection direction, const StoryFigures& figures) { Enter(CardKeys::SHOW, direction, figures); }
    /// Leaves over the other cards.
    void Hide(AnimationDirection direction);
    void Completed();
    void Refresh(const StoryFigures& figures);
    void SetLocked(bool locked) { LockedOverlay->SetBool(CardKeys::LOCKED, locked); }
    void SetAnimationDirection(AnimationDirection direction) { Animator->SetTrigger(TriggerOf(direction)); }

    // Animation events.
    void Shown() { OnShown.Raise(); }
    void Hidden();

    void CompletedSound();
    void UnlockedSound();

protected:
    void Enter(std::string_view trigger, AnimationDirection direction, const StoryFigures& figures);
    void Leave(std::string_view trigger, AnimationDirection direction);
    void Move(std::string_view trigger, AnimationDirection direction, bool entering);
    void PlayUnlock(int totalLevels);

private:
    void OnEnable() override;
    virtual void MoveElements(AnimationDirection /*direction*/, bool /*entering*/) {}
};

class StoryBoard final : public CoverCard {
public:
    Ref<::StoryBoardElements> StoryBoardElements;

    /// The card gives way to its road map, and comes back from it.
    void ShowRoadMap(AnimationDirection direction) { Leave(CardKeys::TO_ROAD_MAP, direction); }
    void HideRoadMap(AnimationDirection direction, const StoryFigures& figures);
    void Unlocked(int totalLevels, AnimationDirection direction);

private:
    void MoveElements(AnimationDirection direction, bool entering) override;
};

class InfiniteBoard final : public CoverCard {
public:
    void Unlocked() { PlayUnlock(0); }
};

/// Marks the parent of all cards.
class StoryBoards final : public Component {};
/// Marks the column that a card's words stand in.
class StoryBoardTextScroll final : public Component {};
