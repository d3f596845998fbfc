#include "flow/progress/infinite_level_model.h"
#include "flow/save/player_save.h"
#include "platform/device/clipboard.h"
#include "platform/device/deep_links.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "story/live_events/live_event_image_downloader.h"
#include "tests/playtest/live_event_steps.h"
#include "tests/playtest/steps.h"
#include "tests/support/loopback_server.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EXAMPLE_FOLDER = "live-events/A_Letter_on_the_Wind-a032bfa2";
/// Over the bound of 4096 x 4096 that a picture may have, and small on the wire.
constexpr Int2 HUGE_PICTURE{4097, 4097};
constexpr int EXAMPLE_COMPASSES = 3;
constexpr int EXAMPLE_OVERLOADS = 2;
/// Enough levels for every excerpt, with a level of rest after each catch and a few whispers that got away.
constexpr int MOST_EVENT_LEVELS = 40;
/// Long enough for the picture's header, too short for its pixels.
constexpr std::size_t BROKEN_LENGTH = 200;

/// What a remote configuration says of one event; it says nothing else.
struct EventConfig {
    std::string Title = "Hostile Ground";
    std::string Start = "2030-06-01 00:00:00";
    std::string Finish = "2030-07-01 00:00:00";
    /// Of the background, the top and the bottom picture.
    std::array<std::string, 3> Pictures;
    int Excerpts = 3;

    std::string Json() const {
        std::string excerpts;
        for (int i = 0; i < Excerpts; ++i) {
            excerpts += fmt::format(R"({0}{{"Texts":[{{"LanguageCode":"en","Text":"Excerpt {1}"}}]}})",
                                    i == 0 ? "" : ",", i + 1);
        }
        return fmt::format(R"({{"LiveEventConfig":{{"BackgroundImageDownloadURL":"{0}","TopIconDownloadURL":"{1}",)"
                           R"("BottomIconDownloadURL":"{2}","EventStartDate":"{3}","EventFinishDate":"{4}",)"
                           R"("PowerUpRewards":[{{"PowerUpType":0,"Count":1}},{{"PowerUpType":1,"Count":1}}],)"
                           R"("LocalizedEventTitles":[{{"LanguageCode":"en","Text":"{5}"}}],)"
                           R"("LocalizedExcerpts":[{6}]}}}})",
                           Pictures[0], Pictures[1], Pictures[2], Start, Finish, Title, excerpts);
    }
};

/// An error line, and how many times the run must log it.
struct Logged {
    std::string Line;
    int Times = 1;
};

/// An event that a careless or hostile configuration could publish. The game must log what is wrong with it, keep
/// to its data folder, and play on.
struct HostileRun {
    std::string Name;
    EventConfig Config;
    std::vector<Logged> Errors;
    /// Which of the pictures end up on the device.
    std::array<bool, 3> Kept{};
    /// Starts the game a second time, which offers an event whose pictures are there, to see that this one is not.
    bool StartAgain = false;
};

std::string Failed(std::string_view reason) {
    return fmt::format("Image download failed. Error: {0}", reason);
}

std::vector<HostileRun> HostileRuns(const Playtest& test, LoopbackServer& server) {
    const std::string background =
        server.Serve("/background.png", ExampleEvent::Read(ExampleEvent::Folder() / "background.png"));
    const std::string top = server.Serve("/top.png", ExampleEvent::Read(ExampleEvent::Folder() / "top.png"));
    const std::string bottom = server.Serve("/bottom.png", ExampleEvent::Read(ExampleEvent::Folder() / "bottom.png"));
    // A picture on this machine, which no address from outside may reach, however it comes.
    const fs::path planted = test.Scratch.Path / "planted.png";
    Platform::DiskFiles().Write(planted, ExampleEvent::Read(ExampleEvent::Folder() / "top.png"));
    const std::string local = "file://" + planted.string();
    const std::string moved = server.Redirect("/moved.png", local);

    const std::string huge = server.Serve("/huge.png", Bitmap::Blank(HUGE_PICTURE).EncodePng());
    const std::string broken =
        server.Serve("/broken.png", ExampleEvent::Read(ExampleEvent::Folder() / "top.png").substr(0, BROKEN_LENGTH));
    const std::string unreadable = Failed("The answer is not a picture that can be read");

    return {
        {.Name = "escape",
         .Config = {.Title = "../../x", .Pictures = {background, top, local}},
         .Errors = {{Failed("Not an http or https address")}},
         .Kept = {true, true, false}},
        {.Name = "bad-pictures",
         .Config = {.Pictures = {server.Endless("/endless.png"), huge, broken}},
         .Errors = {{Failed(fmt::format("The answer is larger than {0} bytes", LiveEventImageDownloader::MAX_BYTES))},
                    {unreadable, 2}}},
        {.Name = "no-excerpts",
         .Config = {.Title = "Empty Letter", .Pictures = {background, top, bottom}, .Excerpts = 0},
         .Kept = {true, true, true},
         .StartAgain = true},
        {.Name = "bad-dates",
         .Config = {.Start = "2030-02-30 00:00:00", .Finish = "next week", .Pictures = {moved, moved, moved}},
         .Errors = {{R"(Not a date: "2030-02-30 00:00:00")"},
                    {R"(Not a date: "next week")"},
                    {Failed("Unsupported protocol"), 3}},
         .StartAgain = true},
    };
}

