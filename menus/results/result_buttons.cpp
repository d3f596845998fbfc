/*
 * Settles how two result buttons look, from the unlocked elements and the language.
 */
#include "menus/results/result_buttons.h"

#include "framework/localization/localization_manager.h"
#include "story/collectibles/collectibles_model.h"

void CollectiblesMeterButton::OnEnable() {
    PorthavenButton::OnEnable();
    Initialize(CollectiblesModel::Instance()->HasUnlockedElements());
}

void WatchAdStarsButton::Awake() {
    if (LocalizationManager::Language() == "ar") {
        // Arabic reads right to left, so the icon changes sides.
        AdIcon->GetInParents<StackLayout>()->Settings.Reversed = true;
    }
}
