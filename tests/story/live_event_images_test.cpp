/*
 * Runs the downloader of an event's three pictures against a loopback HTTP server and real folders
 * on the disk. The fixture names an event and points the configuration at served pictures; tests
 * then change the title, the addresses or the files, start a run and look at what was stored.
 * Written lists the whole test folder and Logged holds the messages, so both stray files and
 * unreported failures show. Runs finish over later frames, so tests wait for them.
 */
#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "story/live_events/live_event_image_downloader.h"
#include "tests/support/failing_files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage_test.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";

std::string Png(Int2 size) {
    return Bitmap::Blank(size).EncodePng();
}

// The checksum that PNG puts after each chunk: CRC-32, one bit at a time, starting from all ones
// and inverted at the end.
std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast keeps a byte of 0x80 or above from being sign-extended, which would flip the
        // upper 24 bits where char is signed.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        }
    }
    return ~crc;
}

/// A well-formed PNG whose header claims 65536 x 65536 pixels, over a single pixel's data.
std::string HugePng() {
    // Eight bytes of signature and four of chunk length come first, so the chunk type begins at
    // 12; with 4 bytes of type and 13 of data, the checksum stands at 29.
    constexpr std::size_t HEADER = 12;
    constexpr std::size_t HEADER_END = HEADER + 4 + 13;
    std::string png = Png({1, 1});
    // Width is at byte 16 and height at byte 20, both big-endian, so 00 01 00 00 reads as 65536.
    // The length is given because the literal begins with a zero byte.
    png.replace(HEADER + 4, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    // Recomputed over the type and the changed data, 17 bytes, so that a reader gets past the
    // checksum to the size.
    const std::uint32_t crc = Crc(std::string_view(png).substr(HEADER, HEADER_END - HEADER));
    for (int i = 0; i < 4; ++i) {
        png[HEADER_END + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return png;
}

/// Waits for a picture as the begin popup does, and says when it has it.
class PictureWaiter : public Component {
public:
    // The path is taken by value, since the routine lives on after the call that made it. landed
    // has to outlive the routine.
    Routine Wait(Platform::Path path, bool& landed) {
        co_await LiveEventImageDownloader::Instance()->LoadImageAsync(std::move(path), Picture);
        landed = true;
    }

    Sprite Picture;
};

class LiveEventImagesTest : public StageTest {
protected:
    // The pictures differ in size, 30 x 20, 8 x 4 and 4 x 8, so a mix-up shows, and the background
    // is a JPEG so that its conversion is tested.
    LiveEventImagesTest() {
        Platform::Http::Install<Platform::CurlHttp>();
        Platform::Files::Install<Platform::DiskFiles>();
        Platform::Folders::Current().Data = Data;
        fs::create_directories(Data);
        Downloader = &Build([](Object& root) -> auto& { return root.Add<LiveEventImageDownloader>(); });
        Name("Harvest Moon Fair");
        Point(Server.Serve("/background.jpg", Bitmap::Blank({30, 20}).EncodeJpeg()),
              Server.Serve("/top.png", Png({8, 4})), Server.Serve("/bottom.png", Png({4, 8})));
    }

    static void Name(std::string title) {
        PersistentData::LiveEventConfigs()->LocalizedEventTitles = {{"en", std::move(title)}};
    }
    static void Point(std::string background, std::string top, std::string bottom) {
        LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
        config.BackgroundImageDownloadURL = std::move(background);
        config.TopIconDownloadURL = std::move(top);
        config.BottomIconDownloadURL = std::move(bottom);
    }

    // The action runs at the end of a run even when a download failed, so tests of failures can
    // use this too. ASSERT_TRUE leaves just this helper, and the test itself goes on.
    void CacheAndWait() {
        bool done = false;
        Downloader->TryCacheImages([&done] { done = true; });
        ASSERT_TRUE(WaitForNetwork(*this, [&done] { return done; }));
    }

    /// Every file under the test's folder, relative to it.
    std::vector<std::string> Written() const {
        std::vector<std::string> files;
        // The iterator does not enter linked folders, so a file written through a link is listed
        // under its real place.
        for (const auto& entry : fs::recursive_directory_iterator(Scratch.Path)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().lexically_relative(Scratch.Path).string());
            }
        }
        return files;
    }

    /// Where the pictures of the event of the fixture go, below the test's folder.
    static inline const std::string EVENT_FOLDER =
        "Harvest_Moon_Fair-" + Platform::Digest("Harvest Moon Fair").substr(0, 8);
    static inline const std::string IN_FOLDER = "data/live-events/" + EVENT_FOLDER + "/";

    // Has to stay before Data, which is initialized from its path: members are initialized in the
    // order of declaration.
    TempFolder Scratch;
    const fs::path Data = Scratch.Path / "data";
    LoopbackServer Server;
    LiveEventImageDownloader* Downloader = nullptr;
};

TEST_F(LiveEventImagesTest, StoresTheThreePicturesAsPngInTheEventsFolder) {
    EXPECT_FALSE(Downloader->IsExists());
    CacheAndWait();

    EXPECT_THAT(Written(),
                UnorderedElementsAre(IN_FOLDER + "background.png", IN_FOLDER + "top.png", IN_FOLDER + "bottom.png"));
    EXPECT_EQ(Downloader->BackgroundImageLocalPath(), Data / "live-events" / EVENT_FOLDER / "background.png");
    const std::optional<std::string> stored = Platform::Files::Current().Read(Downloader->BackgroundImageLocalPath());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->starts_with(PNG_SIGNATURE)) << "the JPEG is converted";
    EXPECT_TRUE(Downloader->IsExists());
    EXPECT_EQ(Downloader->BackgroundImageTexture().Size(), Vec2(30, 20));
    EXPECT_EQ(Downloader->TopIconTexture().Size(), Vec2(8, 4));
    EXPECT_EQ(Downloader->BottomIconTexture().Size(), Vec2(4, 8));
    EXPECT_EQ(Logged.Count("Image downloaded and saved at: " + Data.string()), 3);

    // With all three there, the action runs at once and nothing is asked again.
    bool done = false;
    Downloader->TryCacheImages([&done] { done = true; });
    EXPECT_TRUE(done);
    // Ten frames give a stray request time to show up in the count.
    Step(10);
    EXPECT_EQ(Server.Requests("/background.jpg"), 1);
}

