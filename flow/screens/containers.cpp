/*
 * Moves a layout's top edge to make room for a banner, and tracks which of several canvases is
 * current, announcing each change by an event.
 */
#include "flow/screens/containers.h"

namespace Orvane::Tab {

void LayoutContainerView::SetScreenSize(bool fullScreen) {
    isFullScreen = fullScreen;
    // The top edge moves down by the banner's height, hence the minus sign; full screen puts it
    // back to 0.
    SetScreenOffset(fullScreen ? 0 : -Offset());
}

float LayoutContainerView::Offset() const {
    constexpr float DP_PER_INCH = 160;
    // Turns dp into pixels, then into canvas units: 50 dp at 320 dpi is 100 pixels, and at a
    // canvas scale of 2 that is 50 units.
    return dpBannerHeight * Screen::Dpi() / DP_PER_INCH / mainCanvasRectTransform->Scale().y;
}

void LayoutContainerView::SetScreenOffset(float offset) {
    Owner().SetOffsets(Owner().OffsetMin(), {Owner().OffsetMax().x, offset});
}

} // namespace Orvane::Tab

void ScreenContainer::Awake() {
    for (const Object* canvas : canvases) {
        tabs.emplace_back(canvas->ChildAt(0));
    }
}

bool ScreenContainer::ShowScreen(int index, bool animate) {
    if (index == currentIndex) {
        return false;
    }
    TransitionScreen(index, animate);
    return true;
}

// Has no check for the current index, so a direct call raises the event even when nothing changes.
void ScreenContainer::TransitionScreen(int index, bool /*animate*/) {
    currentIndex = index;
    OnComplete();
}
