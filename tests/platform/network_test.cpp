/*
 * Checks downloads over curl and the remote configuration built on them, against a server on the
 * loopback interface. Get and Fetch start a request, run the stage until it is answered, and
 * return the outcome. RemoteConfig takes its values from an address or from a file, and the later
 * tests check that a fetch that fails leaves the earlier values in place.
 */
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage_test.h"

using namespace Platform;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

class NetworkTest : public StageTest {
protected:
    NetworkTest() { Http::Install<CurlHttp>(); }

    HttpResponse Get(const HttpRequest& request) {
        const auto response = std::make_shared<HttpResponse>();
        const RoutineHandle download = Routines::Start(Http::Download(request, *response), Run::Token());
        // Even an address that is refused at once must be answered later, not inside Start. These
        // are EXPECT checks because a fatal ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(download.IsRunning());
        EXPECT_TRUE(WaitForNetwork(*this, [&] { return !download.IsRunning(); }));
        // If the wait gave up, the routine could still write to the response, so it is stopped
        // before the copy is taken.
        download.Stop();
        return *response;
    }

    FetchStatus Fetch() {
        RemoteConfig& remote = RemoteConfig::Current();
        // Shared with the callback, so an answer that comes after the wait gave up still has
        // somewhere to write.
        const auto answered = std::make_shared<bool>(false);
        remote.FetchAndActivate([answered](FetchTask) { *answered = true; });
        EXPECT_TRUE(WaitForNetwork(*this, [&] { return *answered; }));
        return remote.Info().Status;
    }

    LoopbackServer Server;
};

TEST_F(NetworkTest, ADownloadArrivesWholeThroughARedirect) {
    // The s suffix keeps the zero byte, so the body also proves that binary data is not cut short.
    const std::string bytes = std::string(3'000'000, 'x') + "\0\xff"s;
    const HttpResponse response = Get({Server.Redirect("/old", Server.Serve("/new", bytes))});
    EXPECT_EQ(response.Error, "");
    // Compared inside EXPECT_TRUE so that a mismatch does not print three million characters.
    EXPECT_TRUE(response.Body == bytes);
}

TEST_F(NetworkTest, EveryWayToFailGivesAnErrorAndNoBody) {
    // "eleven byte" is 11 bytes against a cap of 10. A file address is refused both directly and
    // as the target of a redirect, with different errors. The server behind "/gone" is a temporary
    // that is destroyed before the loop runs, so nothing listens there any more.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{Server.Serve("/broken", "sorry", 500)}, "HTTP 500"},
        {{.Url = Server.Hang("/hangs"), .Timeout = 0.05}, "Timeout"},
        {{.Url = Server.Serve("/large", "eleven byte"), .MaxBytes = 10}, "larger than"},
        {{Server.Redirect("/loop", "/loop")}, "redirects"},
        {{Server.Redirect("/escape", "file:///etc/passwd")}, "protocol"},
        {{"file:///etc/passwd"}, "Not an http"},
        {{LoopbackServer().Url("/gone")}, "connect"},
    };
    for (const auto& [request, error] : cases) {
        const HttpResponse response = Get(request);
        EXPECT_THAT(response.Error, HasSubstr(error)) << request.Url;
        EXPECT_EQ(response.Body, "") << request.Url;
    }
}

TEST_F(NetworkTest, AServerThatHangsHoldsUpNeitherOtherDownloadsNorTheEnd) {
    Http::Current().Get({.Url = Server.Hang("/hangs"), .Timeout = 3600}, [](const auto&) { ADD_FAILURE(); });
    // Makes sure that the hanging request is really under way before the quick one has to get past
    // it.
    ASSERT_TRUE(WaitForNetwork(*this, [&] { return Server.Requests("/hangs") == 1; }));
    EXPECT_EQ(Get({Server.Serve("/quick", "here")}).Body, "here");
    // Replaces the client while its request still hangs; this must neither wait out the 3600
    // seconds nor call the callback.
    Http::Install<CurlHttp>();
}

