#pragma once

#include "engine/engine.h"

namespace Orvane::Tab {

/// A rectangle that can leave room for a banner at its top.
class LayoutContainerView : public Component {
public:
    bool isFullScreen = true;
    Ref<Object> mainCanvasRectTransform;
    /// In density-independent pixels, 160 to the inch.
    float dpBannerHeight = 0;

    void SetScreenSize(bool fullScreen);
    /// The banner's height in canvas units.
    float Offset() const;
    float ScreenOffset() const { return Owner().OffsetMax().y; }
    void SetScreenOffset(float offset);
};

} // namespace Orvane::Tab

/// Keeps which of several canvases is the current one.
class ScreenContainer : public Component {
public:
    Event<int> OnTransitionComplete;

    std::vector<Ref<Object>> canvases;
    /// The first child of each canvas.
    std::vector<Ref<Object>> tabs;
    int currentIndex = -1;
    bool isFullScreen = false;

    /// False when it is the current one already.
    bool ShowScreen(int index, bool animate);
    void TransitionScreen(int index, bool animate);
    void OnComplete() const { OnTransitionComplete.Raise(currentIndex); }

private:
    void Awake() override;
};
