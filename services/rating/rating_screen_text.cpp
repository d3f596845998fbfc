/*
 * Registers the popup's string table ahead of the first lookup, then sets all five labels.
 */
#include "services/rating/rating_screen_text.h"

#include "framework/localization/rating_localization.h"

void RatingScreenText::SetLocalizedText() {
    using Tables = PorthavenGames::Utils::Localization::LocalizationManager;
    // The exchange sets the flag while testing it, so later popups in a run skip the registration.
    if (!std::exchange(*addedLocalization, true)) {
        Tables::AddLocalization("Rating Localization");
    }
    title->SetText(Tables::GetMessage("RATING_TITLE"));
    message->SetText(Tables::GetMessage("RATING_MSG"));
    didYouEnjoy->SetText(Tables::GetMessage("RATING_FEEDBACK"));
    maybeLater->SetText(Tables::GetMessage("RATING_LATER"));
    noThanks->SetText(Tables::GetMessage("RATING_NO"));
}
