/*
 * Checks the game services that keep achievements and scores in the cloud folder. Reports only
 * queue up; FinishRequests carries them out, writes the results and calls the answers back. Files
 * are replaced by FailingFiles, whose Fails hook sees each operation and can count it or make it
 * fail.
 */
#include "platform/game_services/folder_game_services.h"
#include "platform/storage/folders.h"
#include "tests/support/failing_files.h"
#include "tests/support/stage_test.h"

using namespace Platform;
using testing::ElementsAre;
using testing::Pair;

namespace {

class FolderGameServicesTest : public StageTest {
protected:
    FolderGameServicesTest() {
        Resources::Register<GameServicesSettings>("Game Services Settings", [] {
            return GameServicesSettings{.Achievements = {{.Name = "FIRST", .Id = "a1"}, {.Name = "SECOND", .Id = "a2"}},
                                        .Leaderboards = {{.Name = "STARS", .Id = "l1"}}};
        });
        Folders::Current().Cloud = Cloud.Path;
        Services.SignIn();
        Services.FinishRequests();
    }

    // Reads back what is kept, under the service's ids rather than the game's names, so "FIRST"
    // appears as "a1". The callbacks fill a local list, which is sound because FinishRequests runs
    // them before the return.
    std::vector<std::pair<std::string, double>> Held() {
        std::vector<std::pair<std::string, double>> held;
        Services.LoadAchievements([&](const auto& achievements, const std::string&) {
            for (const GameServices::Achievement& achievement : achievements) {
                held.emplace_back(achievement.Id, achievement.Percent);
            }
        });
        Services.LoadScore("l1", [&](auto score, const std::string&) {
            if (score) {
                held.emplace_back("l1", static_cast<double>(*score));
            }
        });
        Services.FinishRequests();
        return held;
    }

    TempFolder Cloud;
    // Declared ahead of Services, so the service is built with these files already installed.
    FailingFiles& Disk = Files::Install<FailingFiles>();
    FolderGameServices Services;
};

TEST_F(FolderGameServicesTest, TheReportsOfAFrameAreKeptWithOneWriteEachAtItsBest) {
    std::vector<bool> answers;
    const auto answer = [&](bool success) { answers.push_back(success); };
    int writes = 0;
    Disk.Fails = [&](const FailingFiles::Operation& operation) {
        // Adds one for a write and nothing for other operations; returning false lets them all go
        // through.
        writes += operation.What == FailingFiles::Kind::Write;
        return false;
    };
    Services.ReportProgress("FIRST", 50, answer);
    Services.ReportProgress("FIRST", 30, answer);
    Services.ReportProgress("SECOND", 100, answer);
    Services.ReportScore("STARS", 12, answer);
    Services.ReportProgress("UNKNOWN", 10, answer);
    EXPECT_TRUE(answers.empty()) << "a service never answers inside the call that asked";
    Services.FinishRequests();
    EXPECT_EQ(writes, 1);
    // The report of 30 succeeds although 50 is already better, as nothing needs to be kept for it.
    // Only the unknown name is refused, and it does not spoil the others.
    EXPECT_THAT(answers, ElementsAre(true, true, true, true, false));
    EXPECT_THAT(Held(), ElementsAre(Pair("a1", 50), Pair("a2", 100), Pair("l1", 12)));

    // Nothing better is no write; a write that fails fails each report that it would have kept.
    answers.clear();
    Services.ReportProgress("FIRST", 40, answer);
    Services.FinishRequests();
    EXPECT_EQ(writes, 1);
    Disk.Fails = [](const FailingFiles::Operation& operation) { return operation.What == FailingFiles::Kind::Write; };
    Services.ReportProgress("FIRST", 80, answer);
    Services.ReportScore("STARS", 20, answer);
    Services.FinishRequests();
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    // The failed 80 and 20 leave no trace: the loaded values are still those of the last write
    // that succeeded.
    EXPECT_THAT(Held(), ElementsAre(Pair("a1", 50), Pair("a2", 100), Pair("l1", 12)));
}

} // namespace