/// Every entry below the folder, with when it last changed.
using Snapshot = std::map<fs::path, fs::file_time_type>;

Snapshot List(const fs::path& folder) {
    Snapshot entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        entries.emplace(entry.path(), entry.last_write_time());
    }
    return entries;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

/// What the run wrote, which is only inside its data folder and the folders that lead there.
std::vector<fs::path> ExpectWrittenOnlyInside(Playtest& test, const Snapshot& before, const fs::path& data) {
    std::vector<fs::path> written;
    for (const auto& [path, time] : List(test.Scratch.Path)) {
        const auto was = before.find(path);
        if ((was == before.end() || was->second != time) && !IsWithin(data, path)) {
            test.Expect(IsWithin(path, data), fmt::format("{0} not to be written", path.string()));
            written.push_back(path);
        }
    }
    return written;
}

void ReachMenu(Playtest& test) {
    test.WaitFor("the menu", [] { return Playtest::FindPressable("Infinite Tab"); });
}

int CountPictures(const std::vector<fs::path>& written, std::string_view kind) {
    return static_cast<int>(std::ranges::count(written, fs::path(std::string(kind) + ".png"), &fs::path::filename));
}

/// Starts the game on the configuration, from a data folder of the run's own, and waits until every picture has come
/// or failed.
fs::path StartOn(Playtest& test, const std::string& name, std::string configurationAddress) {
    fs::path data = test.Scratch.Path / name / "data";
    Platform::DesktopOptions& desktop = test.Options.Game.Desktop;
    desktop.DataFolder = data;
    desktop.CloudFolder.clear();
    desktop.RemoteConfig = std::move(configurationAddress);
    test.Start([] { StoreFirstStoryWon(0, false); });
    PassConsent(test);
    ReachMenu(test);
    const auto answered = [&] {
        return test->Logged.Count("Image downloaded and saved at: ") + test->Logged.Count(Failed("")) ==
               std::ssize(ExampleEvent::PICTURES);
    };
    test.Expect(WaitForNetwork(test.Game(), answered), "an answer for each picture");
    return data;
}

void PlayOn(Playtest& test, LoopbackServer& server, const HostileRun& run) {
    for (const Logged& error : run.Errors) {
        test.AllowError(error.Line);
    }
    const Snapshot before = List(test.Scratch.Path);
    const fs::path data =
        StartOn(test, run.Name, server.Serve(fmt::format("/{0}/remote-config.json", run.Name), run.Config.Json()));
    Look(test, "hostile-" + run.Name);
    for (const Logged& error : run.Errors) {
        test.Expect(test->Logged.Count(error.Line) == error.Times,
                    fmt::format("\"{0}\" {1} times in the log", error.Line, error.Times));
    }
    // The allowances last for the whole scenario, so one run's failures must not pass for another's.
    const auto failures = std::ssize(ExampleEvent::PICTURES) - std::ranges::count(run.Kept, true);
    test.Expect(test->Logged.Count(Failed("")) == failures, fmt::format("{0} pictures to fail", failures));
    PlayInfiniteLevel(test);
    if (run.StartAgain) {
        test.Start();
        ReachMenu(test);
        test.Expect(!test->Logged.Has("Showing LiveEvent Popup"), "the event not to be offered");
        PlayInfiniteLevel(test);
    }
    test.Quit();

    const std::vector<fs::path> written = ExpectWrittenOnlyInside(test, before, data);
    for (std::size_t kind = 0; kind < ExampleEvent::PICTURES.size(); ++kind) {
        test.Expect(CountPictures(written, ExampleEvent::PICTURES[kind]) == (run.Kept[kind] ? 1 : 0),
                    fmt::format("the {0} picture {1}", ExampleEvent::PICTURES[kind],
                                run.Kept[kind] ? "kept" : "not to be kept"));
    }
    test.Tally("hostile events");
}

