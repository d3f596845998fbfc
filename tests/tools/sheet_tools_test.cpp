/*
 * Tests the sheet tools against a loopback server and the helpers beside them against temporary
 * folders. The downloader reports through a callback and keeps its last good text in the
 * preferences, to fall back on when no connection can be made. The web application's fetch runs as
 * a routine that writes into a string of the caller. The rest covers making and deleting folders,
 * writing a class of keys and numbering the days of the week.
 */
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage_test.h"
#include "tools/sheets/downloader.h"
#include "tools/sheets/fetch_google_sheet_json.h"
#include "tools/utils/date_time_util.h"
#include "tools/utils/file_system.h"
#include "tools/utils/keys_class_creator.h"

namespace fs = std::filesystem;
using namespace Orvane::GoogleSheet;
using namespace PorthavenFramework::Core::Utils;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SheetDownloader : public StageTest {
protected:
    // Requests go through the real HTTP client to the loopback server. Server is a member, so it
    // is already built when this body asks for its address.
    SheetDownloader() {
        Platform::Http::Install<Platform::CurlHttp>();
        Serve(Server);
    }

    /// Sends the export downloads to this server.
    void Serve(const LoopbackServer& server) {
        Platform::Settings::Install(Platform::TextTable{{std::string(EXPORT_SETTING), server.Url("")}});
    }

    /// What the callback was given, and how often it was called.
    std::pair<std::optional<std::string>, int> Download(std::string document, std::string format = "csv") {
        // The callback shares ownership of the result, so it has somewhere to write even if it is
        // called after this function has returned.
        const auto result = std::make_shared<std::pair<std::optional<std::string>, int>>();
        auto& downloader = Scenes::Active().Child("CSV Downloader").Add<Downloader>();
        downloader.Begin(std::move(document), std::move(format), [result](const std::optional<std::string>& data) {
            result->first = data;
            ++result->second;
        });
        EXPECT_TRUE(WaitForNetwork(*this, [&] { return result->second > 0; }));
        // Waits on after the first call, so that a second one would show in the count.
        Wait(1);
        return *result;
    }

    std::string Kept() const { return Platform::Preferences::Current().GetString(Downloader::LAST_DATA_KEY); }

    LoopbackServer Server;
};

TEST_F(SheetDownloader, GivesTheExportAndKeepsIt) {
    Server.Serve("/spreadsheets/d/A/export", "a,b\n1,2\n");
    EXPECT_EQ(Download("A"), std::pair(std::optional<std::string>("a,b\n1,2\n"), 1));
    // The line break is kept as a backslash and an n: the preference holds an encoded record, not
    // the bare text. The record has to tell the document and format as well, for the fallback to
    // compare.
    EXPECT_THAT(Kept(), HasSubstr("a,b\\n1,2"));
    EXPECT_EQ(Server.Requests("/spreadsheets/d/A/export"), 1);
    EXPECT_TRUE(Logged.Has("Starting Download..."));
}

TEST_F(SheetDownloader, AnHttpErrorGivesNoneAndKeepsTheSavedText) {
    Server.Serve("/spreadsheets/d/A/export", "a");
    // A good download comes first, so that there is a kept text for the error to leave alone.
    Download("A");
    const std::string kept = Kept();
    Server.Serve("/spreadsheets/d/A/export", "gone", 410);
    // The server did answer, so the kept text is not given in its place, as it is after a failed
    // connection.
    EXPECT_EQ(Download("A"), std::pair(std::optional<std::string>(), 1));
    EXPECT_EQ(Kept(), kept);
    EXPECT_THAT(Logged.Errors(), ElementsAre("...Download Error: HTTP 410"));
    Logged.Clear();
}

TEST_F(SheetDownloader, AFailedConnectionFallsBackOnlyToTheSameDocumentAndFormat) {
    Server.Serve("/spreadsheets/d/A/export", "from A");
    Download("A");
    // The temporary server is gone at the end of this statement. Its address stays in the settings
    // with nobody listening, so the next downloads fail to connect instead of getting an HTTP
    // error.
    Serve(LoopbackServer());
    // The kept text came from document A as csv. The same request gets it back; another document
    // or another format gets none.
    EXPECT_EQ(Download("A").first, "from A");
    EXPECT_EQ(Download("B").first, std::nullopt);
    EXPECT_EQ(Download("A", "tsv").first, std::nullopt);
    // Text kept by a version that did not say where it came from.
    Platform::Preferences::Current().Set(Downloader::LAST_DATA_KEY, "a,b\n");
    EXPECT_EQ(Download("A").first, std::nullopt);
    EXPECT_THAT(Logged.Errors(), testing::Each(HasSubstr("...Download Error: ")));
    Logged.Clear();
}

