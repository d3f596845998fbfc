/*
 * Tests the remote configuration fetch and the live event texts. Fetch installs a source, builds a
 * controller, waits until it reports itself initialized and destroys it, so a test can fetch
 * several times in a row. The results are then read through PersistentData, Fetches and Logged.
 * The event tests need no fetch: they fill in a LiveEventConfigs by hand and check its dates and
 * translations.
 */
#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "flow/config/remote_config_controller.h"
#include "flow/data/persistent_data.h"
#include "framework/localization/localization_manager.h"
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ConfigTest : public StageTest {
protected:
    ConfigTest() {
        Platform::Http::Install<Platform::CurlHttp>();
        RemoteConfigController::OnFetch.Add([this] { ++Fetches; });
    }

    void Fetch(std::string source, std::chrono::milliseconds timeout = 0ms) {
        Platform::RemoteConfig::Install(std::move(source)).Settings.Timeout = timeout;
        RemoteConfigController& controller = Build(BuildRemoteConfig);
        // Initialized is also set when the fetch fails, so this wait ends for bad sources too;
        // success has to be told from Fetches or the log.
        ASSERT_TRUE(WaitForNetwork(*this, [&] { return controller.Initialized; }));
        controller.Owner().DestroyNow();
    }

    LoopbackServer Server;
    int Fetches = 0;
};

TEST_F(ConfigTest, WithNoSourceTheFetchSucceedsAndTheGameStaysQuiet) {
    Fetch("");
    EXPECT_EQ(Fetches, 1);
    EXPECT_EQ(PersistentData::AdsConfig()->InterstitialData.Mode, InterstitialMode::Disabled);
    EXPECT_EQ(PersistentData::RatingConfigs()->RatingData.Mode, RatingMode::Disabled);
    EXPECT_FALSE(PersistentData::LiveEventConfigs()->IsRunning());
    EXPECT_GT(PersistentData::PowerUpConfigs()->GetPowerUpData(PowerUpType::Compass)->Inventory, 0);
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(ConfigTest, ARemoteTextChangesOnlyTheFieldsItNamesAndAWrongOneNone) {
    const InterstitialData& pacing = PersistentData::AdsConfig()->InterstitialData;
    const int builtInDelay = pacing.TimeDelay;
    const std::string builtInWhispers = Json::Write(*PersistentData::WhisperControllerConfigs());
    // The ads value is JSON inside a string and the rating value a plain object; both forms are
    // accepted. In the whisper value the first field is valid and the second has the wrong type,
    // so min must not stay at 50 either.
    Fetch(Server.Serve("/config", R"({
        "AdsDataConfigs": "{\"_InterstitialData\":{\"_Mode\":2}}",
        "RatingDataConfigs": {"_RatingData": {"_Mode": 1}},
        "WhisperControllerConfig": {"waitTime": {"min": 50}, "whisperSpawnProbability": "often"}
    })"));

    EXPECT_EQ(Fetches, 1);
    EXPECT_EQ(pacing.Mode, InterstitialMode::LevelBased);
    EXPECT_EQ(pacing.TimeDelay, builtInDelay);
    EXPECT_EQ(PersistentData::RatingConfigs()->RatingData.Mode, RatingMode::Enabled);
    EXPECT_EQ(Json::Write(*PersistentData::WhisperControllerConfigs()), builtInWhispers);
    EXPECT_THAT(Logged.Errors(), ElementsAre(testing::StartsWith("<WhisperControllerConfigs>: Remote text rejected")));
}

TEST_F(ConfigTest, AFailedFetchEndsWithoutOnFetch) {
    // HTTP status 429 is reported as throttling; status 500, a timeout and a missing file share
    // one message. The hanging route gives no answer, so the 50 ms limit is what ends it.
    const std::tuple<std::string, std::chrono::milliseconds, const char*> cases[] = {
        {Server.Serve("/broken", "{}", 500), 0ms, "Fetch failed for unknown reason"},
        {Server.Hang("/hangs"), 50ms, "Fetch failed for unknown reason"},
        {Server.Serve("/busy", "{}", 429), 0ms, "Fetch throttled until "},
        {"no-such-file.json", 0ms, "Fetch failed for unknown reason"},
    };
    for (const auto& [source, timeout, line] : cases) {
        Logged.Clear();
        Fetch(source, timeout);
        EXPECT_TRUE(Logged.Has("Fetch encountered an error.")) << source;
        EXPECT_TRUE(Logged.Has(line)) << source;
    }
    EXPECT_EQ(Fetches, 0);
}

TEST_F(ConfigTest, TheTimeLeftIsATotalInTheLargestUnitThatThereAreTwoOf) {
    LiveEventConfigs event;
    event.EventStartDate = FormatLocalTime(LocalNow());
    // A unit is used once it fits twice: 76 hours are 3 whole days, but 29 hours are just one day
    // and stay hours, and 90 seconds are one minute and stay seconds.
    const std::tuple<std::chrono::seconds, int, const char*> cases[] = {
        {76h, 3, "DAYS"},       {48h, 2, "DAYS"},     {29h, 29, "HOURS"},
        {90min, 90, "MINUTES"}, {90s, 90, "SECONDS"}, {0s, 0, "SECONDS"},
    };
    for (const auto& [left, number, unit] : cases) {
        event.EventFinishDate = FormatLocalTime(LocalNow() + left);
        EXPECT_EQ(event.RemainingDuration(), fmt::format("{0} {1}", number, LocalizationManager::GetMessage(unit)));
        // Without this a missing message would pass, since both sides above would hold the same
        // placeholder.
        EXPECT_NE(LocalizationManager::GetMessage(unit), "?");
    }
    Wait(1.5);
    EXPECT_EQ(event.RemainingDuration(), "");
}

TEST_F(ConfigTest, ADateThatDoesNotParseIsLoggedOnceAndMeansNoEvent) {
    LiveEventConfigs event;
    event.EventStartDate = "2001-01-01 00:00:00";
    // The start is long past and the non-empty texts name a far future, so lenient parsing would
    // show a running event. 2999 is no leap year, and hour 24 is out of range.
    for (const char* finish : {"", "2999-01-01", "2999-01-01T00:00:00", "2999-02-29 00:00:00", "2999-01-01 24:00:00"}) {
        Logged.Clear();
        event.EventFinishDate = finish;
        EXPECT_FALSE(event.IsRunning()) << finish;
        EXPECT_EQ(event.RemainingDuration(), "") << finish;
        // Both calls above meet the same bad date, yet together they log one error.
        EXPECT_EQ(Logged.Errors().size(), 1u) << finish;
    }
}

TEST_F(ConfigTest, UntranslatedEventTextsAreReportedAndLeftOut) {
    LiveEventConfigs event;
    // An empty English title counts as untranslated, as does an excerpt with no English entry: one
    // log line for each, hence two.
    event.LocalizedEventTitles = {{"fr", "Longue nuit"}, {"en", ""}};
    event.LocalizedExcerpts = {{{{"fr", "un"}}}, {{{"fr", "deux"}, {"en", "two"}}}};
    EXPECT_EQ(event.EventTitle(), "");
    EXPECT_THAT(event.Excerpts(), ElementsAre(testing::FieldsAre(1, "two"))) << "the excerpt keeps its place";
    EXPECT_EQ(Logged.Count("No Translation: en"), 2);

    // The built-in configuration names no event, which is no fault.
    Logged.Clear();
    EXPECT_EQ(LiveEventConfigs().EventTitleInEnglish(), "");
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

} // namespace
