#pragma once
// Fireflies pay for the polaroids, one element at a time and strictly in order. A paid element waits for a tap to
// reveal it, and a polaroid whose elements are all revealed is completed. All state is in the player's save, whose
// records grow on demand; `p` is a polaroid's index and `e` an element's.

#include "flow/game/level_end_data.h"
#include "framework/core/scene_singleton.h"
#include "story/collectibles/collectibles_assets.h"

namespace Orvane::Collectibles {

class CollectiblesModel : public SceneSingleton<CollectiblesModel> {
public:
    void Initialize() { RecalculatePolaroids(); }
    /// Rebuilds every state from the fireflies of the story levels. What is revealed stays so.
    void RecalculatePolaroids();

    /// Pays what a level gained. The out values are the current element, and what it held, before the payment.
    bool OnLevelCompleted(int prevFireflies, int fireflies, ElementIndex& completedIndex, int& prevCollected);
    /// True when an element became fully paid. Whatever is left over after the last one is dropped.
    bool AddFireflies(int bonusFireflies);

    int NumberOfPolaroids() const { return Save().NumberOfPolaroids(); }
    /// 0 for a polaroid that has no record, where NumberOfElement makes one.
    int NumberOfElements(int p) const { return p < NumberOfPolaroids() ? NumberOfElement(p) : 0; }
    int NumberOfElement(int p) const { return Save().GetPolaroid(p).NumberOfElements(); }
    int NumberOfRevealedElements(int p) const { return CountElements(p, PolaroidElementState::Revealed); }

    PolaroidState GetPolaroidState(int p) const { return Save().GetPolaroid(p).State; }
    PolaroidState GetCurrentPolaroidState() const { return GetPolaroidState(CurrentPolaroid()); }
    PolaroidElementState GetElementState(int p, int e) const { return Save().GetPolaroidElement(p, e).CurrentState; }
    PolaroidElementState GetCurrentElementState() const { return CurrentRecord().CurrentState; }
    bool IsHidden(int p, int e) const { return GetElementState(p, e) == PolaroidElementState::Hidden; }
    bool IsUnlocked(int p, int e) const { return GetElementState(p, e) == PolaroidElementState::Unlcoked; }
    bool IsRevealed(int p, int e) const { return GetElementState(p, e) == PolaroidElementState::Revealed; }
    bool HasUnlockedElements(int p) const { return CountElements(p, PolaroidElementState::Unlcoked) > 0; }
    bool HasUnlockedElements() const;

    // The element that the next fireflies go to.
    int CurrentPolaroid() const { return Save().CurrentPolaroid; }
    int CurrentElement() const { return CurrentElement(CurrentPolaroid()); }
    int CurrentElement(int p) const { return Save().GetPolaroid(p).CurrentElement; }

    int NumberOfFireflies(int p, int e) const { return Save().GetPolaroidElement(p, e).CollectedFireflies; }
    int CurrentNumberOfFireflies() const { return CurrentRecord().CollectedFireflies; }
    int NumberOfNeededFireflies(int p, int e) const { return Config().NeededFireflies(p, e); }
    int CurrentNumberOfNeededFirfleies() const { return NumberOfNeededFireflies(CurrentPolaroid(), CurrentElement()); }

    /// At either end these give the same element back.
    ElementIndex GetNextCurrent(int p, int e) const;
    ElementIndex GetPreviousElement(int p, int e) const;
    /// The latest element that waits for its tap, or else the current one.
    ElementIndex GetLastUnlocked() const;

    // These only write the record.
    void SetCurrentElementState(PolaroidElementState state) { CurrentRecord().CurrentState = state; }
    void SetCurrentPolaroidState(PolaroidState state) { SetPolaroidState(CurrentPolaroid(), state); }
    void SetCurrentElementFifreflies(int count) { CurrentRecord().CollectedFireflies = count; }
    void SetElementFireflies(int count, int p, int e) { Save().GetPolaroidElement(p, e).CollectedFireflies = count; }
    void SetPolaroidState(int p, PolaroidState state) { Save().GetPolaroid(p).State = state; }

    // These also have it saved.
    void SetElemenstState(int p, int e, PolaroidElementState state);
    void SetCurrentPolaroidElement(int p, int e);
    void SetNextCurrent(int p, int e);

    static const CollectiblesConfig& Config();
    static const CollectiblesData& Data();

private:
    void OnEnable() override;

    static Save::CollectiblesSaveData& Save();
    Save::PolaroidElementData& CurrentRecord() const {
        return Save().GetPolaroidElement(CurrentPolaroid(), CurrentElement());
    }
    int CountElements(int p, PolaroidElementState state) const;
    static bool IsInTheStory(int p, int e);
    void ShapeRecords();
    /// Pays for polaroid `p` out of `remaining`. True when its last element is fully paid.
    bool RecalculatePolaroid(int p, int& remaining);
};

} // namespace Orvane::Collectibles

using Orvane::Collectibles::CollectiblesModel;