TEST_F(LiveEventImagesTest, APictureDecodedAsideReachesOnlyAWaiterThatIsStillThere) {
    const Platform::Path path = Downloader->BackgroundImageLocalPath();
    Platform::Files::Current().Replace(path, Png({30, 20}));
    const auto waiter = [this] { return &Build([](Object& root) -> auto& { return root.Add<PictureWaiter>(); }); };
    PictureWaiter* gone = waiter();
    PictureWaiter* kept = waiter();
    bool goneLanded = false;
    bool keptLanded = false;
    gone->StartRoutine(gone->Wait(path, goneLanded));
    kept->StartRoutine(kept->Wait(path, keptLanded));
    EXPECT_FALSE(keptLanded) << "the frame does not wait for the picture";
    // The Picture that the load would fill goes with its owner. The frames stepped at the end
    // leave room for a late result to show.
    gone->Owner().DestroyNow();

    ASSERT_TRUE(WaitForThreads([&] { return keptLanded; }));
    EXPECT_EQ(kept->Picture.Size(), Vec2(30, 20));
    Step(5);
    EXPECT_FALSE(goneLanded);
}

// One missing picture makes the run fetch the two present ones as well, and the 1 x 1 pictures are
// overwritten.
TEST_F(LiveEventImagesTest, TwoOfThreePresentDownloadsAllThreeAgain) {
    Platform::Files& files = Platform::Files::Current();
    files.Replace(Downloader->BackgroundImageLocalPath(), Png({1, 1}));
    files.Replace(Downloader->BottomIconLocalPath(), Png({1, 1}));
    EXPECT_FALSE(Downloader->IsExists());

    CacheAndWait();
    for (const char* path : {"/background.jpg", "/top.png", "/bottom.png"}) {
        EXPECT_EQ(Server.Requests(path), 1) << path;
    }
    EXPECT_EQ(Downloader->BottomIconTexture().Size(), Vec2(4, 8)) << "an older file is replaced";
}

TEST_F(LiveEventImagesTest, AMissingTextureStartsADownloadAndAFailedOneDoesNotStopTheRun) {
    Point(Server.Serve("/missing", "", 404), Server.Url("/top.png"), Server.Url("/bottom.png"));
    EXPECT_FALSE(Downloader->TopIconTexture());
    // Waits for the bottom picture, because the background never arrives and IsExists would stay
    // false. The test counts on the top one being stored by then.
    ASSERT_TRUE(
        WaitForNetwork(*this, [&] { return Platform::Files::Current().Exists(Downloader->BottomIconLocalPath()); }));

    EXPECT_EQ(Downloader->TopIconTexture().Size(), Vec2(8, 4));
    EXPECT_FALSE(Downloader->IsExists());
    EXPECT_THAT(Logged.Errors(), testing::Contains("Image download failed. Error: HTTP 404"));
}