TEST_F(SheetDownloader, IsBoundedInBytes) {
    // One byte over the limit is the smallest download that must be refused, and nothing of it may
    // be kept.
    Server.Serve("/spreadsheets/d/A/export", std::string(Downloader::MAX_BYTES + 1, 'x'));
    EXPECT_EQ(Download("A").first, std::nullopt);
    EXPECT_EQ(Kept(), "");
    Logged.Clear();
}

TEST(SheetAddresses, NameTheDocumentAndFormatAndTakeHttpsForAHost) {
    const Stage stage;
    // The first value has no scheme and gets https, and its closing slash is not doubled in the
    // address. The second keeps the http it names.
    Platform::Settings::Install(
        Platform::TextTable{{"sheets_export", "sheets.example.org/"}, {"sheets_web_app", "http://127.0.0.1:8080"}});
    EXPECT_EQ(Downloader::ExportAddress("Ab-3_x", "csv"),
              "https://sheets.example.org/spreadsheets/d/Ab-3_x/export?format=csv");
    // The sheet's name is percent-encoded; a bare & would end the value and begin another
    // parameter.
    EXPECT_EQ(FetchGoogleSheetJson::Address("D1", "Prod & Test"),
              "http://127.0.0.1:8080/macros/s/D1/exec?sheetName=Prod%20%26%20Test");
}

TEST_F(SheetDownloader, TheWebApplicationGivesJsonOrEmptyText) {
    Platform::Settings::Install(Platform::TextTable{{std::string(WEB_APP_SETTING), Server.Url("")}});
    Server.Serve("/macros/s/D1/exec", R"({"en": {"TITLE": "Hello"}})");
    Server.Serve("/macros/s/D2/exec", "no", 500);
    // Each row holds the deployment, the sheet, the text expected and the error expected in the
    // log, or null for none. A 500 from the server gives empty text without an error of the fetch,
    // while a missing argument logs one.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"D1", "Prod", R"({"en": {"TITLE": "Hello"}})", nullptr},
        {"D2", "Prod", "", nullptr},
        {"", "Prod", "", "[FetchGoogleSheetJson] : deployment id is empty string"},
        {"D1", "", "", "[FetchGoogleSheetJson] : sheetName is empty string"},
    };
    for (const auto& [deployment, sheet, json, error] : cases) {
        // Starts with a text that no case expects, so a fetch that left it alone would fail.
        // DownloadData writes through a reference, so the string must outlive the routine.
        const auto text = std::make_shared<std::string>("before");
        const RoutineHandle fetch =
            Routines::Start(FetchGoogleSheetJson::DownloadData(deployment, sheet, *text), Run::Token());
        EXPECT_TRUE(WaitForNetwork(*this, [&] { return !fetch.IsRunning(); }));
        EXPECT_EQ(*text, json) << deployment << ", " << sheet;
        // Where no error is expected, the bare tag is looked for and must be absent.
        EXPECT_EQ(Logged.Has(error ? error : "[FetchGoogleSheetJson]"), error != nullptr)
            << deployment << ", " << sheet;
        Logged.Clear();
    }
}

class FileSystemTest : public testing::Test {
protected:
    // Replace also makes the folders on the way, which the nested paths below rely on.
    void Write(const fs::path& file, std::string_view text) const {
        Platform::DiskFiles().Replace(Folder.Path / file, text);
    }

    TempFolder Folder;
};

TEST_F(FileSystemTest, CheckAndCreateMakesWhatIsMissingAndLeavesWhatIsThere) {
    EXPECT_FALSE(FileSystem::IsDirectoryExists(Folder.Path, "a/b"));
    const FileSystem::CheckAndCreateResponse made = FileSystem::CheckAndCreateDirectory(Folder.Path, "a/b");
    EXPECT_TRUE(made.IsCreated);
    EXPECT_EQ(made.Path, Folder.Path / "a/b");
    EXPECT_TRUE(FileSystem::IsDirectoryExists(Folder.Path, "a/b"));
    EXPECT_FALSE(FileSystem::CheckAndCreateDirectory(Folder.Path, "a/b").IsCreated);

    const FileSystem::CheckAndCreateResponse file = FileSystem::CheckAndCreateFile(Folder.Path, "new.txt");
    EXPECT_TRUE(file.IsCreated);
    EXPECT_EQ(file.Path, Folder.Path / "new.txt");
    EXPECT_TRUE(FileSystem::IsFileExists(Folder.Path, "new.txt"));
    EXPECT_EQ(fs::file_size(file.Path), 0);
    Write("old.txt", "kept");
    EXPECT_FALSE(FileSystem::CheckAndCreateFile(Folder.Path, "old.txt").IsCreated);
    EXPECT_EQ(Platform::DiskFiles().Read(Folder.Path / "old.txt"), "kept");
    // The name exists, but as the folder made above, and a folder does not count as a file.
    EXPECT_FALSE(FileSystem::IsFileExists(Folder.Path, "a"));
}

