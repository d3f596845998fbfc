/*
 * Finds the camera that belongs to a tab and lets an image show what that camera draws.
 * TabRawImage asks once, as it wakes, and the texture is created on first demand.
 */
#include "flow/screens/tab_camera.h"

std::shared_ptr<RenderTexture> TabCamera::Texture() {
    const Int2 size(Screen::Width(), Screen::Height());
    if (!Camera->Target) {
        Camera->Target = std::make_shared<RenderTexture>(size);
    }
    // An existing target is resized rather than replaced, so images that already hold it keep the
    // same texture.
    Camera->Target->Size = size;
    return Camera->Target;
}

TabCamera* TabCameraUtils::GetTabCamera(TabType tabType) {
    // Drops references that have become null; the scene is searched again only when none are left.
    std::erase(*TabCameras, nullptr);
    if (TabCameras->empty()) {
        const std::vector<TabCamera*> cameras = Scenes::FindAll<TabCamera>(Search::All);
        TabCameras->assign(cameras.begin(), cameras.end());
    }
    for (TabCamera* camera : *TabCameras) {
        if (camera->TabType == tabType) {
            return camera;
        }
    }
    Log::Info("No Tab Camera of type: {0}", NameOf(tabType));
    return nullptr;
}

std::shared_ptr<RenderTexture> TabCameraUtils::GetCameraRenderTexture(TabType tabType) {
    // Forces a fresh search, since a list that still holds some cameras would hide ones added
    // later.
    TabCameras->clear();
    TabCamera* camera = GetTabCamera(tabType);
    return camera ? camera->Texture() : nullptr;
}

void TabRawImage::Awake() {
    Image& image = Owner().Ensure<Image>();
    const std::shared_ptr<RenderTexture> texture = TabCameraUtils::GetCameraRenderTexture(Type);
    // Without a camera the image gets an empty sprite.
    image.Sprite = texture ? Sprite::FromTexture(texture) : Sprite();
    image.Color = Color::WHITE;
}
