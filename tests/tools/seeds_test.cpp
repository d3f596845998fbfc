/*
 * Guards the seed lists of the endless levels and the commands that generate from seeds. A
 * checksum over the boards and solutions of the whole list shows any change to a level, while
 * spoilt lists must be reported by line. The last test sends generator requests through streams,
 * one to a line.
 */
#include "tests/levelgen/own_content.h"
#include "tests/support/stage_test.h"
#include "tools/seeds/generator_commands.h"
#include "tools/seeds/seed_search.h"

#include <sstream>

using testing::Contains;
using testing::HasSubstr;

namespace {

/// FNV-1a
void Mix(std::uint64_t& hash, std::string_view text) {
    for (const char letter : text) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and flip the upper bits of the hash too.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    }
}

using ShippedSeeds = StageTest;

TEST_F(ShippedSeeds, GiveTheBoardsThatPlayersKnow) {
    std::uint64_t checksum = 0xCBF29CE484222325;
    int levels = 0;
    SeedList("Infinite_1").ForEachLevel([&](const GameplayData& level) {
        // The hash depends on order, so two levels that change places alter it as well. The space
        // and comma around the numbers keep 1,12 apart from 11,2.
        Mix(checksum, ListHistory::Fingerprint(level.GridData));
        for (const Path& step : level.GuideData.Solution) {
            Mix(checksum, fmt::format(" {0},{1}", step.x, step.y));
        }
        ++levels;
    });
    EXPECT_EQ(levels, 5000);
    EXPECT_EQ(checksum, 6430096018888920536u) << "this changes levels that players have stars for";
}

TEST_F(ShippedSeeds, HaveNoFault) {
    EXPECT_THAT(SeedList("Infinite_1").Faults(), testing::IsEmpty());
}

TEST_F(ShippedSeeds, BeginAsTheSearchFindsThem) {
    const SeedList list("Infinite_1");
    SeedSearch search(list);
    EXPECT_EQ(search.Next(), list.Seeds()[0]);
    EXPECT_EQ(search.Next(), list.Seeds()[1]);
}

TEST(SpoiltSeeds, AreReportedByLine) {
    const OwnContent content;
    const Stage stage(content.Options());
    const SeedList list("Infinite_1");
    const int first = list.Seeds().front();

    content.Write(OwnContent::SEEDS, fmt::format("0,{0}\n1,{0}\n{1}", first, std::string(ListHistory::STRETCH, '\n')));
    const std::vector<std::string> faults = list.Faults();
    EXPECT_THAT(faults, Contains(HasSubstr(".txt:2: an earlier level has the same board")));
    EXPECT_THAT(faults, Contains(HasSubstr(".txt:3: its seed gives no level")));
    EXPECT_THAT(faults, Contains(HasSubstr(".txt:101: no TwoArmElbowR for 100 levels")));

    content.Remove(OwnContent::SEEDS);
    // The list was made before the file was rewritten and then removed, so Faults has to read the
    // file at each call.
    EXPECT_THROW(list.Faults(), std::runtime_error);
    EXPECT_THROW(SeedList("Infinite_2"), std::runtime_error);
}

TEST(GenerateCommand, AnswersEachRequestUnfilteredAndStopsAtNonsense) {
    const auto request = [](int seed) {
        return fmt::format(R"({{"Seed":{0},"PathFill":22,"NodeFill":40,"StraightLineProbability":0.8,)"
                           R"("Parameters":{{"MechanicsToUse":[3,7,14,19]}}}})",
                           seed);
    };
    std::istringstream requests(fmt::format("{0}\n\n{1}\n{{\"Seed\":true}}\n", request(2), request(1)));
    std::stringstream answers;
    EXPECT_THAT([&] { AnswerRequests(requests, answers); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 4")));

    std::string line;
    std::getline(answers, line);
    EXPECT_EQ(line, "null");
    std::getline(answers, line);
    const std::vector<Path> solution = Json::Read<GameplayData>(line).GuideData.Solution;
    // An assertion, because front and back need a solution that is not empty.
    ASSERT_EQ(solution.size(), 30u);
    EXPECT_EQ(solution.front(), (Path{1, 1, NodeType::Start}));
    EXPECT_EQ(solution.back(), (Path{2, 9, NodeType::End}));
}

} // namespace