TEST_F(FileSystemTest, DeleteDirectoryEmptiesThroughReadOnlyFilesButNeverThroughALink) {
    Write("outside/precious.txt", "mine");
    Write("doomed/file.txt", "x");
    Write("doomed/inner/deeper/file.txt", "x");
    Write("doomed.meta", "x");
    // The file that may just be read tests the deletion itself; the two links lead to what must
    // survive it.
    fs::permissions(Folder.Path / "doomed/inner/deeper/file.txt", fs::perms::owner_read);
    fs::create_directory_symlink(Folder.Path / "outside", Folder.Path / "doomed/link");
    fs::create_symlink(Folder.Path / "outside/precious.txt", Folder.Path / "doomed/file_link");

    // With false the folder stays, empty, but the .meta file beside it goes. The links are removed
    // as links, so the text they lead to is still there.
    FileSystem::DeleteDirectory(Folder.Path / "doomed", false);
    EXPECT_TRUE(fs::is_empty(Folder.Path / "doomed"));
    EXPECT_FALSE(fs::exists(Folder.Path / "doomed.meta"));
    EXPECT_EQ(Platform::DiskFiles().Read(Folder.Path / "outside/precious.txt"), "mine");

    FileSystem::DeleteDirectory(Folder.Path / "doomed", true);
    EXPECT_FALSE(fs::exists(Folder.Path / "doomed"));
    // The folder is gone by now, and deleting a missing one is an error, not a silent success.
    EXPECT_THROW(FileSystem::DeleteDirectory(Folder.Path / "doomed", true), fs::filesystem_error);
}

TEST(KeysClass, HoldsEachKeyAsItIsUnderItsUpperCaseName) {
    TempFolder folder;
    // The dots of the namespace become "::", and the class name gives the file's name: ParlioKeys
    // is written to parlio_keys.h.
    std::future<void> written =
        KeysClassCreator::CreateKeysClass(folder.Path, "Orvane.Parlio", "ParlioKeys", {"Title", "RATE_NO"});
    // Waits for the writing to end and rethrows its error; the file may not be read before this.
    written.get();
    const std::string source = Platform::DiskFiles().Read(folder.Path / "parlio_keys.h").value_or("");
    EXPECT_THAT(source, HasSubstr("namespace Orvane::Parlio {\n\nclass ParlioKeys {\npublic:\n"
                                  "    static constexpr std::string_view TITLE = \"Title\";\n"
                                  "    static constexpr std::string_view RATE_NO = \"RATE_NO\";\n"));
    // The list holds the upper-case names, while each constant holds its key as given: "Title" is
    // listed as "TITLE".
    EXPECT_THAT(source, HasSubstr("allKeys[] = {\n        \"TITLE\",\n        \"RATE_NO\",\n    };"));
    EXPECT_THAT(source, HasSubstr("std::span<const std::string_view> AllKeys{allKeys};"));
    std::future<void> refused = KeysClassCreator::CreateKeysClass(folder.Path, "A", "B", {"two words"});
    // The refusal travels through the future and is thrown by get, not by the call that made it.
    EXPECT_THROW(refused.get(), std::invalid_argument);
    EXPECT_FALSE(fs::exists(folder.Path / "b.h"));

    // A file stands where the folder is expected, so the writing itself fails, though the key is a
    // good one.
    Platform::DiskFiles().Write(folder.Path / "taken", "a file where the folder should be");
    std::future<void> failed = KeysClassCreator::CreateKeysClass(folder.Path / "taken", "A", "B", {"KEY"});
    EXPECT_THROW(failed.get(), Platform::FileError);
}

TEST(DayIndex, CountsFromSundayAndGivesNoneOutsideTheWeekZero) {
    using namespace std::chrono;
    // The standard takes weekday(7) as Sunday, so it gives 0 by right. weekday(9) is no day at all
    // and gives 0 too, which a caller cannot tell from Sunday.
    const std::pair<weekday, int> days[] = {{Sunday, 0},   {Monday, 1},     {Wednesday, 3},
                                            {Saturday, 6}, {weekday(7), 0}, {weekday(9), 0}};
    for (const auto& [day, index] : days) {
        EXPECT_EQ(DateTimeUtil::GetDayIndexFromDayOfWeek(day), index) << day.c_encoding();
    }
}

} // namespace
