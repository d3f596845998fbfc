#pragma once
// A tab can have a camera of its own, which draws it into a texture that an image of the menu shows.

#include "engine/engine.h"
#include "flow/screens/screen_types.h"

class TabCamera : public Component {
public:
    Ref<Engine::Camera> Camera;
    ::TabType TabType = ::TabType::None;

    /// The camera's target, sized to the screen.
    std::shared_ptr<RenderTexture> Texture();
};

class TabCameraUtils {
public:
    /// Both log a missing camera and give none.
    static TabCamera* GetTabCamera(TabType tabType);
    static std::shared_ptr<RenderTexture> GetCameraRenderTexture(TabType tabType);

private:
    static inline PerRun<std::vector<Ref<TabCamera>>> TabCameras;
};

/// Has the image beside it show a tab's texture.
class TabRawImage : public Component {
public:
    TabType Type = TabType::None;

private:
    void Awake() override;
};
