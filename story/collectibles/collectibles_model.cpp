/*
 * Shares out fireflies over the elements in the order of the config and keeps the result in the
 * player's save. AddFireflies pays a level's gain from where the current element stands;
 * RecalculatePolaroids starts over from the total of the levels. The latter first brings the
 * records into the shape of the config and the pointers to the start, then walks the elements and
 * moves the current one along as far as the fireflies reach. Either way a paid element becomes
 * Unlcoked, and the recalculation leaves a revealed one revealed.
 */
#include "story/collectibles/collectibles_model.h"

#include "flow/data/persistent_data.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"

namespace Orvane::Collectibles {

const CollectiblesConfig& CollectiblesModel::Config() {
    return *PersistentData::CollectiblesConfig();
}

const CollectiblesData& CollectiblesModel::Data() {
    return *PersistentData::CollectiblesData();
}

Save::CollectiblesSaveData& CollectiblesModel::Save() {
    return PlayerSave::Instance()->CollectiblesSave();
}

void CollectiblesModel::OnEnable() {
    Listen(PlayerSave::OnNewerSave, &CollectiblesModel::RecalculatePolaroids);
    // A text from the cloud that brought no newer levels may still point past the story's elements, as a damaged or
    // hostile one can, and only the levels can say where the payments stand.
    Listen(PlayerSave::OnCloudDataSync, [this] {
        if (!IsInTheStory(CurrentPolaroid(), CurrentElement())) {
            RecalculatePolaroids();
        }
    });
}

bool CollectiblesModel::IsInTheStory(int p, int e) {
    return p >= 0 && p < Config().NumberOfPolaroids() && e >= 0 && e < Config().PolaroidConfigs[p].NumberOfElements();
}

bool CollectiblesModel::OnLevelCompleted(int prevFireflies, int fireflies, ElementIndex& completedIndex,
                                         int& prevCollected) {
    // Both are read before the payment, which can move the pointer to another element. A level
    // that goes from 2 fireflies to 3 pays 1; one replayed for the same number or fewer pays
    // nothing.
    completedIndex = {CurrentPolaroid(), CurrentElement()};
    prevCollected = CurrentNumberOfFireflies();
    return fireflies > prevFireflies && AddFireflies(fireflies - prevFireflies);
}

// Say 5 fireflies come in while the current element holds 2 of 4. It takes 2 and is unlocked, the
// next one, priced 6, takes the other 3, and the result is true. A gain that exactly fills an
// element goes round once more with 0 left, which unlocks the next polaroid if the pointer has
// just moved to a locked one.
bool CollectiblesModel::AddFireflies(int bonusFireflies) {
    bool completedOne = false;
    for (;;) {
        const int missing = CurrentNumberOfNeededFirfleies() - CurrentNumberOfFireflies();
        // Ends the loop when the last element of the story is full, as the pointer then has
        // nowhere further to go.
        if (missing <= 0) {
            return completedOne;
        }
        SetCurrentElementFifreflies(CurrentNumberOfFireflies() + std::min(bonusFireflies, missing));
        if (GetCurrentPolaroidState() == PolaroidState::Locked) {
            SetCurrentPolaroidState(PolaroidState::Unlocked);
        }
        PlayerSave::Instance()->SaveToCloud();
        if (bonusFireflies < missing) {
            return completedOne;
        }
        SetCurrentElementState(PolaroidElementState::Unlcoked);
        Save().SetNextElement();
        bonusFireflies -= missing;
        completedOne = true;
    }
}

/// The pointers can only move onto records that exist, so all of them are made before the first payment; and records
/// past the story's, which only a damaged or hostile save holds, go.
void CollectiblesModel::ShapeRecords() {
    std::vector<Save::PolaroidData>& polaroids = Save().PolaroidsData;
    if (std::ssize(polaroids) > Config().NumberOfPolaroids()) {
        polaroids.resize(Config().NumberOfPolaroids());
    }
    for (int p = 0; p < Config().NumberOfPolaroids(); ++p) {
        Save::PolaroidData& polaroid = Save().GetPolaroid(p);
        // The walk moves the pointers forward from the start. An old one left here would stand too
        // far ahead when there are fewer fireflies than before.
        polaroid.CurrentElement = 0;
        const int elements = Config().PolaroidConfigs[p].NumberOfElements();
        if (polaroid.NumberOfElements() > elements) {
            polaroid.ElementsData.resize(elements);
        }
        for (int e = 0; e < elements; ++e) {
            polaroid.GetPolaroidElement(e);
        }
    }
    Save().CurrentPolaroid = 0;
}

void CollectiblesModel::RecalculatePolaroids() {
    ShapeRecords();
    int remaining = LevelPacksModel::Instance()->NumCollectedFireflies();
    bool previousPaid = false;
    for (int p = 0; p < Config().NumberOfPolaroids(); ++p) {
        // After a fully paid polaroid, SetNextCurrent has already unlocked this one, so its state
        // is left alone.
        if (!previousPaid) {
            SetPolaroidState(p, p == 0 ? PolaroidState::Unlocked : PolaroidState::Locked);
        }
        previousPaid = RecalculatePolaroid(p, remaining);
    }
    PlayerSave::Instance()->SaveToCloud();
}

// With 5 fireflies left and prices of 3 and 4, the first element gets 3 and is paid; the second
// gets the other 2 and is the current one. Nothing is left, and the result is false.
bool CollectiblesModel::RecalculatePolaroid(int p, int& remaining) {
    bool previousPaid = false;
    bool allRevealed = true;
    for (int e = 0; e < Config().PolaroidConfigs[p].NumberOfElements(); ++e) {
        const int need = NumberOfNeededFireflies(p, e);
        const bool revealed = IsRevealed(p, e);
        // Skipped after a paid element, so that the Locked which SetNextCurrent has just given
        // this one stands.
        if (!previousPaid && !revealed) {
            SetElemenstState(p, e, PolaroidElementState::Hidden);
        }
        previousPaid = remaining >= need;
        if (!previousPaid && remaining <= 0) {
            allRevealed = false;
            continue;
        }

        SetElementFireflies(std::min(remaining, need), p, e);
        remaining -= NumberOfFireflies(p, e);
        allRevealed = allRevealed && revealed;
        if (revealed) {
            Log::Info("Already Revealed");
        } else if (previousPaid) {
            SetElemenstState(p, e, PolaroidElementState::Unlcoked);
        }
        if (previousPaid) {
            SetNextCurrent(p, e);
        }
    }
    // Has to come after the loop, because SetNextCurrent writes Unlocked to the polaroid on the
    // way.
    if (allRevealed) {
        SetPolaroidState(p, PolaroidState::Completed);
    }
    return previousPaid;
}

int CollectiblesModel::CountElements(int p, PolaroidElementState state) const {
    const auto& elements = Save().GetPolaroid(p).ElementsData;
    return static_cast<int>(std::ranges::count(elements, state, &Save::PolaroidElementData::CurrentState));
}

bool CollectiblesModel::HasUnlockedElements() const {
    for (int p = 0; p < NumberOfPolaroids(); ++p) {
        if (HasUnlockedElements(p)) {
            return true;
        }
    }
    return false;
}

ElementIndex CollectiblesModel::GetNextCurrent(int p, int e) const {
    if (e + 1 < NumberOfElements(p)) {
        return {p, e + 1};
    }
    return p + 1 < NumberOfPolaroids() ? ElementIndex{p + 1, 0} : ElementIndex{p, e};
}

ElementIndex CollectiblesModel::GetPreviousElement(int p, int e) const {
    if (p >= 0 && e > 0) {
        return {p, e - 1};
    }
    return p > 0 ? ElementIndex{p - 1, std::max(NumberOfElements(p - 1) - 1, 0)} : ElementIndex{p, e};
}

// Elements are paid in order, so none past the current one can be waiting for its tap, and looking
// backwards is enough. The current one is tried first, since the story's last element stays
// current after it is paid.
ElementIndex CollectiblesModel::GetLastUnlocked() const {
    ElementIndex at{CurrentPolaroid(), CurrentElement()};
    if (HasUnlockedElements()) {
        while (!IsUnlocked(at.Polaroid, at.Element) && at != ElementIndex()) {
            at = GetPreviousElement(at.Polaroid, at.Element);
        }
    }
    return at;
}

void CollectiblesModel::SetElemenstState(int p, int e, PolaroidElementState state) {
    Save().GetPolaroidElement(p, e).CurrentState = state;
    PlayerSave::Instance()->SaveToCloud();
}

void CollectiblesModel::SetCurrentPolaroidElement(int p, int e) {
    if (!IsRevealed(p, e)) {
        SetElemenstState(p, e, PolaroidElementState::Locked);
    }
    Save().CurrentPolaroid = p;
    Save().GetPolaroid(p).CurrentElement = e;
    SetPolaroidState(p, PolaroidState::Unlocked);
}

void CollectiblesModel::SetNextCurrent(int p, int e) {
    // For the story's last element the next is the element itself. Going on would turn its
    // Unlcoked back into Locked.
    if (const ElementIndex next = GetNextCurrent(p, e); next != ElementIndex{p, e}) {
        SetCurrentPolaroidElement(next.Polaroid, next.Element);
    }
}

} // namespace Orvane::Collectibles
