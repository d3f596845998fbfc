#pragma once
// The three pictures of the live event: downloaded once per event into a folder of the player's data, named after the
// event, and served from there as sprites. Their addresses and the event's title come from the remote configuration,
// so neither is trusted: the folder's name cannot reach outside the data folder, and a picture is kept only when it
// came over http or https within bounds of time, bytes and pixels, and decoded whole.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "platform/storage/files.h"

class LiveEventImageDownloader : public SceneSingleton<LiveEventImageDownloader> {
public:
    static constexpr double TIMEOUT = 60;
    static constexpr std::size_t MAX_BYTES = 8 << 20;
    /// Five tablet screens: more than any of the three needs.
    static constexpr std::size_t MAX_PIXELS = 4096 * 4096;
    /// In bytes; well within any file system's bound on one name.
    static constexpr std::size_t MAX_FOLDER_NAME = 96;

    using Action = std::function<void()>;

    /// The background, the top and the bottom picture are all on the device.
    bool IsExists() const;
    /// Downloads all three when any is missing, then runs `onComplete`; with all there, runs it at once. Only the
    /// latest request's action runs, whatever came of the downloads.
    void TryCacheImages(Action onComplete = {});

    /// None while the file is missing, which starts a download, or when it cannot be read, which sets it aside and
    /// starts one.
    Sprite BackgroundImageTexture() { return LoadImage(BackgroundImageLocalPath()); }
    Sprite TopIconTexture() { return LoadImage(TopIconLocalPath()); }
    Sprite BottomIconTexture() { return LoadImage(BottomIconLocalPath()); }
    Sprite LoadImage(const Platform::Path& path);
    /// LoadImage with the file decoded on another thread, for a frame that cannot wait for it: `picture` is set when
    /// the routine ends. Should this downloader go meanwhile, the routines that wait for it stop too.
    Routine LoadImageAsync(Platform::Path path, Sprite& picture);

    Platform::Path BackgroundImageLocalPath() const { return LocalPath(BACKGROUND); }
    Platform::Path TopIconLocalPath() const { return LocalPath(TOP); }
    Platform::Path BottomIconLocalPath() const { return LocalPath(BOTTOM); }

    /// The English title with spaces as underscores. So that it names one folder inside the data folder whatever the
    /// title holds, separators and control characters become underscores too, a leading dot does, an empty title
    /// becomes "_", and a long one is cut at a character's boundary.
    static std::string EventTitleForSave(std::string_view title);

private:
    static constexpr std::string_view BACKGROUND = "background";
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view BOTTOM = "bottom";

    Platform::Path LocalPath(std::string_view kind) const;
    /// The folder of the event's pictures, below the data folder's folder of live events.
    static Platform::Path EventFolder();
    /// Whether both are folders of the game's own, and not links to ones elsewhere.
    static bool AreFoldersOwn();
    Routine DownloadImages();
    static Routine DownloadImage(std::string url, Platform::Path path);
    /// What the server sent, written again as PNG; empty when it is not a picture that can be read.
    static std::string AsPng(std::string_view body);
    static void Store(std::string_view png, const Platform::Path& path);

    /// The file's bytes; none when it is missing, which starts a download, or cannot be read.
    std::optional<std::string> ReadImage(const Platform::Path& path);
    static std::optional<Bitmap> DecodeImage(std::string_view bytes) { return Bitmap::Decode(bytes, MAX_PIXELS); }
    /// Or sets the file aside, to be downloaded again.
    Sprite ToSprite(std::optional<Bitmap> picture, const Platform::Path& path);
    void SetAside(const Platform::Path& path, std::string_view reason);

    Action onCacheComplete;
};