TEST_F(LiveEventImagesTest, AStoredPictureThatCannotBeReadIsSetAsideAndFetchedAgain) {
    const Platform::Path path = Downloader->TopIconLocalPath();
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short",
         [&] {
             Platform::Files::Current().Replace(path, Png({8, 4}).substr(0, 40));
         }},
        {"a folder", [&] { fs::create_directories(path / "inside"); }},
        {"a link", [&] { fs::create_symlink(Scratch.Path / "elsewhere.png", path); }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        // Starting without a data folder lets each round set its file aside under number 1 again.
        fs::remove_all(Data);
        CacheAndWait();
        // Frees the name first: neither a folder nor a link can be created where a file stands.
        fs::remove(path);
        make();
        EXPECT_FALSE(Downloader->TopIconTexture());
        EXPECT_EQ(Logged.Count("as top.png.damaged-1"), 1);
        ASSERT_TRUE(WaitForNetwork(*this, [&] { return Downloader->IsExists(); }));
        EXPECT_EQ(Downloader->TopIconTexture().Size(), Vec2(8, 4));
        // symlink_status looks at the link itself; elsewhere.png does not exist, so following the
        // link would find nothing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".damaged-1")));
        Logged.Clear();
    }
}

TEST_F(LiveEventImagesTest, TheFolderIsNamedAfterTheTitleAndStaysInsideTheDataFolder) {
    // The last character takes two bytes in UTF-8, so the title is one byte over the limit. It is
    // dropped whole instead of being cut in half.
    const std::string longTitle = std::string(LiveEventImageDownloader::MAX_FOLDER_NAME - 1, 'a') + "é";
    // Separators, spaces and control characters become underscores, and so do leading dots, while
    // dots further in stay: ../../x turns into ___.._x. The control character C2 85 takes two
    // bytes and gives one underscore; its literal is split because the c after it would be read as
    // another hex digit.
    const std::pair<std::string, std::string> cases[] = {
        {"Harvest Moon Fair", "Harvest_Moon_Fair"},
        {"Fête d'été", "Fête_d'été"},
        {"../../x", "___.._x"},
        {"/etc/passwd", "_etc_passwd"},
        {"a\\..\\b", "a_.._b"},
        {"..", "__"},
        {".hidden", "_hidden"},
        {"tab\there\nand\x7F", "tab_here_and_"},
        {"wide\xC2\x85"
         "control",
         "wide_control"},
        {"", "_"},
        {longTitle, std::string(LiveEventImageDownloader::MAX_FOLDER_NAME - 1, 'a')},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(LiveEventImageDownloader::EventTitleForSave(title), name) << title;
        Name(title);
        EXPECT_EQ(Downloader->TopIconLocalPath().parent_path().parent_path(), Data / "live-events") << title;
    }
    Logged.Clear(); // the empty title's missing translation
}

TEST_F(LiveEventImagesTest, AHostileEventLeavesNothingOutsideItsFolderAndTheGameRunning) {
    const std::string png = Png({64, 64});
    const std::pair<std::string, const char*> cases[] = {
        {"file:///etc/hostname", "Not an http"},
        {Server.Redirect("/to-file", "file:///etc/hostname"), "protocol"},
        {Server.Endless("/endless"), "larger than"},
        {Server.Serve("/huge.png", HugePng()), "not a picture"},
        {Server.Serve("/broken.png", "this is no picture"), "not a picture"},
        {Server.Serve("/cut.png", png.substr(0, png.size() / 2)), "not a picture"},
    };
    Name("../../x");
    const std::string name = "___.._x-" + Platform::Digest("../../x").substr(0, 8);
    const fs::path folder = Data / "live-events" / name;
    // The background is the one bad address in each case, so the other two pictures must still be
    // stored.
    for (const auto& [address, error] : cases) {
        Point(address, Server.Url("/top.png"), Server.Url("/bottom.png"));
        CacheAndWait();
        EXPECT_THAT(Logged.Errors(), testing::Contains(HasSubstr(error))) << address;
        EXPECT_THAT(Written(), UnorderedElementsAre("data/live-events/" + name + "/top.png",
                                                    "data/live-events/" + name + "/bottom.png"))
            << address;
        Logged.Clear();
        // Otherwise the two pictures left by one case could satisfy the check of the next.
        fs::remove_all(folder);
    }
    // The game goes on, and the run after them stores all three.
    Point(Server.Url("/background.jpg"), Server.Url("/top.png"), Server.Url("/bottom.png"));
    CacheAndWait();
    EXPECT_TRUE(Downloader->IsExists());
    EXPECT_TRUE(Downloader->BackgroundImageTexture());
}