TEST_F(NetworkTest, RemoteValuesComeAsTextsOverTheDefaults) {
    Files::Current().Write("remote.json", R"({"text": "a", "object": {"b": [1]}, "number": 2.5, "unset": null})");
    RemoteConfig& remote = RemoteConfig::Install("remote.json");
    remote.Defaults = {{"text", "default"}, {"unset", "default"}};
    ASSERT_EQ(Fetch(), FetchStatus::Success);
    // Objects come back as compact JSON, a null leaves the default standing, and a text that is no
    // number reads as 0.
    EXPECT_EQ(remote.GetText("text"), "a");
    EXPECT_EQ(remote.GetText("object"), R"({"b":[1]})");
    EXPECT_EQ(remote.GetText("unset"), "default");
    EXPECT_EQ(remote.GetDouble("number"), 2.5);
    EXPECT_EQ(remote.GetDouble("text"), 0);
}

TEST_F(NetworkTest, AFileHasTheSameCapAsADownload) {
    const TempFolder folder;
    for (const bool onDisk : {false, true}) {
        if (onDisk) {
            Files::Install<DiskFiles>();
        }
        const Path file = folder.Path / "remote.json";
        Files::Current().Replace(file, R"({"key": "kept"})");
        RemoteConfig& remote = RemoteConfig::Install(file.string());
        // No interval, so the second fetch reads the file again instead of resting on the first.
        remote.Settings.MinimumInterval = {};
        ASSERT_EQ(Fetch(), FetchStatus::Success);
        Files::Current().Replace(file, R"({"key": ")" + std::string(RemoteConfig::MAX_BYTES, 'x') + R"("})");
        EXPECT_EQ(Fetch(), FetchStatus::Failure) << "on disk: " << onDisk;
        EXPECT_EQ(remote.GetText("key"), "kept");
        EXPECT_TRUE(Logged.Has("larger than"));
    }
}

TEST_F(NetworkTest, AFileThatThePlayerNamesMayBeALink) {
    const TempFolder folder;
    Files::Install<DiskFiles>();
    Files::Current().Replace(folder.Path / "tuning.json", R"({"key": "linked"})");
    std::filesystem::create_symlink(folder.Path / "tuning.json", folder.Path / "remote.json");
    std::filesystem::create_symlink(folder.Path / "nowhere.json", folder.Path / "broken.json");
    RemoteConfig& remote = RemoteConfig::Install((folder.Path / "remote.json").string());
    remote.Settings.MinimumInterval = {};
    ASSERT_EQ(Fetch(), FetchStatus::Success);
    EXPECT_EQ(remote.GetText("key"), "linked");
    RemoteConfig::Install((folder.Path / "broken.json").string()).Settings.MinimumInterval = {};
    EXPECT_EQ(Fetch(), FetchStatus::Failure);
}

TEST_F(NetworkTest, ASecondFetchWaitsForTheIntervalAndAFailedOneKeepsTheValues) {
    RemoteConfig& remote = RemoteConfig::Install(Server.Serve("/config", R"({"key": "kept"})"));
    remote.Settings.MinimumInterval = std::chrono::seconds(5);
    EXPECT_EQ(Fetch(), FetchStatus::Success);
    EXPECT_EQ(Fetch(), FetchStatus::Success);
    // The second fetch succeeds from what is already there, without a request.
    EXPECT_EQ(Server.Requests("/config"), 1);

    Wait(6);
    const std::string deep = "{\"key\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // In turn: no JSON at all, an array instead of an object, a text cut short, a number too large
    // for a double, and brackets nested so deep that a recursive parser could run out of stack.
    for (const std::string& body : {""s, "[]"s, "{\"key\": \"cut"s, "{\"key\": 1e999}"s, deep}) {
        Server.Serve("/config", body);
        EXPECT_EQ(Fetch(), FetchStatus::Failure);
        EXPECT_EQ(remote.GetText("key"), "kept");
    }
}

} // namespace
