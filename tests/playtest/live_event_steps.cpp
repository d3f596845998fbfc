/*
 * Puts the example event on a loopback server and brings a player to the point where one more
 * whisper completes the message. Serve rewrites the example's picture addresses to that server
 * before it hands out the configuration, so a run needs nothing at the address the example names.
 * StartOneExcerptShort then takes two runs on one data folder, the first to download the pictures
 * and the second to show the popup. CatchWhisper works on whatever game is running.
 */
#include "tests/playtest/live_event_steps.h"

#include "flow/save/player_save.h"
#include "platform/storage/files.h"
#include "tests/playtest/steps.h"
#include "tests/support/loopback_server.h"
#include "tests/support/source_root.h"

namespace {

/// Where the example's configuration expects its own server.
constexpr std::string_view EXAMPLE_SERVER = "http://127.0.0.1:8765/";
/// The longest wait for a whisper, and then for the flight to the box and its first second there.
constexpr double WHISPER_PATIENCE = 14;
constexpr double FLIGHT_TIME = 2;

} // namespace

namespace ExampleEvent {

std::filesystem::path Folder() {
    return SourceRoot() / "examples" / "live-event";
}

std::string Read(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Platform::DiskFiles().Read(file);
    if (!bytes) {
        throw std::runtime_error("there is no file " + file.string());
    }
    return std::move(*bytes);
}

std::string Serve(Playtest& test, LoopbackServer& server, std::string_view moreMembers) {
    std::string configuration = Read(Folder() / "remote-config.json");
    // The members land just behind the opening brace: `{"a": 1}` with `"b": 2,` becomes `{"b":
    // 2,"a": 1}`, hence the comma after each.
    configuration.insert(configuration.find('{') + 1, moreMembers);
    for (const char* kind : PICTURES) {
        const std::string file = fmt::format("{0}.png", kind);
        server.Serve("/example/" + file, Read(Folder() / file));
        const std::string address = fmt::format("{0}{1}", EXAMPLE_SERVER, file);
        const std::size_t at = configuration.find(address);
        // Has to come before the replacement, which would throw an error about a position instead
        // of naming the missing address.
        test.Expect(at != std::string::npos, "the example to name its pictures at " + address);
        configuration.replace(at, address.size(), server.Url("/example/" + file));
    }
    return server.Serve("/example/remote-config.json", std::move(configuration));
}

void StartOneExcerptShort(Playtest& test, LoopbackServer& server) {
    Platform::DesktopOptions& desktop = test.Options.Game.Desktop;
    desktop.CloudFolder.clear();
    desktop.RemoteConfig = Serve(test, server);
    test.Start([] {
        StoreFirstStoryWon(3, false, [](Orvane::Save::CloudSaveData& save) {
            auto& record = save.LiveEventSaveData;
            record.Title = TITLE;
            record.EventStartDateTime = "2026-12-01 00:00:00";
            // With EXCERPTS at 10 this stores 0 to 8, so nine are collected and one is still to
            // come.
            for (int excerpt = 0; excerpt + 1 < EXCERPTS; ++excerpt) {
                record.ExcerptsCollected.push_back(excerpt);
            }
        });
    });
    PassConsent(test);
    const auto downloaded = [&] {
        return test->Logged.Count("Image downloaded and saved at: ") == std::ssize(PICTURES);
    };
    test.Expect(WaitForNetwork(test.Game(), downloaded), "the event's pictures");

    // No save is prepared this time: the one from the first run, and the pictures it downloaded,
    // are still in the data folder.
    test.Start();
    test.WaitFor("the begin popup", [] { return Playtest::FindPressable("Play Now"); });
}

} // namespace ExampleEvent

bool CatchWhisper(Playtest& test) {
    if (!test->WaitUntil([] { return Playtest::FindPressable("Whisper/Touch"); }, WHISPER_PATIENCE)) {
        return false;
    }
    // Looked up afresh and tapped at once. TapOn would wait for it to come to rest, and a whisper
    // drifts.
    test->Tap(EventSystem::ScreenRect(*Playtest::FindPressable("Whisper/Touch")).Centre());
    test.WaitFor("the excerpt box", [] { return Playtest::FindPressable("Excerpt Box"); });
    test->Wait(FLIGHT_TIME);
    const auto& found = PlayerSave::Instance()->LiveEventSaveData().ExcerptsCollected;
    test.Shot(fmt::format("excerpt-{0}", found.size()));
    test.Tally("whispers caught");
    return true;
}
