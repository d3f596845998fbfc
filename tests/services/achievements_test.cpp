/*
 * Writes progress straight into the story, infinite, polaroid and whisper saves of a started game,
 * has the social services container work out its achievement table, and compares that table with
 * what the game services hold. A pass by CheckAchLb() fills the table, reports it and caches it as
 * JSON, while Initialize() starts the container afresh as a restart would. The models, the save,
 * the container and the services are shared instances, so the order of calls within a test
 * matters. Requests to the services are answered through callbacks, which is why the helpers
 * finish the requests before they read an answer.
 */
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/game_services/game_services.h"
#include "services/social/social_services_container.h"
#include "story/collectibles/collectibles_model.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"

#include <map>

using Orvane::Save::PolaroidElementState;
using Platform::GameServices;

namespace {

class AchievementsTest : public GameTest {
protected:
    AchievementsTest() {
        Start();
        BoardPlayer(*this).WaitForBoard();
    }

    static SocialServicesContainer& Container() { return *SocialServicesContainer::Instance(); }

    // The name must be one of the table's, because the result of the search is dereferenced
    // without a look at whether it found anything.
    static const Orvane::AchievmentsData& Entry(std::string_view name) {
        const auto& table = Container().LocalAchievementData();
        return *std::ranges::find(table, name, &Orvane::AchievmentsData::name);
    }

    // Completes the levels from 1 up to and including the given number, with zeros for the other
    // results, so that story levels add no stars to the score.
    static void CompleteStory(const std::string& pack, int levels) {
        for (int level = 1; level <= levels; ++level) {
            LevelPacksModel::Instance()->SetLevelCompleted(pack, level, 0, 0);
        }
    }

    static void CompleteInfinite(int levels, int stars) {
        auto& records = PlayerSave::Instance()->InfiniteSaveData().InfiniteLevelSaveData;
        for (int level = 0; level < levels; ++level) {
            // The number of records so far serves as the next ID, so a second call carries on
            // where the first ended: two calls of five on an empty list give 0 to 4 and then 5 to
            // 9.
            records.push_back(
                {.LevelID = static_cast<int>(records.size()), .StarsCollected = stars, .IsCompleted = true});
        }
    }

    /// What the services hold, by id, once every request is answered.
    static std::map<std::string, double> Held() {
        std::map<std::string, double> held;
        GameServices::Current().LoadAchievements([&](const auto& achievements, const std::string& error) {
            EXPECT_EQ(error, "");
            for (const GameServices::Achievement& achievement : achievements) {
                held[achievement.Id] = achievement.Percent;
            }
        });
        // The callback fills the local map by reference, so the requests have to be finished
        // before the map is returned.
        GameServices::Current().FinishRequests();
        return held;
    }