/// Each picture in the event's folder, as the same pixels that were served.
void ExpectArtwork(Playtest& test) {
    const fs::path folder = test.Options.Game.Desktop.DataFolder / EXAMPLE_FOLDER;
    for (const char* kind : ExampleEvent::PICTURES) {
        const std::string file = fmt::format("{0}.png", kind);
        const std::optional<Bitmap> kept = Bitmap::Decode(Platform::DiskFiles().Read(folder / file).value_or(""));
        const std::optional<Bitmap> served = Bitmap::Decode(ExampleEvent::Read(ExampleEvent::Folder() / file));
        test.Expect(kept && kept->Pixels == served->Pixels,
                    fmt::format("the {0} picture in {1}", kind, folder.string()));
        test.Tally("pictures kept");
    }
}

/// Once the pictures are there, a start asks for none of them again.
void ExpectArtworkOnce(Playtest& test, const LoopbackServer& server) {
    test.Start();
    ReachMenu(test);
    Look(test, "example-again");
    for (const char* kind : ExampleEvent::PICTURES) {
        test.Expect(server.Requests(fmt::format("/example/{0}.png", kind)) == 1,
                    fmt::format("the {0} picture to be downloaded once", kind));
    }
}

int Inventory(PowerUpType type) {
    return PlayerSave::Instance()->PowerUpsSave().GetPowerUpData(type).Inventory;
}

int Found() {
    return static_cast<int>(PlayerSave::Instance()->LiveEventSaveData().ExcerptsCollected.size());
}

/// From the complete message to the next level, by way of the picture kept, the one shared and the rewards.
void KeepTheMessage(Playtest& test) {
    test.WaitFor("the message to be whole", [] { return Playtest::Shows(ExampleEvent::TITLE); });
    Look(test, "message-complete");
    test.TapOn("Event Message Screen/Save");
    test.TapOn("Event Message Screen/Share");
    Look(test, "message-shared");
    const fs::path album = test.Scratch.Path / "pictures" / "Orvane";
    for (const std::string& file :
         {fmt::format("{0}.jpg", ExampleEvent::TITLE), fmt::format("orvane_{0}.png", ExampleEvent::TITLE)}) {
        test.Expect(fs::exists(album / file), fmt::format("{0} in the album", file));
    }
    test.Expect(!Platform::Clipboard::Current().Text.empty(), "the message on the clipboard");

    const int compasses = Inventory(PowerUpType::Compass);
    const int overloads = Inventory(PowerUpType::Overload);
    test.TapOn("Event Message Screen/Proceed");
    Look(test, "rewards");
    test.Expect(Playtest::Shows(std::to_string(EXAMPLE_COMPASSES)) &&
                    Playtest::Shows(std::to_string(EXAMPLE_OVERLOADS)),
                "the rewards on the popup");
    test.TapOn("Collect");
    test.Expect(Inventory(PowerUpType::Compass) == compasses + EXAMPLE_COMPASSES &&
                    Inventory(PowerUpType::Overload) == overloads + EXAMPLE_OVERLOADS,
                "each reward added once");
    test.Tally("rewards", EXAMPLE_COMPASSES + EXAMPLE_OVERLOADS);
}

/// One infinite level of the event: a whisper caught when one comes, the level won, and on from its results.
void PlayEventLevel(Playtest& test) {
    const LevelID level{std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number};
    ReachBoard(test, level);
    const bool caught = CatchWhisper(test);
    Win(test, level);
    test.WaitFor("the star tally", [] { return Playtest::FindPressable("Proceed"); });
    if (!caught) {
        test.TapOn("Proceed");
        return;
    }
    const bool whole = Found() == ExampleEvent::EXCERPTS;
    test.TapOn(whole ? "Message Complete" : "New Fragment");
    if (whole) {
        KeepTheMessage(test);
        return;
    }
    Look(test, fmt::format("message-{0}", Found()));
    test.TapOn("Event Message Screen/Proceed");
}