TEST_F(LiveEventImagesTest, AnEventsFolderThatIsALinkIsSetAsideAndNotWrittenThrough) {
    for (const std::string& linked : {std::string("live-events"), "live-events/" + EVENT_FOLDER}) {
        SCOPED_TRACE(linked);
        fs::remove_all(Data);
        fs::create_directories(Data / "live-events");
        const fs::path elsewhere = Scratch.Path / "elsewhere";
        fs::create_directories(elsewhere);
        // Makes room for the link: the first round removes the empty live-events folder made
        // above, the second finds nothing to remove.
        fs::remove(Data / linked);
        fs::create_symlink(elsewhere, Data / linked);
        Logged.Clear();
        CacheAndWait();
        // The link is renamed and a real folder takes its place, so the pictures end up under
        // data.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        EXPECT_THAT(Written(), UnorderedElementsAre(IN_FOLDER + "background.png", IN_FOLDER + "top.png",
                                                    IN_FOLDER + "bottom.png"));
        EXPECT_TRUE(fs::is_symlink(Data / (linked + ".damaged-1")));
        EXPECT_EQ(Logged.Count("is set aside as"), 1);
    }
}

// The title comes from outside: one that names a file of the game's must not take its place.
TEST_F(LiveEventImagesTest, ATitleThatNamesAFileOfTheGamesLeavesItAlone) {
    // Event folders sit under live-events, so a title equal to a name in the data folder does not
    // meet it.
    for (const char* title : {"preferences", "cloud", "live-events", "orvane.log"}) {
        SCOPED_TRACE(title);
        fs::remove_all(Data);
        fs::create_directories(Data / "cloud");
        for (const char* file : {"preferences", "orvane.log"}) {
            Platform::Files::Current().Replace(Data / file, "kept");
        }
        Name(title);
        Logged.Clear();
        CacheAndWait();
        EXPECT_TRUE(Downloader->IsExists());
        // Read gives an optional, so a file that has gone missing fails this comparison too.
        EXPECT_EQ(Platform::Files::Current().Read(Data / "preferences"), "kept");
        EXPECT_EQ(Platform::Files::Current().Read(Data / "orvane.log"), "kept");
        EXPECT_TRUE(fs::is_directory(Data / "cloud") && fs::is_empty(Data / "cloud"));
        EXPECT_FALSE(Logged.Has("set aside"));
    }
}

// Pictures seen through a link are not the game's, and a picture there that cannot be read would be set aside there.
TEST_F(LiveEventImagesTest, PicturesSeenThroughALinkAreFetchedAgainAndTheLinkSetAside) {
    const fs::path elsewhere = Scratch.Path / "elsewhere";
    fs::create_directories(elsewhere);
    for (const char* kind : {"background.png", "top.png", "bottom.png"}) {
        Platform::Files::Current().Replace(elsewhere / kind, "not a picture");
    }
    const fs::path folder = Downloader->BackgroundImageLocalPath().parent_path();
    fs::create_directories(folder.parent_path());
    fs::create_symlink(elsewhere, folder);
    // The three names do exist behind the link, so it is the link that makes this false.
    EXPECT_FALSE(Downloader->IsExists());
    EXPECT_FALSE(Downloader->BackgroundImageTexture());
    CacheAndWait();
    EXPECT_TRUE(Downloader->IsExists());
    EXPECT_TRUE(Downloader->BackgroundImageTexture());
    EXPECT_TRUE(fs::is_symlink(folder.string() + ".damaged-1"));
    // Still three entries: nothing was renamed or added behind the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 3);
    EXPECT_EQ(Platform::Files::Current().Read(elsewhere / "background.png"), "not a picture");
}

TEST_F(LiveEventImagesTest, TitlesThatReadAlikeOnceMadePlainKeepTheirOwnPictures) {
    std::set<fs::path> folders;
    // Each of these becomes A_B; the digest, taken from the title as it came, keeps the folders
    // apart.
    for (const char* title : {"A B", "A_B", "A/B"}) {
        Name(title);
        folders.insert(Downloader->BackgroundImageLocalPath().parent_path());
    }
    EXPECT_EQ(folders.size(), 3U);
}

TEST_F(LiveEventImagesTest, AFailedWriteKeepsTheOlderPictureWhole) {
    const std::string older = Png({2, 2});
    Platform::Files::Current().Replace(Downloader->BackgroundImageLocalPath(), older);
    auto& files = Platform::Files::Install<FailingFiles>();
    // Fails the rename that would put the new background in place. The new bytes are written under
    // another name first, so the old picture stays whole, and the listing below shows that no
    // partial file is left.
    files.Fails = [](const FailingFiles::Operation& operation) {
        return operation.What == FailingFiles::Kind::Rename &&
               operation.Subject.string().find("background") != std::string::npos;
    };

    CacheAndWait();
    EXPECT_EQ(files.Failures, 1);
    EXPECT_EQ(files.Read(Downloader->BackgroundImageLocalPath()), older);
    EXPECT_THAT(Written(),
                UnorderedElementsAre(IN_FOLDER + "background.png", IN_FOLDER + "top.png", IN_FOLDER + "bottom.png"));
    EXPECT_THAT(Logged.Errors(), testing::Contains(HasSubstr("Image download failed. Error: The disk failed")));
}

} // namespace
