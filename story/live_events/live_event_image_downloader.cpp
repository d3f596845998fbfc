#include "story/live_events/live_event_image_downloader.h"

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "framework/core/background.h"
#include "platform/platform.h"
#include "platform/storage/file_names.h"

namespace {

constexpr std::string_view EXTENSION = ".png";
constexpr std::string_view TAG = "<LiveEventImageDownloader>";
/// Of the data folder, where each event's pictures have a folder named after it.
constexpr std::string_view FOLDER = "live-events";

Platform::Path DataFolder() {
    return Platform::Folders::Current().Data;
}

} // namespace

std::string LiveEventImageDownloader::EventTitleForSave(std::string_view title) {
    std::string name(title);
    std::ranges::replace(name, ' ', '_');
    return Platform::PlainFileName(name, MAX_FOLDER_NAME);
}

Platform::Path LiveEventImageDownloader::EventFolder() {
    const std::string title = PersistentData::LiveEventConfigs()->EventTitleInEnglish();
    // In a folder of their own: a title, which comes from outside, could otherwise name one of the game's files. Two
    // titles can read alike once made plain, so the title's digest tells their events apart.
    return DataFolder() / FOLDER /
           fmt::format("{0}-{1}", EventTitleForSave(title), Platform::Digest(title).substr(0, 8));
}

Platform::Path LiveEventImageDownloader::LocalPath(std::string_view kind) const {
    return EventFolder() / (std::string(kind) + std::string(EXTENSION));
}

bool LiveEventImageDownloader::AreFoldersOwn() {
    Platform::Files& files = Platform::Files::Current();
    try {
        return files.Look(DataFolder() / FOLDER) == Platform::Found::Folder &&
               files.Look(EventFolder()) == Platform::Found::Folder;
    } catch (const Platform::FileError&) {
        return false;
    }
}

bool LiveEventImageDownloader::IsExists() const {
    // Pictures seen through a link are not the game's: they are fetched again, and the link set aside as they are put.
    Platform::Files& files = Platform::Files::Current();
    return AreFoldersOwn() && files.Exists(BackgroundImageLocalPath()) && files.Exists(BottomIconLocalPath()) &&
           files.Exists(TopIconLocalPath());
}

void LiveEventImageDownloader::TryCacheImages(Action onComplete) {
    onCacheComplete = std::move(onComplete);
    if (!IsExists()) {
        StartRoutine(DownloadImages());
    } else if (onCacheComplete) {
        onCacheComplete();
    }
}

std::optional<std::string> LiveEventImageDownloader::ReadImage(const Platform::Path& path) {
    std::optional<std::string> bytes;
    if (!AreFoldersOwn()) {
        TryCacheImages();
        return bytes;
    }
    try {
        bytes = Platform::Files::Current().Read(path);
    } catch (const Platform::FileError& error) {
        SetAside(path, error.what());
        return std::nullopt;
    }
    if (!bytes) {
        TryCacheImages();
    }
    return bytes;
}

void LiveEventImageDownloader::SetAside(const Platform::Path& path, std::string_view reason) {
    // Once it is out of the way, the picture is downloaded again.
    if (Platform::SetAsideUnreadable(TAG, path, reason)) {
        TryCacheImages();
    }
}

Sprite LiveEventImageDownloader::ToSprite(std::optional<Bitmap> picture, const Platform::Path& path) {
    if (!picture) {
        SetAside(path, "not a picture");
        return {};
    }
    return Sprite::FromBitmap(std::move(*picture));
}

Sprite LiveEventImageDownloader::LoadImage(const Platform::Path& path) {
    const std::optional<std::string> bytes = ReadImage(path);
    return bytes ? ToSprite(DecodeImage(*bytes), path) : Sprite();
}

Routine LiveEventImageDownloader::LoadImageAsync(Platform::Path path, Sprite& picture) {
    std::optional<std::string> bytes = ReadImage(path);
    if (!bytes) {
        co_return;
    }
    std::future<std::optional<Bitmap>> decoded =
        Background::Run([bytes = std::move(*bytes)] { return DecodeImage(bytes); });
    co_await Background::Done(decoded);
    // Sprites are made on the main thread, to which the drawing and its pictures belong.
    picture = ToSprite(decoded.get(), path);
}

Routine LiveEventImageDownloader::DownloadImages() {
    const LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
    // Each in turn, so that a slow server is not asked for three at once.
    co_await DownloadImage(config.BackgroundImageDownloadURL, BackgroundImageLocalPath());
    co_await DownloadImage(config.TopIconDownloadURL, TopIconLocalPath());
    co_await DownloadImage(config.BottomIconDownloadURL, BottomIconLocalPath());
    if (onCacheComplete) {
        onCacheComplete();
    }
}

Routine LiveEventImageDownloader::DownloadImage(std::string url, Platform::Path path) {
    const Platform::HttpRequest request{.Url = std::move(url), .Timeout = TIMEOUT, .MaxBytes = MAX_BYTES};
    Platform::HttpResponse response;
    co_await Platform::Http::Download(request, response);
    if (!response.Ok()) {
        Log::Error("Image download failed. Error: {0}", response.Error);
        co_return;
    }
    // A large picture takes longer to decode and encode than several frames.
    std::future<std::string> png = Background::Run([body = std::move(response.Body)] { return AsPng(body); });
    co_await Background::Done(png);
    Store(png.get(), path);
}

std::string LiveEventImageDownloader::AsPng(std::string_view body) {
    // Whatever the server sent is decoded and written again as PNG, so a file that is there is a picture.
    const std::optional<Bitmap> picture = Bitmap::Decode(body, MAX_PIXELS);
    return picture ? picture->EncodePng() : std::string();
}

void LiveEventImageDownloader::Store(std::string_view png, const Platform::Path& path) {
    if (png.empty()) {
        Log::Error("Image download failed. Error: {0}", "The answer is not a picture that can be read");
        return;
    }
    if (png.size() > Platform::Files::MAX_READ_BYTES) {
        Log::Error("Image download failed. Error: {0}", "The picture is too large to be read back");
        return;
    }
    // The folders are named by the game and after the event: one that is a link would take the pictures anywhere.
    Platform::Files::Current().Put({.File = path, .Bytes = std::string(png), .OwnFolders = 2},
                                   [path](const std::string& error) {
                                       if (error.empty()) {
                                           Log::Info("Image downloaded and saved at: {0}", path.string());
                                       } else {
                                           Log::Error("Image download failed. Error: {0}", error);
                                       }
                                   });
}
