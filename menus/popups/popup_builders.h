/*
 * Each popup builder fills the root it is given and returns the popup with its buttons wired.
 */
#pragma once
// The popups' looks.

#include "menus/popups/popups.h"

void BuildPopUpsCanvas(Object& parent);

QuitPopup& BuildQuitPopup(Object& root);
CloudLoadPopup& BuildCloudLoadPopup(Object& root);
InfiniteUnlockedPopUp& BuildInfiniteUnlockedPopUp(Object& root);
InfoPopUp& BuildInfoPopUp(Object& root);
