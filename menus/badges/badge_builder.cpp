/*
 * Makes the round mark of a badge and joins it to its view: the view's bool starts the pop, and
 * the end of each animation comes back to OnShown or OnHidden.
 */
#include "menus/badges/badge_builder.h"

#include "framework/ui/kit.h"

namespace Orvane::Menu {

Object& BuildBadgeMark(Object& parent, const Place& place) {
    return Kit::Picture(parent, "Badge", place, Sprite::Circle(), Theme::BADGE).Owner();
}

void AnimateBadge(InGameNotificationView& view) {
    Object& mark = view.Owner();
    Stock::ShowHide(mark.Add<Animator>(), Stock::Pop(mark),
                    {.OnShown = Bind(&view, &InGameNotificationView::OnShown),
                     .OnHidden = Bind(&view, &InGameNotificationView::OnHidden),
                     .Key = std::string(InGameNotificationView::SHOW_KEY)});
}

} // namespace Orvane::Menu
