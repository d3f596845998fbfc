#pragma once
// What the popups' templates share.

#include "framework/ui/controls.h"
#include "menus/popups/popups.h"

/// The popup's frame, crowned by `icon`, with the small diamond under its title ("Diamond").
Object& BuildFrame(MenuPopUp& popup, float height, Sprite icon);
/// A dressed pill button whose foot stands `y` above the panel's.
Button& BuildAnswer(Object& panel, std::string name, float y, std::string code, Kit::Emphasis emphasis);