/// From the begin popup to the whole message, over as many levels as the whispers take.
void CollectTheMessage(Playtest& test) {
    test.TapOn("Story Tab");
    test.WaitFor("the begin popup", [] { return Playtest::FindPressable("Play Now"); });
    Look(test, "begin-popup");
    test.Expect(Playtest::Shows(ExampleEvent::TITLE), "the event's title on the popup");
    test.TapOn("Play Now");
    test.TapOn("Play Infinite");
    PassEventIntroduction(test,
                          {std::string(LevelID::INFINITE_KEY), InfiniteLevelModel::Instance()->CurrentLevel().Number});
    for (int played = 0;
         Found() < ExampleEvent::EXCERPTS || !PlayerSave::Instance()->LiveEventSaveData().RewardsGranted; ++played) {
        test.Expect(played < MOST_EVENT_LEVELS, fmt::format("the message whole within {0} levels", MOST_EVENT_LEVELS));
        PlayEventLevel(test);
        test.Tally("event levels");
    }
    // The whole message still shows on the tab, and pays nothing more.
    const int compasses = Inventory(PowerUpType::Compass);
    test.Start();
    ReachMenu(test);
    test.WaitFor("the event's ending on the tab", [] { return Playtest::Shows("message is yours"); });
    Look(test, "event-read");
    test.Expect(Inventory(PowerUpType::Compass) == compasses, "the rewards paid once");
}

/// A new event takes the record over, and is offered again.
void StartTheNextEvent(Playtest& test, LoopbackServer& server) {
    const EventConfig next{.Title = "The Second Letter",
                           .Start = "2030-06-01 00:00:00",
                           .Finish = "2031-01-01 00:00:00",
                           .Pictures = {server.Url("/example/background.png"), server.Url("/example/top.png"),
                                        server.Url("/example/bottom.png")},
                           .Excerpts = 4};
    test.Options.Game.Desktop.RemoteConfig = server.Serve("/example/next-config.json", next.Json());
    test.Start();
    ReachMenu(test);
    const auto downloaded = [&] {
        return test->Logged.Count("Image downloaded and saved at: ") == std::ssize(ExampleEvent::PICTURES);
    };
    test.Expect(WaitForNetwork(test.Game(), downloaded), "the next event's pictures");
    test.Expect(Found() == 0 && PlayerSave::Instance()->LiveEventSaveData().Title == next.Title,
                "the record to start over for the next event");
    test.TapOn("Infinite Tab");
    test.WaitFor("the next event on the tab", [] { return Playtest::Shows("0 / 4"); });
    Look(test, "next-event");
    // Offered once its pictures are there, from the next start on.
    test.Start();
    ReachMenu(test);
    test.TapOn("Story Tab");
    test.WaitFor("the next event offered", [] { return Playtest::FindPressable("Play Now"); });
    Look(test, "next-begin-popup");
    test.TapOn("Play Now");

    // A link followed while the game runs reaches it through a second start, and opens the popup on the tab in view.
    test.Expect(Platform::LinkInbox::Send(Platform::Folders::Current().Data, "orvane://open?target=live_events"),
                "the link handed to the running game");
    test.WaitFor("the popup that the link asked for", [] { return Playtest::FindPressable("Play Now"); });
    Look(test, "linked-begin-popup");
    test.TapOn("Play Now");
}

void PlayTheExample(Playtest& test, LoopbackServer& server) {
    StartOn(test, "example", ExampleEvent::Serve(test, server));
    Look(test, "example");
    ExpectArtwork(test);
    PlayInfiniteLevel(test);
    ExpectArtworkOnce(test, server);
    CollectTheMessage(test);
    StartTheNextEvent(test, server);
}

void PlayLiveEvent(Playtest& test) {
    LoopbackServer server;
    for (const HostileRun& run : HostileRuns(test, server)) {
        PlayOn(test, server, run);
    }
    PlayTheExample(test, server);
}

const Scenario
    LIVE_EVENT("live-event",
               "Plays on through hostile live events, then the example event from its pictures to its rewards",
               PlayLiveEvent);

} // namespace