    // Empty when the services answer with no score, which keeps a missing score apart from a score
    // of zero.
    static std::optional<std::int64_t> Score() {
        std::optional<std::int64_t> held;
        GameServices::Current().LoadScore("LEADERBOARD_STARS", [&](auto score, const std::string&) { held = score; });
        GameServices::Current().FinishRequests();
        return held;
    }
};

TEST_F(AchievementsTest, APassWorksOutEachGroupFromTheProgressAndReportsIt) {
    CompleteStory("t", 4);
    CompleteStory("0", 3);
    // Twenty-five levels of two stars each make the score of 50 that is expected at the end of the
    // pass.
    CompleteInfinite(25, 2);
    auto& model = *CollectiblesModel::Instance();
    const int elements = model.NumberOfElements(0);
    // Elements 0 and 1 are revealed next, and the count is what the share of "Keepsake" is divided
    // by: with eight elements, two revealed ones would give 25 %.
    ASSERT_GE(elements, 2);
    model.SetElemenstState(0, 0, PolaroidElementState::Revealed);
    model.SetElemenstState(0, 1, PolaroidElementState::Revealed);
    PlayerSave::Instance()->SetTotalWhisperCollected(50);
    Container().CheckAchLb();

    // Seven levels are done: the four of the tutorial and three of the harbour's ten.
    const struct {
        std::string_view Name;
        float Percent;
        bool Completed;
    } CASES[] = {
        {"First Light", 100, true},
        {"Harbour Lights", 50, false},
        {"Halfway Up", 7 * 100 / 27.0f, false},
        {"Lamplighter", 7 * 100 / 74.0f, false},
        {"Evening Stroll", 100, true},
        {"Night Owl", 100, true},
        {"Long Way Round", 50, false},
        {"Daybreak", 0.5f, false},
        {"Keepsake", 2 * 100.0f / static_cast<float>(elements), false},
        {"Familiar Faces", 0, false},
        {"Good Listener", 0, false},
    };
    // The seven levels count towards both of the long story goals: 700 / 27 is about 25.93 % and
    // 700 / 74 about 9.46 %. Each row is checked twice, in the local table and in what the
    // services received.
    const std::map<std::string, double> held = Held();
    for (const auto& [name, percent, completed] : CASES) {
        EXPECT_NEAR(Entry(name).percentCompleted, percent, 1e-4) << name;
        EXPECT_EQ(Entry(name).isCompleted, completed) << name;
        const std::string id = Platform::GameServicesSettings::Get().AchievementId(name);
        // An achievement that the services hold nothing for counts as 0 %, so rows without
        // progress pass whether or not a zero was reported.
        EXPECT_NEAR(held.contains(id) ? held.at(id) : 0.0, percent, 1e-4) << name;
    }
    EXPECT_EQ(Score(), 50);

    // Fifty whispers were already saved before the pass, yet "Good Listener" stood at 0 % after
    // it. This achievement is worked out when a whisper is collected and not by CheckAchLb().
    Container().WhisperCollected();
    EXPECT_TRUE(Entry("Good Listener").isCompleted);
}

TEST_F(AchievementsTest, ThePageListsWhatIsEarnedFirstAndTheRestInTheirOrder) {
    const auto& all = Platform::GameServicesSettings::Get().Achievements;
    ASSERT_GT(all.size(), 9);
    // The finished entries stand at 5 and 9 with an unfinished one between them. Entry 2 has 40 %,
    // which must not lift it: it stays in its place among the rest.
    GameServices::OnPageWanted.Raise(GameServices::Page::Achievements,
                                     {{all[5].Id, 100}, {all[2].Id, 40}, {all[9].Id, 100}});
    Wait(1);
    const Object& rows = *Scenes::FindObject("Service Page")->Find("List")->Find("Content");
    std::vector<std::string> shown;
    for (int i = 0; i < rows.ChildCount(); ++i) {
        shown.push_back(rows.ChildAt(i).Name);
    }
    // With ten entries the expected order of indices would be 5, 9, 0, 1, 2, 3, 4, 6, 7, 8.
    std::vector<std::string> expected{all[5].Name, all[9].Name};
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i != 5 && i != 9) {
            expected.push_back(all[i].Name);
        }
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(AchievementsTest, APassLeavesTheSaveAsItWas) {
    CompleteStory("t", 2);
    PlayerSave& save = *PlayerSave::Instance();
    // Reads the live save at each call, so that the text kept before the pass can be compared with
    // a new one after it. It covers the level packages and the collectibles.
    const auto record = [&] { return Json::Write(save.LevelPackagesSave()) + Json::Write(save.CollectiblesSave()); };
    const std::string before = record();
    Container().CheckAchLb();
    EXPECT_EQ(record(), before) << "what a look adds would reach the cloud as progress";
}

TEST_F(AchievementsTest, OnlyACompletionSetsTheFlagWhichThenRaisesTheEventAtEveryCheck) {
    int raised = 0;
    const Subscription counting = SocialServicesContainer::OnAchievementUnlocked.Add([&] { ++raised; });
    Container().CheckAchLb();
    EXPECT_FALSE(Container().HasJustUnlocked);
    EXPECT_EQ(raised, 0);

    // The first two calls complete nothing that sets the flag here, and the third reports straight
    // to the services, where its achievement is then found at 100 %.
    Container().UnlockSaveAchievement();
    Container().UnlockShareAchievement();
    Container().UnlockLiveEventCompletedAchievement();
    EXPECT_FALSE(Container().HasJustUnlocked) << "the live event's achievements are only reported";
    EXPECT_EQ(Held().at("ACHIEVEMENT_PASS_IT_ON"), 100);

    // One whisper short of the goal, to show that progress alone neither sets the flag nor raises
    // the event.
    PlayerSave::Instance()->SetTotalWhisperCollected(49);
    Container().WhisperCollected();
    EXPECT_FALSE(Container().HasJustUnlocked);
    PlayerSave::Instance()->SetTotalWhisperCollected(50);
    Container().WhisperCollected();
    EXPECT_TRUE(Container().HasJustUnlocked);
    EXPECT_EQ(raised, 1);

    // The story, infinite and polaroid checks, each of which raises it again.
    Container().CheckAchLb();
    // The flag is still set from the fiftieth whisper, so the pass adds 21 events to the one
    // already counted, 22 in all.
    EXPECT_EQ(raised, 1 + 21);
}

TEST_F(AchievementsTest, TheFlagIsForWhatWasEarnedSinceThePageWasLastOpenedAcrossRestarts) {
    // Clears the flag first, so that a true answer can come only from the start and the pass that
    // follow, and not from an earlier step of the test.
    const auto restartAndCheck = [] {
        Container().HasJustUnlocked = false;
        Container().Initialize();
        Container().CheckAchLb();
        return Container().HasJustUnlocked;
    };
    // Four tutorial levels bring "First Light" to 100 %, which gives the flag something to
    // announce.
    CompleteStory("t", 4);
    EXPECT_TRUE(restartAndCheck());
    EXPECT_TRUE(restartAndCheck()) << "earned, and never seen";

    Container().MarkSeen();
    EXPECT_FALSE(Container().HasJustUnlocked);
    EXPECT_FALSE(restartAndCheck()) << "a start announced what the player had already seen";

    // The page is opened between the start and the first pass, before the progress has been worked
    // out again. What was seen earlier has to stay on record, or the next pass would announce it a
    // second time.
    Container().Initialize();
    Container().MarkSeen();
    EXPECT_FALSE(restartAndCheck()) << "opened before the first pass, the page forgot nothing";

    // Completes an achievement that the page has not shown yet, so the flag must rise although the
    // older ones are marked as seen.
    CompleteInfinite(5, 0);
    EXPECT_TRUE(restartAndCheck());

    // The stored text breaks off in the middle of a name and cannot be parsed. The pass has to go
    // on regardless, raise the flag and leave a line in the log.
    PhPlayerPrefs::SetString(SocialServicesContainer::ACH_SEEN, "{\"names\": [\"First Li");
    EXPECT_TRUE(restartAndCheck());
    EXPECT_TRUE(Logged.Has("seen achievements, which cannot be read"));
}

TEST_F(AchievementsTest, TheTableIsCachedAsJsonAfterAPassAndForgottenAtTheStart) {
    Container().Initialize();
    EXPECT_FALSE(PhPlayerPrefs::HasKey(SocialServicesContainer::ACH_DATA));
    ASSERT_EQ(Container().LocalAchievementData().size(), 25u);

    // Two of the four levels that "First Light" asks for give the 50.0 in the cached text. The
    // first and last entries are compared as text, so the order of the table, the field names and
    // the one decimal are all pinned.
    CompleteStory("t", 2);
    Container().CheckAchLb();
    const std::string cached = PhPlayerPrefs::GetString(SocialServicesContainer::ACH_DATA);
    EXPECT_TRUE(cached.starts_with(R"({"data":[{"name":"First Light","percentCompleted":50.0,"isCompleted":false},)"))
        << cached;
    EXPECT_TRUE(cached.ends_with(R"({"name":"Last Word","percentCompleted":0.0,"isCompleted":false}]})")) << cached;
}

TEST_F(AchievementsTest, TheFirstPassWaitsTenSecondsAndACloudSyncAfterItLeadsToAnother) {
    Container().Initialize();
    const auto cached = [] { return PhPlayerPrefs::HasKey(SocialServicesContainer::ACH_DATA); };
    // A sync leads to a pass about five seconds later, as the second half shows. Had this one at 3
    // s counted, the table would be cached by 8 s, so finding nothing at 9.5 s proves it was
    // ignored. The first pass then falls between 9.5 and 10.5 s.
    Wait(3);
    PlayerSave::OnCloudDataSync.Raise();
    Wait(6.5);
    EXPECT_FALSE(cached()) << "the first pass is still to come, so a sync starts none";
    Wait(1);
    EXPECT_TRUE(cached());

    // The key is removed so that its return can only mean a new pass. None comes by itself in the
    // ten quiet seconds, and the one that the sync asks for comes between 4.5 and 5.5 s after it.
    PhPlayerPrefs::DeleteKey(SocialServicesContainer::ACH_DATA);
    Wait(10);
    PlayerSave::OnCloudDataSync.Raise();
    Wait(4.5);
    EXPECT_FALSE(cached());
    Wait(1);
    EXPECT_TRUE(cached());
}

TEST_F(AchievementsTest, ReconcilingTakesWhatTheServicesAreAheadInAndReportsTheRest) {
    const auto report = [](const std::string& name, double percent) {
        // Progress is reported under the achievement's name but read back under its id, as with
        // "Night Owl" and ACHIEVEMENT_NIGHT_OWL.
        GameServices::Current().ReportProgress(name, percent, [](bool) {});
    };
    report("Keepsake", 100);
    report("Night Owl", 40);
    GameServices::Current().ReportScore("Stars Gathered", 3, [](bool) {});
    // Five of the 25 levels that "Night Owl" asks for are 20 %, less than the 40 % the services
    // already have, so the report of this pass must not lower theirs.
    CompleteInfinite(5, 1);
    Container().CheckAchLb();
    EXPECT_EQ(Held().at("ACHIEVEMENT_NIGHT_OWL"), 40) << "the services keep their best";

    // Five more levels of one star bring the total to 10, which is ahead of the services' score
    // and so has to be reported to them, while the two achievements travel the other way.
    CompleteInfinite(5, 1);
    Container().CheckLbAchSync();
    GameServices::Current().FinishRequests();
    EXPECT_TRUE(Entry("Keepsake").isCompleted);
    EXPECT_EQ(Entry("Keepsake").percentCompleted, 100);
    EXPECT_EQ(Entry("Night Owl").percentCompleted, 40) << "the table's 20 % is behind";
    EXPECT_EQ(Score(), 10);
    // What was taken from the services must be in the stored copy too, not just in the table in
    // memory.
    EXPECT_TRUE(PhPlayerPrefs::GetString(SocialServicesContainer::ACH_DATA)
                    .find(R"("name":"Keepsake","percentCompleted":100.0)") != std::string::npos);
}

} // namespace
