#pragma once

#include "menus/badges/in_game_notification_view.h"

namespace Orvane::Menu {

/// The badge's round mark at `place`, without its view.
Object& BuildBadgeMark(Object& parent, const Place& place);
/// Lets the mark pop in and out under its view's SHOW_KEY.
void AnimateBadge(InGameNotificationView& view);

template <class T>
T& BuildBadge(Object& parent, const Place& place) {
    T& view = BuildBadgeMark(parent, place).Add<T>();
    AnimateBadge(view);
    return view;
}

} // namespace Orvane::Menu
