/*
 * Plays levels or calls the analytics controller directly, and then reads the journals in which
 * the three services record what they received. The same event goes to Attribution, PlayMetrics
 * and AppEvents under different names and with different value types, so the expected lines are
 * spelled out for each. Sent() turns a journal into short lines of parameters, and Whole() gives
 * the raw text for what lies outside them. Services and settings that a test replaces are
 * installed before Start().
 */
#include "platform/analytics/analytics_services.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_controller.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"

#include <nlohmann/json.hpp>
#include <sstream>

using namespace Platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using Lines = std::vector<std::string>;

namespace {

class AnalyticsTest : public GameTest {
protected:
    /// The journal's lines with this name, without their quotes where they are keys.
    static Lines Sent(const Journal& journal, std::string_view name) {
        // A journal that was never written reads as empty text and gives no lines.
        std::istringstream file(Files::Current().Read(journal.File()).value_or(""));
        Lines found;
        for (std::string text; std::getline(file, text);) {
            // The ordered form keeps the parameters as they were written, so the comparisons also
            // cover their order.
            const auto line = nlohmann::ordered_json::parse(text);
            if (line.value("name", "") != name) {
                continue;
            }
            std::string& pairs = found.emplace_back();
            for (const auto& pair : line["parameters"].items()) {
                // Values keep their JSON form, which makes the types visible: "0" in quotes was
                // sent as text, 0 as a whole number and 0.0 as a fraction.
                pairs += fmt::format("{0}{1}={2}", pairs.empty() ? "" : " ", pair.key(), pair.value().dump());
            }
        }
        return found;
    }
    static Lines Attributed(std::string_view name) { return Sent(Attribution::Current().Received, name); }
    static Lines Measured(std::string_view name) { return Sent(PlayMetrics::Current().Received, name); }
    static Lines Noted(std::string_view name) { return Sent(AppEvents::Current().Received, name); }
    static std::string Whole(const Journal& journal) { return Files::Current().Read(journal.File()).value_or(""); }
};

TEST_F(AnalyticsTest, APlayedTutorialReachesEachServiceInItsOwnShape) {
    Start();
    BoardPlayer player(*this);
    for (int level = 1; level <= 4; ++level) {
        player.WaitForBoard();
        player.Solve();
        // Solving a level leads to the start of the next, so after level 1 there must be two
        // starts. After the fourth there are five, one more than the completed levels.
        ASSERT_TRUE(WaitUntil([&] { return std::ssize(Attributed("Level_Start")) > level; }));
    }
    EXPECT_EQ(Attributed("Level_Start").front(), R"(story_number="t" level_number="1")");
    EXPECT_EQ(Measured("Start").size(), 5u);
    // AppEvents takes the story number as a fraction, so the tutorial's "t" arrives as 0.0, where
    // Attribution gets the letter itself.
    EXPECT_EQ(Noted("Level_Start").back(), "story_number=0.0 level_number=1.0");

    ASSERT_EQ(Attributed("Levels_Completed").size(), 4u);
    EXPECT_THAT(
        Attributed("Levels_Completed").back(),
        MatchesRegex(R"(story_number="t" level_number="4" level_time="[0-9.]+" score="0" Overload_Power_up_used="0" )"
                     R"(Compass_Power_up_used="0" Fireflies_collected="0" Stars_collected="0" )"
                     R"(Collectable_reward_clicked="False" Collectable_index="0")"));
    EXPECT_THAT(Measured("Complete").back(),
                MatchesRegex("Overload_Power_up_used=0 Compass_Power_up_used=0 Fireflies_collected=0 Stars_collected=0 "
                             "Collectable_reward_clicked=false Collectable_index=0 level_time=[0-9.]+"));
    EXPECT_THAT(Noted("Levels_Completed").back(),
                EndsWith(R"(Collectable_reward_clicked="False" Collectable_index=0.0)"));

    ASSERT_EQ(Measured("Dialogue_Closed").size(), 4u);
    EXPECT_THAT(Measured("Dialogue_Closed").back(), MatchesRegex("level_number=4 no_of_taps=[1-9][0-9]* time=[0-9.]+"));
    EXPECT_THAT(Attributed("Dialogue_Closed"), ElementsAre()) << "it is not among the attributed events";
}

TEST_F(AnalyticsTest, AdsCarryTheConnectionAndImpressionsTheirRevenue) {
    Start();
    Step(2);
    // The 30.9 seconds reach Attribution as text with their decimal, but PlayMetrics as a whole
    // duration of 30, cut off and not rounded.
    AnalyticsController::Instance->LogIntersitialEnded("level_start", 30.9f);
    EXPECT_THAT(Attributed("ad_interstitial"),
                ElementsAre(R"(is_show="False" placement="level_start" is_displayed="True" time="30.9" )"
                            R"(error_code="0" status="end" is_online="false")"));
    EXPECT_THAT(Measured("Clicked"), ElementsAre(R"(status="end" is_online="false")"));
    // The duration is not among the parameters that Measured() lists, so it is looked for in the
    // raw text.
    EXPECT_THAT(Whole(PlayMetrics::Current().Received), HasSubstr(R"("duration":30,)"));

    AnalyticsController::Instance->SendRevenuePaidEvent("unit", {"unit", "Net", "place", "REWARDED", 0.5});
    EXPECT_THAT(Noted("ad_impression"), ElementsAre(R"(ad_platform="AppLovin" ad_source="Net" ad_unit_name="unit" )"
                                                    R"(ad_format="REWARDED" value=0.5 currency="USD")"));
    EXPECT_THAT(Whole(Attribution::Current().Received), HasSubstr(R"("revenue":0.5,"currency":"USD")"));
}

TEST_F(AnalyticsTest, TheOtherTwoGoOnWithoutTheThirdAndNoSecretIsWritten) {
    struct Missing : AppEvents {
        // Answers that the service cannot be used. The other two must still receive their events,
        // and this one's journal must stay empty.
        void CheckDependencies(std::function<void(bool)> answer) override { answer(false); }
    };
    AppEvents::Install<Missing>();
    // Both tokens get the same recognisable word, so that one search of the raw journal covers
    // them. The event is checked to have arrived first, as an empty journal would pass that search
    // too.
    Settings::Install(TextTable{{"attribution_app_token", "hush"}, {"attribution_token_Privacy_Accepted", "hush"}});
    Start();
    AnalyticsController::Instance->LogPrivacyPolicyAccept(true);
    EXPECT_THAT(Measured("Privacy_Accepted"),
                ElementsAre(MatchesRegex(R"(accepted=true date="[0-9]+/[0-9]+/[0-9]{4}")")));
    EXPECT_EQ(Attributed("Privacy_Accepted").size(), 1u);
    EXPECT_EQ(Whole(AppEvents::Current().Received), "");
    EXPECT_THAT(Whole(Attribution::Current().Received), testing::Not(HasSubstr("hush")));
}

TEST_F(AnalyticsTest, AFullJournalMakesWayForANewOne) {
    Journal journal("test");
    for (int i = 0; i < 3; ++i) {
        // With the JSON around it, each line is longer than half the limit, so no two fit into one
        // journal. After three writes the current one holds just the last line, and an earlier
        // journal is kept under the extension 1.jsonl.
        journal.Write({{"name", std::string(Journal::MAX_BYTES / 2, 'x')}});
    }
    EXPECT_EQ(std::ranges::count(Whole(journal), '\n'), 1);
    EXPECT_TRUE(Files::Current().Exists(journal.File().replace_extension("1.jsonl")));
}

} // namespace
